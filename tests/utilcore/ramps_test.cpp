#include <gtest/gtest.h>

#include <cmath>

#include "check.hpp"
#include "qxutil/limits.hpp"
#include "qxutil/ramps.hpp"

namespace {

using namespace qxutil;
using qxtest::expectDerivatives;
using qxtest::expectFailure;

// Value and derivative row expected of a one-output routine.
template <int N>
struct Expect {
  double value;
  double d[N];
};

template <int N>
void expectRow(const Derivs<1, N>& r, const Expect<N>& e, const char* what) {
  ASSERT_TRUE(r.ok()) << what << ": " << r.message;
  EXPECT_DOUBLE_EQ(r.value[0], e.value) << what;
  for (int j = 0; j < N; ++j) EXPECT_DOUBLE_EQ(r.d[0][j], e.d[j]) << what << " input " << j;
}

TEST(Limit, CornersAndInside) {
  struct Case {
    const char* what;
    double x;
    Expect<3> e;
  } cases[] = {
      {"below", -1.0, {0.0, {0, 1, 0}}},
      {"at lower", 0.0, {0.0, {1, 0, 0}}},
      {"inside", 0.4, {0.4, {1, 0, 0}}},
      {"at upper", 1.0, {1.0, {1, 0, 0}}},
      {"above", 3.0, {1.0, {0, 0, 1}}},
  };
  for (const Case& c : cases) expectRow(limit(c.x, 0.0, 1.0), c.e, c.what);
  expectRow(limit(5.0, 2.0, 2.0), {2.0, {0, 0, 1}}, "closed interval");
  expectFailure(limit(0.5, 1.0, 0.0), kInvalidArgument, "lower limit lies above");
  expectFailure(limit(NAN, 0.0, 1.0), kInvalidArgument, "not a finite number");
}

TEST(Limit, MagnitudeKeepsTheSign) {
  struct Case {
    const char* what;
    double x;
    Expect<3> e;
  } cases[] = {
      {"small positive", 0.5, {1.0, {0, 1, 0}}},
      {"small negative", -0.5, {-1.0, {0, -1, 0}}},
      {"zero counts as positive", 0.0, {1.0, {0, 1, 0}}},
      {"inside negative", -2.0, {-2.0, {1, 0, 0}}},
      {"at the upper magnitude", -3.0, {-3.0, {1, 0, 0}}},
      {"large negative", -9.0, {-3.0, {0, 0, -1}}},
      {"large positive", 9.0, {3.0, {0, 0, 1}}},
  };
  for (const Case& c : cases) expectRow(limitMagnitude(c.x, 1.0, 3.0), c.e, c.what);
  expectFailure(limitMagnitude(1.0, -1.0, 3.0), kInvalidArgument, "0 <= lower <= upper");
  expectFailure(limitMagnitude(1.0, 4.0, 3.0), kInvalidArgument, "0 <= lower <= upper");
}

TEST(MinRamp, RampsFromTheLowerLimitToTwiceIt) {
  // requested 5, lower limit 2: full from a watched value of 4 on.
  struct Case {
    const char* what;
    double w;
    Expect<3> e;
  } cases[] = {
      {"below the limit", 1.0, {0.0, {0, 0, 0}}},
      {"at the limit", 2.0, {0.0, {0, 2.5, -2.5}}},
      {"in the ramp", 3.0, {2.5, {0.5, 2.5, -3.75}}},
      {"at the top of the ramp", 4.0, {5.0, {1, 2.5, -5.0}}},
      {"above", 10.0, {5.0, {1, 0, 0}}},
  };
  for (const Case& c : cases) expectRow(minRamp(5.0, c.w, 2.0), c.e, c.what);
  expectDerivatives<1, 3>([](auto x) { return minRamp(x[0], x[1], x[2]); }, {-3.0, 2.7, 2.0},
                          {0, 1, 2});
  expectFailure(minRamp(1.0, 1.0, 0.0), kInvalidArgument, "must be positive");
}

TEST(MinRampVolume, BandOfEitherSign) {
  struct Case {
    const char* what;
    double vl, band;
    double value;
  } cases[] = {
      {"positive band, empty", 0.0, 0.1, 0.0},
      {"positive band, in the ramp", 0.5, 0.1, 50.0},
      {"positive band, above", 3.0, 0.1, 100.0},
      {"negative band, empty still heats", 0.0, -0.005, 100.0},
      {"negative band, inside the ramp", -0.025, -0.005, 50.0},
      {"negative band, below the ramp", -0.2, -0.005, 0.0},
  };
  for (const Case& c : cases) {
    const auto r = minRampVolume(100.0, c.vl, c.band, 10.0);
    ASSERT_TRUE(r.ok()) << c.what;
    EXPECT_NEAR(r.value[0], c.value, 1e-12) << c.what;
  }
  for (double band : {0.1, -0.005})
    expectDerivatives<1, 4>([](auto x) { return minRampVolume(x[0], x[1], x[2], x[3]); },
                            {100.0, band > 0 ? 0.37 : -0.02, band, 10.0}, {0, 1, 2, 3});
  expectFailure(minRampVolume(1.0, 1.0, 0.0, 10.0), kInvalidArgument, "must not be zero");
  expectFailure(minRampVolume(1.0, 1.0, 0.1, 0.0), kInvalidArgument, "must be positive");
}

TEST(DutySpec, HeatingAndCoolingFadeAtTheirLimits) {
  // tMin 0, tMax 100, band 5
  struct Case {
    const char* what;
    double q, t, value;
  } cases[] = {
      {"heating, far from the limit", 10.0, 50.0, 10.0},
      {"heating, at the start of the band", 10.0, 95.0, 10.0},
      {"heating, in the band", 10.0, 97.0, 6.0},
      {"heating, at the limit", 10.0, 100.0, 0.0},
      {"heating, beyond", 10.0, 120.0, 0.0},
      {"heating near the lower limit is untouched", 10.0, 1.0, 10.0},
      {"cooling, far from the limit", -10.0, 50.0, -10.0},
      {"cooling, in the band", -10.0, 1.0, -2.0},
      {"cooling, beyond", -10.0, -3.0, 0.0},
      {"cooling near the upper limit is untouched", -10.0, 99.0, -10.0},
      {"no duty", 0.0, 99.0, 0.0},
  };
  for (const Case& c : cases) {
    const auto r = dutySpec(c.q, c.t, 0.0, 100.0, 5.0);
    ASSERT_TRUE(r.ok()) << c.what;
    EXPECT_NEAR(r.value[0], c.value, 1e-12) << c.what;
  }
  for (double q : {10.0, -10.0})
    expectDerivatives<1, 5>([](auto x) { return dutySpec(x[0], x[1], x[2], x[3], x[4]); },
                            {q, q > 0 ? 97.0 : 2.0, 0.0, 100.0, 5.0}, {0, 1, 2, 3, 4});
  // At the corner the ramp's slope is reported.
  const auto corner = dutySpec(10.0, 95.0, 0.0, 100.0, 5.0);
  EXPECT_DOUBLE_EQ(corner.d[0][1], -2.0);
  expectFailure(dutySpec(1.0, 1.0, 0.0, 100.0, 0.0), kInvalidArgument, "band must be positive");
  expectFailure(dutySpec(1.0, 1.0, 100.0, 0.0, 5.0), kInvalidArgument, "lies above");
}

TEST(DeadBand, ZeroInsideLinearOutside) {
  // centre 10, 1 below, 2 above, gain 3
  struct Case {
    double x, y;
  } cases[] = {{10.0, 0.0}, {9.0, 0.0}, {12.0, 0.0}, {13.0, 3.0}, {8.0, -3.0}, {5.0, -12.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(deadBand(c.x, 10.0, 1.0, 2.0, 3.0).value[0], c.y) << c.x;
  EXPECT_EQ(deadBand(7.0, 7.0, 0.0, 0.0, 1.0).value[0], 0.0);
  expectFailure(deadBand(1.0, 0.0, -1.0, 1.0, 1.0), kInvalidArgument, "must not be negative");
}

TEST(TimeRamp, HoldsRampsAndHolds) {
  // from 2 at t = 10 to 6 at t = 20
  struct Case {
    const char* what;
    double t;
    Expect<5> e;
  } cases[] = {
      {"before", 0.0, {2.0, {0, 0, 0, 1, 0}}},
      {"at the start", 10.0, {2.0, {0.4, -0.4, 0.0, 1, 0}}},
      {"half way", 15.0, {4.0, {0.4, -0.2, -0.2, 0.5, 0.5}}},
      {"at the end", 20.0, {6.0, {0.4, 0.0, -0.4, 0, 1}}},
      {"after", 30.0, {6.0, {0, 0, 0, 0, 1}}},
  };
  for (const Case& c : cases) expectRow(timeRamp(c.t, 10.0, 20.0, 2.0, 6.0), c.e, c.what);
  expectDerivatives<1, 5>([](auto x) { return timeRamp(x[0], x[1], x[2], x[3], x[4]); },
                          {13.0, 10.0, 20.0, 2.0, 6.0}, {0, 1, 2, 3, 4});
  // A step when both times are equal.
  EXPECT_EQ(timeRamp(9.9, 10.0, 10.0, 2.0, 6.0).value[0], 2.0);
  EXPECT_EQ(timeRamp(10.0, 10.0, 10.0, 2.0, 6.0).value[0], 6.0);
  expectFailure(timeRamp(0.0, 10.0, 5.0, 2.0, 6.0), kInvalidArgument, "before the start");
}

}  // namespace
