#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qxequip/curves.hpp"

namespace {

using qxequip::Interpolation;

const double kX[] = {0.0, 1.0, 2.0, 4.0, 7.0};
const double kY[] = {1.0, 3.0, 2.0, 5.0, 4.0};
constexpr int kN = 5;
const Interpolation kMethods[] = {Interpolation::Linear, Interpolation::Hermite, Interpolation::Harwell};

double at(double x, Interpolation m) { return qxequip::interpolate(kX, kY, kN, x, m).value; }
double slope(double x, Interpolation m) { return qxequip::interpolate(kX, kY, kN, x, m).slope; }

TEST(Interpolation, ReproducesTheTablePoints) {
  for (auto m : kMethods)
    for (int i = 0; i < kN; ++i) EXPECT_NEAR(at(kX[i], m), kY[i], 1e-14) << static_cast<int>(m) << " " << i;
}

TEST(Interpolation, SlopeIsTheDerivativeOfTheValue) {
  for (auto m : kMethods) {
    for (double x : {-1.0, 0.3, 1.5, 2.9, 5.5, 6.99, 9.0}) {
      const double h = 1e-6;
      const double fd = (at(x + h, m) - at(x - h, m)) / (2 * h);
      EXPECT_NEAR(slope(x, m), fd, 1e-6) << static_cast<int>(m) << " at " << x;
    }
  }
}

TEST(Interpolation, CubicFormsHaveAContinuousFirstDerivative) {
  const double e = 1e-9;
  for (int i = 1; i < kN - 1; ++i) {
    for (auto m : {Interpolation::Hermite, Interpolation::Harwell})
      EXPECT_NEAR(slope(kX[i] - e, m), slope(kX[i] + e, m), 1e-7) << static_cast<int>(m) << " knot " << i;
    // The linear form has corners.
    EXPECT_GT(std::fabs(slope(kX[i] - e, Interpolation::Linear) - slope(kX[i] + e, Interpolation::Linear)), 0.5);
  }
  // The spline's second derivative is continuous too.
  const double h = 1e-4;
  for (int i = 1; i < kN - 1; ++i) {
    const double left = (slope(kX[i] - h, Interpolation::Harwell) - slope(kX[i] - 2 * h, Interpolation::Harwell)) / h;
    const double right = (slope(kX[i] + 2 * h, Interpolation::Harwell) - slope(kX[i] + h, Interpolation::Harwell)) / h;
    EXPECT_NEAR(left, right, 1e-2) << "knot " << i;
  }
}

TEST(Interpolation, HermiteKeepsMonotoneDataMonotone) {
  const double x[] = {0.0, 1.0, 2.0, 3.0, 10.0};
  const double y[] = {0.0, 0.1, 5.0, 5.1, 5.2};
  double prev = -1.0;
  for (double t = 0.0; t <= 10.0; t += 0.01) {
    const double v = qxequip::interpolate(x, y, 5, t, Interpolation::Hermite).value;
    EXPECT_GE(v, prev - 1e-12) << t;
    prev = v;
  }
}

TEST(Interpolation, ExtendsLinearlyBeyondTheTable) {
  for (auto m : kMethods) {
    const double s0 = slope(0.0, m), s1 = slope(7.0, m);
    EXPECT_NEAR(at(-2.0, m), 1.0 - 2.0 * s0, 1e-12);
    EXPECT_NEAR(at(9.0, m), 4.0 + 2.0 * s1, 1e-12);
  }
}

TEST(Interpolation, Failures) {
  const double bad[] = {0.0, 2.0, 2.0};
  const double y[] = {1.0, 2.0, 3.0};
  EXPECT_EQ(qxequip::interpolate(bad, y, 3, 1.0, Interpolation::Linear).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::interpolate(kX, kY, 0, 1.0, Interpolation::Linear).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::interpolationMethod("hermite").method, Interpolation::Hermite);
  const auto c = qxequip::interpolationMethod("Akima");
  EXPECT_EQ(c.status, qxequip::kUnknownOption);
  EXPECT_NE(std::string(c.message).find("\"Akima\""), std::string::npos);
}

// Two head curves at 1000 and 2000 rpm, three points each, in the routine's
// layout: element (curve i, point j) at [i + 2 j].
struct TwoCurves {
  int points[2] = {3, 3};
  double speeds[2] = {1000.0, 2000.0};
  double flows[6] = {100.0, 200.0, 150.0, 300.0, 200.0, 400.0};
  double heads[6] = {50.0, 200.0, 45.0, 180.0, 35.0, 140.0};
  qxequip::PerformanceCurveInput input(double flow, double speed, const char* method = "Hermite") const {
    qxequip::PerformanceCurveInput in;
    in.curves = 2;
    in.points = points;
    in.curveSpeeds = speeds;
    in.values = heads;
    in.flows = flows;
    in.tableRows = 2;
    in.tableCols = 3;
    in.flow = flow;
    in.speed = speed;
    in.interpolation = method;
    return in;
  }
};

TEST(PerformanceCurve, CurvesAtTheirOwnSpeedsAndBlendedBetween) {
  const TwoCurves t;
  auto r = qxequip::performanceCurve(t.input(150.0, 1000.0));
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.value, 45.0, 1e-12);                 // curve 1, point 2
  EXPECT_NEAR(r.aboveSurge, 50.0, 1e-12);            // surge 100
  EXPECT_NEAR(r.belowStonewall, 25.0, 1e-12);        // stonewall 200
  r = qxequip::performanceCurve(t.input(300.0, 2000.0));
  EXPECT_NEAR(r.value, 180.0, 1e-12);                // curve 2, point 2
  const auto lo = qxequip::performanceCurve(t.input(180.0, 1000.0));
  const auto hi = qxequip::performanceCurve(t.input(180.0, 2000.0));
  const auto mid = qxequip::performanceCurve(t.input(180.0, 1500.0));
  EXPECT_NEAR(mid.value, 0.5 * (lo.value + hi.value), 1e-12);
}

