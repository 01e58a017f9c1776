#include <gtest/gtest.h>

#include <cmath>

#include "check.hpp"
#include "qxutil/outlet.hpp"

namespace {

using namespace qxutil;
using qxtest::expectDerivatives;
using qxtest::expectFailure;

// Volume measure: heel 1, vessel 11 (range 10), margins 0.1 of the range,
// flow upper limit 500. Availability ramps over 1..2, overflow over 10..11.
TEST(OutletAvailability, RampsAtBothEnds) {
  struct Case {
    const char* what;
    double measure, av, overflow;
  } cases[] = {
      {"below the heel", 0.5, 0.0, 0.0},
      {"at the heel", 1.0, 0.0, 0.0},
      {"in the lower ramp", 1.25, 0.25, 0.0},
      {"at the top of the lower ramp", 2.0, 1.0, 0.0},
      {"middle", 6.0, 1.0, 0.0},
      {"at the start of the overflow", 10.0, 1.0, 0.0},
      {"in the overflow ramp", 10.5, 1.0, 250.0},
      {"full", 11.0, 1.0, 500.0},
      {"beyond full", 12.0, 1.0, 500.0},
  };
  for (const Case& c : cases) {
    const auto r = outletAvailability(1.0, c.measure, 500.0, 1.0, 11.0, 0.1, 0.1, kMeasureVolume);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.message;
    EXPECT_NEAR(r.value[0], c.av, 1e-12) << c.what;
    EXPECT_NEAR(r.value[1], c.overflow, 1e-9) << c.what;
  }
  // The demand scales the first output: a specified draw of 30 passes as 30.
  EXPECT_NEAR(outletAvailability(30.0, 1.5, 500.0, 1.0, 11.0, 0.1, 0.1, 1).value[0], 15.0, 1e-12);
  // The pressure measure follows the same relations.
  const auto p = outletAvailability(1.0, 1.25, 500.0, 1.0, 11.0, 0.1, 0.1, kMeasurePressure);
  EXPECT_NEAR(p.value[0], 0.25, 1e-12);
}

TEST(OutletAvailability, NegativeMarginsPlaceTheRampsOutsideTheRange) {
  // lower margin -0.005 of a range of 10: availability 0 at 0.95, 1 at the heel.
  const auto atHeel = outletAvailability(1.0, 1.0, 500.0, 1.0, 11.0, -0.005, -0.01, 1);
  EXPECT_NEAR(atHeel.value[0], 1.0, 1e-12);
  const auto below = outletAvailability(1.0, 0.975, 500.0, 1.0, 11.0, -0.005, -0.01, 1);
  EXPECT_NEAR(below.value[0], 0.5, 1e-9);
  // upper margin -0.01: overflow from 11 to 11.1
  EXPECT_NEAR(atHeel.value[1], 0.0, 1e-12);
  const auto over = outletAvailability(1.0, 11.05, 500.0, 1.0, 11.0, -0.005, -0.01, 1);
  EXPECT_NEAR(over.value[1], 250.0, 1e-6);
}

TEST(OutletAvailability, DerivativesMatchFiniteDifferences) {
  // Points inside each ramp and between them, for margins of both signs.
  struct Case {
    double measure, margin;
  } cases[] = {{1.37, 0.1}, {6.0, 0.1}, {10.61, 0.1}, {0.9, -0.02}, {6.0, -0.02}, {11.1, -0.02}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.measure);
    expectDerivatives<2, 8>(
        [](auto x) {
          return outletAvailability(x[0], x[1], x[2], x[3], x[4], x[5], x[6], kMeasureVolume);
        },
        {0.8, c.measure, 500.0, 1.0, 11.0, c.margin, c.margin, 0.0}, {0, 1, 2, 3, 4, 5, 6});
  }
}

TEST(OutletAvailability, BadInputFails) {
  expectFailure(outletAvailability(1, 5, 500, 1, 11, 0.1, 0.1, 2), kInvalidArgument,
                "kind of measure");
  expectFailure(outletAvailability(1, 5, 500, 11, 11, 0.1, 0.1, 1), kInvalidArgument,
                "must exceed the lower");
  expectFailure(outletAvailability(1, 5, 500, 1, 11, 0.0, 0.1, 1), kInvalidArgument,
                "margin must not be zero");
  expectFailure(outletAvailability(1, NAN, 500, 1, 11, 0.1, 0.1, 1), kInvalidArgument,
                "not a finite number");
}

// Vessel 10, lower margin 0.05 (ramp over 0..0.5 of the drawn liquid), upper
// margin 0.1 (overflow of the total liquid over 9..10), flow limit 100.
TEST(LiquidOutletAvailability, DrawnLiquidAndSharedOverflow) {
  struct Case {
    const char* what;
    double drawn, other, av, overflow;
  } cases[] = {
      {"drawn liquid gone", 0.0, 5.0, 0.0, 0.0},
      {"drawn liquid low", 0.25, 5.0, 0.5, 0.0},
      {"plenty, no overflow", 4.0, 4.0, 1.0, 0.0},
      {"overflowing, half the liquid", 4.75, 4.75, 1.0, 25.0},
      {"full, a quarter of the liquid", 2.5, 7.5, 1.0, 25.0},
      {"full of the drawn liquid", 10.0, 0.0, 1.0, 100.0},
  };
  for (const Case& c : cases) {
    const auto r = liquidOutletAvailability(1.0, c.drawn, c.other, 100.0, 10.0, 0.05, 0.1);
    ASSERT_TRUE(r.ok()) << c.what;
    EXPECT_NEAR(r.value[0], c.av, 1e-12) << c.what;
    EXPECT_NEAR(r.value[1], c.overflow, 1e-9) << c.what;
  }
  // The two outlets of a full vessel share the flow limit.
  const auto one = liquidOutletAvailability(1.0, 3.0, 7.0, 100.0, 10.0, 0.05, 0.1);
  const auto two = liquidOutletAvailability(1.0, 7.0, 3.0, 100.0, 10.0, 0.05, 0.1);
  EXPECT_NEAR(one.value[1] + two.value[1], 100.0, 1e-9);
  expectDerivatives<2, 7>(
      [](auto x) { return liquidOutletAvailability(x[0], x[1], x[2], x[3], x[4], x[5], x[6]); },
      {1.0, 0.3, 9.2, 100.0, 10.0, 0.05, 0.1}, {0, 1, 2, 3, 4, 5, 6});
  expectDerivatives<2, 7>(
      [](auto x) { return liquidOutletAvailability(x[0], x[1], x[2], x[3], x[4], x[5], x[6]); },
      {1.0, 2.0, 7.5, 100.0, 10.0, 0.05, 0.1}, {0, 1, 2, 3, 4, 5, 6});
  expectFailure(liquidOutletAvailability(1, 1, 1, 100, 0, 0.05, 0.1), kInvalidArgument,
                "must be positive");
  expectFailure(liquidOutletAvailability(1, 1, 1, 100, 10, 0.05, 0.0), kInvalidArgument,
                "margin must not be zero");
  // An empty vessel overflows nothing and divides by nothing.
  const auto empty = liquidOutletAvailability(1, 0, 0, 100, 10, 0.05, -0.1);
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty.value[1], 0.0);
}

}  // namespace
