#include <gtest/gtest.h>

#include <cmath>

#include "check.hpp"
#include "qxutil/lmtd.hpp"

namespace {

using namespace qxutil;
using qxtest::expectDerivatives;
using qxtest::expectFailure;

double formula(double a, double b) { return (a - b) / std::log(a / b); }

TEST(LogMean, MatchesTheFormulaAndPairsTheEndsByScheme) {
  struct Case {
    const char* scheme;
    double t1a, t2in, t1b, t2out, expected;
  } cases[] = {
      // hot side 150 -> 100 against a medium 30 -> 80
      {"Countercurrent", 150.0, 30.0, 100.0, 80.0, 70.0},
      {"Cocurrent", 150.0, 30.0, 100.0, 80.0, formula(120.0, 20.0)},
      // a side colder than the medium: negative differences, negative mean
      {"Countercurrent", 20.0, 90.0, 60.0, 70.0, formula(20.0 - 70.0, 60.0 - 90.0)},
      {"cocurrent", 20.0, 90.0, 60.0, 70.0, formula(20.0 - 90.0, 60.0 - 70.0)},
      {"COUNTERCURRENT  ", 400.0, 300.0, 350.0, 320.0, formula(80.0, 50.0)},
  };
  for (const Case& c : cases) {
    const auto r = logMeanTempDifference(c.t1a, c.t2in, c.t1b, c.t2out, c.scheme);
    ASSERT_TRUE(r.ok()) << c.scheme << ": " << r.message;
    EXPECT_NEAR(r.value[0], c.expected, 1e-12 * std::fabs(c.expected)) << c.scheme << " " << c.t1a;
    expectDerivatives<1, 5>(
        [&](auto x) { return logMeanTempDifference(x[0], x[1], x[2], x[3], c.scheme); },
        {c.t1a, c.t2in, c.t1b, c.t2out, 0.0}, {0, 1, 2, 3});
  }
}

TEST(LogMean, EqualDifferencesGiveThatDifference) {
  for (double dt : {70.0, -12.5, 1e-3}) {
    const auto r = logMean(dt, dt);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value[0], dt);
    EXPECT_DOUBLE_EQ(r.d[0][0], 0.5);
    EXPECT_DOUBLE_EQ(r.d[0][1], 0.5);
  }
}

TEST(LogMean, SmoothAndExactAcrossEquality) {
  // Close to equality the plain formula loses its digits; the arithmetic mean
  // minus (a - b)^2 / (12 m) is accurate to the fourth order there.
  const double b = 40.0;
  for (double eps : {1e-14, 1e-10, 1e-7, 1e-4, -1e-4, -1e-9}) {
    const double a = b * (1.0 + eps);
    const auto r = logMean(a, b);
    ASSERT_TRUE(r.ok());
    const double m = 0.5 * (a + b), series = m - (a - b) * (a - b) / (12.0 * m);
    EXPECT_NEAR(r.value[0], series, 1e-13 * b) << eps;
    // homogeneous of degree 1: a dL/da + b dL/db = L
    EXPECT_NEAR(a * r.d[0][0] + b * r.d[0][1], r.value[0], 1e-13 * b) << eps;
  }
  // No step where the evaluation changes form (ratio e^0.2).
  const double edge = b * std::exp(0.2);
  const auto below = logMean(edge * (1.0 - 1e-13), b), above = logMean(edge * (1.0 + 1e-13), b);
  EXPECT_NEAR(below.value[0], above.value[0], 1e-11);
  EXPECT_NEAR(below.d[0][0], above.d[0][0], 1e-11);
  EXPECT_NEAR(below.d[0][1], above.d[0][1], 1e-11);
  for (double ratio : {1.0 + 1e-6, 1.05, std::exp(0.2) * 0.999, std::exp(0.2) * 1.001, 3.0, 1e3})
    expectDerivatives<1, 2>([](auto x) { return logMean(x[0], x[1]); }, {b * ratio, b}, {0, 1});
}

TEST(LogMean, CrossingOrZeroDifferencesFail) {
  struct Case {
    const char* scheme;
    double t1a, t2in, t1b, t2out;
    const char* message;
  } cases[] = {
      {"Cocurrent", 100.0, 30.0, 50.0, 80.0, "opposite signs"},  // 70 and -30
      {"Countercurrent", 100.0, 30.0, 20.0, 80.0, "opposite signs"},  // 20 and -10
      {"Countercurrent", 80.0, 30.0, 50.0, 80.0, "is zero"},
      {"Cocurrent", 100.0, 50.0, 80.0, 80.0, "is zero"},
  };
  for (const Case& c : cases)
    expectFailure(logMeanTempDifference(c.t1a, c.t2in, c.t1b, c.t2out, c.scheme), kDomainError,
                  c.message);
  // The first case is a sound countercurrent exchange.
  EXPECT_TRUE(logMeanTempDifference(100.0, 30.0, 50.0, 80.0, "Countercurrent").ok());
  expectFailure(logMean(0.0, 0.0), kDomainError, "is zero");
  expectFailure(logMean(-1.0, 1.0), kDomainError, "opposite signs");
  expectFailure(logMean(NAN, 1.0), kInvalidArgument, "not a finite number");
}

TEST(LogMean, UnknownSchemeIsNamed) {
  expectFailure(logMeanTempDifference(150.0, 30.0, 100.0, 80.0, "Crossflow"), kInvalidArgument,
                "unknown flow scheme", "Crossflow");
  expectFailure(logMeanTempDifference(150.0, 30.0, 100.0, 80.0, ""), kInvalidArgument,
                "unknown flow scheme", "");
}

}  // namespace