TEST(PerformanceCurve, DerivativesMatchDifferences) {
  const TwoCurves t;
  for (const char* m : {"Linear", "Hermite", "Harwell"}) {
    for (auto [f, n] : {std::pair{170.0, 1300.0}, {260.0, 1800.0}, {90.0, 2500.0}}) {
      const auto r = qxequip::performanceCurve(t.input(f, n, m));
      ASSERT_TRUE(r.ok()) << r.message;
      const double hf = 1e-5 * f, hn = 1e-5 * n;
      auto fd = [&](double qxequip::PerformanceCurveResult::*out, double df, double dn) {
        const auto p = qxequip::performanceCurve(t.input(f + df, n + dn, m));
        const auto q = qxequip::performanceCurve(t.input(f - df, n - dn, m));
        return (p.*out - q.*out) / (2.0 * (df + dn));
      };
      using R = qxequip::PerformanceCurveResult;
      EXPECT_NEAR(r.dValueDFlow, fd(&R::value, hf, 0), 1e-5) << m;
      EXPECT_NEAR(r.dValueDSpeed, fd(&R::value, 0, hn), 1e-6) << m;
      EXPECT_NEAR(r.dAboveSurgeDFlow, fd(&R::aboveSurge, hf, 0), 1e-6) << m;
      EXPECT_NEAR(r.dAboveSurgeDSpeed, fd(&R::aboveSurge, 0, hn), 1e-6) << m;
      EXPECT_NEAR(r.dBelowStonewallDFlow, fd(&R::belowStonewall, hf, 0), 1e-6) << m;
      EXPECT_NEAR(r.dBelowStonewallDSpeed, fd(&R::belowStonewall, 0, hn), 1e-6) << m;
    }
  }
}

TEST(PerformanceCurve, WithoutExtrapolationTheCurveStopsAtStonewall) {
  const TwoCurves t;
  auto in = t.input(260.0, 1000.0);
  in.extrapolate = false;
  const auto r = qxequip::performanceCurve(in);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.value, 35.0, 1e-12);  // curve 1 ends at 200 with 35
  EXPECT_EQ(r.dValueDFlow, 0.0);
  EXPECT_NEAR(r.belowStonewall, -30.0, 1e-12);  // the percentage still tells where the flow is
}

TEST(PerformanceCurve, Polynomials) {
  // head = 100 + 0.5 F - 0.002 F^2 for one curve.
  const double coef[4] = {100.0, 0.5, -0.002, 0.0};
  const double surge = 50.0, stonewall = 250.0, speed = 3000.0;
  qxequip::PerformanceCurveInput in;
  in.format = "polynomials";
  in.curveSpeeds = &speed;
  in.coefficients = coef;
  in.coefRows = 1;
  in.coefCols = 4;
  in.surge = &surge;
  in.stonewall = &stonewall;
  in.flow = 100.0;
  in.speed = 3500.0;
  const auto r = qxequip::performanceCurve(in);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.value, 130.0, 1e-12);
  EXPECT_NEAR(r.dValueDFlow, 0.1, 1e-12);
  EXPECT_EQ(r.dValueDSpeed, 0.0);
  EXPECT_NEAR(r.aboveSurge, 100.0, 1e-12);
  EXPECT_NEAR(r.belowStonewall, 60.0, 1e-12);
}

TEST(PerformanceCurve, OptionsAndTablesAreChecked) {
  const TwoCurves t;
  auto in = t.input(150.0, 1000.0);
  in.format = "Extended Polynomials";
  EXPECT_EQ(qxequip::performanceCurve(in).status, qxequip::kUnsupported);
  in.format = "Tabulated";
  auto r = qxequip::performanceCurve(in);
  EXPECT_EQ(r.status, qxequip::kUnknownOption);
  EXPECT_NE(std::string(r.message).find("\"Tabulated\""), std::string::npos);
  in = t.input(150.0, 1000.0, "Cubic");
  EXPECT_EQ(qxequip::performanceCurve(in).status, qxequip::kUnknownOption);
  TwoCurves swapped;
  swapped.speeds[1] = 900.0;
  EXPECT_EQ(qxequip::performanceCurve(swapped.input(150.0, 1000.0)).status, qxequip::kBadInput);
  TwoCurves tooMany;
  tooMany.points[0] = 4;
  EXPECT_EQ(qxequip::performanceCurve(tooMany.input(150.0, 1000.0)).status, qxequip::kBadInput);
}

}  // namespace
