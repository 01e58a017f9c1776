#include <gtest/gtest.h>

#include <string>

#include "qxequip/valve.hpp"

namespace {

// An equal-percentage-like user table of Cv against opening.
const double kOpen[] = {0.0, 25.0, 50.0, 75.0, 100.0};
const double kCv[] = {0.0, 8.0, 20.0, 50.0, 120.0};

TEST(ValveTable, ClosedHalfAndFullOpening) {
  const std::pair<double, double> cases[] = {
      {0.0, 0.0}, {50.0, 20.0}, {100.0, 120.0}, {60.0, 32.0}, {12.5, 4.0}};
  for (auto [pos, cv] : cases) {
    const auto r = qxequip::valveTable(5, kOpen, kCv, pos, 0.0, 0.0, 0);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_DOUBLE_EQ(r.value, cv) << pos;
  }
}

TEST(ValveTable, EndValuesHoldOutsideTheTable) {
  EXPECT_DOUBLE_EQ(qxequip::valveTable(5, kOpen, kCv, -5.0, 0, 0, 0).value, 0.0);
  EXPECT_DOUBLE_EQ(qxequip::valveTable(5, kOpen, kCv, 130.0, 0, 0, 0).value, 120.0);
  // A partial table: the valve below its first point keeps the first value.
  const double open[] = {20.0, 80.0};
  const double cv[] = {10.0, 70.0};
  EXPECT_DOUBLE_EQ(qxequip::valveTable(2, open, cv, 0.0, 0, 0, 0).value, 10.0);
  EXPECT_DOUBLE_EQ(qxequip::valveTable(2, open, cv, 50.0, 0, 0, 0).value, 40.0);
  EXPECT_DOUBLE_EQ(qxequip::valveTable(1, open, cv, 50.0, 0, 0, 0).value, 10.0);
}

TEST(ValveTable, OptionOneKeepsTheValueBetweenLowerAndUpper) {
  EXPECT_DOUBLE_EQ(qxequip::valveTable(5, kOpen, kCv, 0.0, 2.0, 100.0, 1).value, 2.0);
  EXPECT_DOUBLE_EQ(qxequip::valveTable(5, kOpen, kCv, 50.0, 2.0, 100.0, 1).value, 20.0);
  EXPECT_DOUBLE_EQ(qxequip::valveTable(5, kOpen, kCv, 100.0, 2.0, 100.0, 1).value, 100.0);
  EXPECT_EQ(qxequip::valveTable(5, kOpen, kCv, 50.0, 5.0, 1.0, 1).status, qxequip::kBadInput);
}

TEST(ValveTable, Failures) {
  EXPECT_EQ(qxequip::valveTable(0, kOpen, kCv, 50.0, 0, 0, 0).status, qxequip::kBadInput);
  const double unordered[] = {0.0, 50.0, 40.0};
  EXPECT_EQ(qxequip::valveTable(3, unordered, kCv, 45.0, 0, 0, 0).status, qxequip::kBadInput);
  const auto r = qxequip::valveTable(5, kOpen, kCv, 50.0, 0, 0, 7);
  EXPECT_EQ(r.status, qxequip::kUnknownOption);
  EXPECT_NE(std::string(r.message).find("\"7\""), std::string::npos) << r.message;
}

}  // namespace
