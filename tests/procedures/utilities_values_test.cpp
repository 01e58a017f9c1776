// Utility procedures through their classes: vessel geometry against closed
// forms, the log-mean temperature difference, limits and ramps at their
// corners, division, the minimum's count and the test signals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

constexpr double kPi = std::numbers::pi;

// The routine's first output, or NaN when the call fails.
double Value(const char* cls, const std::vector<In>& args, int* status = nullptr) {
  Bound b(cls, kWE, args);
  std::vector<double> out;
  testing::internal::CaptureStdout();
  const int r = b.proc ? b.Evaluate(out) : -1;
  testing::internal::GetCapturedStdout();
  if (status) *status = r;
  return r == 0 && !out.empty() ? out[0] : NAN;
}

// Vessel of diameter 2 m (radius 1) and straight length 4 m.
TEST(VesselGeometry, VolumesAndAreasMatchClosedForms) {
  const double cyl = kPi * 4.0;                    // the straight part
  const double ellHeads = 2.0 * kPi * 8.0 / 24.0;  // two 2:1 elliptical heads, pi D^3 / 24 each
  const double hemiHeads = 4.0 / 3.0 * kPi;        // two hemispheres make a sphere
  struct Case {
    const char* cls;
    double level;
    const char* orientation;
    const char* head;
    double expected;
  };
  const Case cases[] = {
      // Lying half full: half the volume, whatever the heads.
      {"QXProc_PLEVVES", 1.0, "Horizontal", "Flat", cyl / 2},
      {"QXProc_PLEVVES", 1.0, "Horizontal", "Elliptical", (cyl + ellHeads) / 2},
      {"QXProc_PLEVVES", 1.0, "Horizontal", "Hemispherical", (cyl + hemiHeads) / 2},
      {"QXProc_PLEVVES", 2.0, "Horizontal", "Flat", cyl},
      // Standing: the bottom head, then the cylinder, then the top head.
      {"QXProc_PLEVVES", 0.5, "Vertical", "Elliptical", ellHeads / 2},
      {"QXProc_PLEVVES", 1.0, "Vertical", "Hemispherical", hemiHeads / 2},
      {"QXProc_PLEVVES", 2.5, "Vertical", "Flat", kPi * 2.5},
      {"QXProc_PLEVVES", 3.0, "Vertical", "Hemispherical", hemiHeads / 2 + kPi * 2.0},
      {"QXProc_PLEVVES", 5.0, "vertical", "elliptical", cyl + ellHeads},  // case does not matter
      // Wetted walls: a standing vessel full to the top of its cylinder.
      {"QXProc_PWETAREAVES", 5.0, "Vertical", "Hemispherical", 2.0 * kPi * 4.0 + 2.0 * kPi},
      {"QXProc_PWETAREAVES", 6.0, "Vertical", "Hemispherical", 2.0 * kPi * 4.0 + 4.0 * kPi},
      {"QXProc_PWETAREAVES", 1.0, "Horizontal", "Hemispherical", kPi * 4.0 + 2.0 * kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.orientation + " " + c.head + " at " + std::to_string(c.level));
    EXPECT_NEAR(Value(c.cls, {S(c.level), S(4.0), S(2.0), Txt(c.orientation), Txt(c.head)}), c.expected, 1e-9);
  }
  EXPECT_NEAR(Value("QXProc_PVTVOL", {S(4.0), S(2.0), Txt("Elliptical")}), cyl + ellHeads, 1e-9);
  EXPECT_NEAR(Value("QXProc_PVTVOL", {S(4.0), S(2.0), Txt("Hemispherical")}), cyl + hemiHeads, 1e-9);
  // Unknown option texts fail and name the text.
  int r = 0;
  EXPECT_TRUE(std::isnan(Value("QXProc_PVTVOL", {S(4.0), S(2.0), Txt("Conical")}, &r)));
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
}

// dV/dlevel of a lying cylinder half full is its length times its diameter;
// every derivative against central differences of the routine.
TEST(VesselGeometry, DerivativesMatchDifferences) {
  for (const char* cls : {"QXProc_PLEVVES", "QXProc_PWETAREAVES"}) {
    SCOPED_TRACE(cls);
    Bound b(cls, kWE, {S(0.7), S(4.0), S(2.0), Txt("Horizontal"), Txt("Elliptical")});
    ASSERT_NE(b.proc, nullptr);
    std::vector<double> jac(4);
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    for (std::size_t k = 0; k < 3; ++k) {
      const double h = 1e-6;
      std::vector<double> up, down;
      ASSERT_NO_FATAL_FAILURE(b.Perturbed(k, h, up, down));
      EXPECT_NEAR(jac[k + 1], -(up[0] - down[0]) / (2 * h), 1e-6) << "input " << k;
    }
  }
  Bound half("QXProc_PLEVVES", kWE, {S(1.0), S(4.0), S(2.0), Txt("Horizontal"), Txt("Flat")});
  std::vector<double> jac(4);
  int index = 0;
  ASSERT_EQ(half.proc->Jacobian(jac.data(), index), 0);
  EXPECT_NEAR(jac[1], -8.0, 1e-9);
}

TEST(LogMeanTemperatureDifference, FormulaLimitAndFailures) {
  struct Case {
    double t1a, t2in, t1b, t2out;
    const char* scheme;
    double expected;  // NaN: the call fails
  };
  const Case cases[] = {
      {100, 20, 60, 40, "Countercurrent", 20.0 / std::log(1.5)},  // ends 60 and 40
      {100, 20, 60, 40, "Cocurrent", 60.0 / std::log(4.0)},       // ends 80 and 20
      {100, 20, 60, 40, "countercurrent ", 20.0 / std::log(1.5)},
      {100, 20, 60, 60, "Countercurrent", 40.0},                   // equal ends: that difference
      {100, 20, 60 + 4e-8, 60, "Countercurrent", 40.0 + 2e-8},     // smooth across equality
      {20, 100, 60, 80, "Countercurrent", -(60.0 - 40.0) / std::log(1.5)},  // both ends negative
      {100, 20, 60, 110, "Countercurrent", NAN},                   // the differences cross
      {100, 20, 60, 100, "Countercurrent", NAN},                   // a zero difference
      {100, 20, 60, 40, "Crossflow", NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.t1a) + " " + std::to_string(c.t1b) + " " + std::to_string(c.t2out) + " " +
                 c.scheme);
    int r = 0;
    const double v = Value("QXProc_PLMTD", {S(c.t1a), S(c.t2in), S(c.t1b), S(c.t2out), Txt(c.scheme)}, &r);
    if (std::isnan(c.expected)) {
      EXPECT_EQ(r, zvt::kProcRoutineFailed);
    } else {
      EXPECT_NEAR(v, c.expected, 1e-9 * std::fabs(c.expected));
    }
  }
}

// Value and derivative with respect to the first input at the corners of
// limits and ramps.
TEST(LimitsAndRamps, Corners) {
  struct Case {
    const char* cls;
    std::vector<In> args;
    double value, d0;  // d0: d(output)/d(input 1)
  };
  const Case cases[] = {
      {"QXProc_PLIMIT", {S(0.0), S(0.0), S(3.0)}, 0.0, 1.0},   // at a limit the value passes
      {"QXProc_PLIMIT", {S(3.0), S(0.0), S(3.0)}, 3.0, 1.0},
      {"QXProc_PLIMIT", {S(-1.0), S(0.0), S(3.0)}, 0.0, 0.0},
      {"QXProc_PLIMIT", {S(4.0), S(0.0), S(3.0)}, 3.0, 0.0},
      {"QXProc_PLIMIT_ABS", {S(-0.5), S(1.0), S(3.0)}, -1.0, 0.0},
      {"QXProc_PLIMIT_ABS", {S(2.0), S(1.0), S(3.0)}, 2.0, 1.0},
      // Requested 2 while the watched value falls from twice its limit (2) to the limit (1).
      {"QXProc_PMINRAMP", {S(2.0), S(2.0), S(1.0)}, 2.0, 1.0},
      {"QXProc_PMINRAMP", {S(2.0), S(1.5), S(1.0)}, 1.0, 0.5},
      {"QXProc_PMINRAMP", {S(2.0), S(1.0), S(1.0)}, 0.0, 0.0},
      {"QXProc_PMINRAMP", {S(2.0), S(0.5), S(1.0)}, 0.0, 0.0},
      // Heating duty cut between tMax - band (195) and tMax (200).
      {"QXProc_PQSPEC", {S(100.0), S(195.0), S(0.0), S(200.0), S(5.0)}, 100.0, 1.0},
      {"QXProc_PQSPEC", {S(100.0), S(197.5), S(0.0), S(200.0), S(5.0)}, 50.0, 0.5},
      {"QXProc_PQSPEC", {S(100.0), S(200.0), S(0.0), S(200.0), S(5.0)}, 0.0, 0.0},
      {"QXProc_PQSPEC", {S(-100.0), S(2.5), S(0.0), S(200.0), S(5.0)}, -50.0, 0.5},
      // Ramp in time from 0 at t = 0 to 100 at t = 10.
      {"QXProc_PRAMP", {S(0.0), S(0.0), S(10.0), S(0.0), S(100.0)}, 0.0, 10.0},
      {"QXProc_PRAMP", {S(10.0), S(0.0), S(10.0), S(0.0), S(100.0)}, 100.0, 10.0},
      {"QXProc_PRAMP", {S(-1.0), S(0.0), S(10.0), S(0.0), S(100.0)}, 0.0, 0.0},
      {"QXProc_PRAMP", {S(11.0), S(0.0), S(10.0), S(0.0), S(100.0)}, 100.0, 0.0},
      {"QXProc_PDIVIDE", {S(1.0), S(4.0)}, 0.25, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(c.args[0].values[0]));
    Bound b(c.cls, kWE, c.args);
    ASSERT_NE(b.proc, nullptr);
    std::vector<double> out;
    ASSERT_EQ(b.Evaluate(out), 0);
    EXPECT_NEAR(out[0], c.value, 1e-12);
    std::vector<double> jac(b.inputs.size() + 1);
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    EXPECT_NEAR(jac[1], -c.d0, 1e-12);
  }
  // Limits and ramps that make no sense fail.
  for (const auto& bad : std::vector<std::pair<const char*, std::vector<In>>>{
           {"QXProc_PLIMIT", {S(1.0), S(3.0), S(0.0)}},
           {"QXProc_PRAMP", {S(1.0), S(10.0), S(0.0), S(0.0), S(1.0)}},
           {"QXProc_PMINRAMP", {S(1.0), S(1.0), S(0.0)}},
           {"QXProc_PSQRT", {S(-1.0)}}}) {
    SCOPED_TRACE(bad.first);
    int r = 0;
    Value(bad.first, bad.second, &r);
    EXPECT_EQ(r, zvt::kProcRoutineFailed);
  }
}

// Every routine that returns derivatives, away from its corners: the
// Jacobian (the routine's derivatives with their sign turned) against
// central differences of the routine's own outputs, output by output.
TEST(UtilityDerivatives, MatchDifferences) {
  struct Case {
    const char* cls;
    std::vector<In> args;
  };
  const Case cases[] = {
      {"QXProc_PDIVIDE", {S(6.0), S(3.0)}},
      {"QXProc_PSQRT", {S(9.0)}},
      {"QXProc_PMULT2D", {In{In::Array, {1.0, 2.0, 3.0, 4.0}, {2, 2}, nullptr}, Z({1.0, 2.0})}},
      {"QXProc_PLIMIT", {S(1.5), S(0.0), S(3.0)}},
      {"QXProc_PLIMIT_ABS", {S(-2.0), S(1.0), S(3.0)}},
      {"QXProc_PMINRAMP", {S(2.0), S(1.5), S(1.0)}},
      {"QXProc_PMINRAMPA", {S(100.0), S(-0.02), S(-0.005), S(10.0)}},
      {"QXProc_PQSPEC", {S(100.0), S(197.0), S(0.0), S(200.0), S(5.0)}},
      {"QXProc_PRAMP", {S(5.0), S(0.0), S(10.0), S(0.0), S(100.0)}},
      {"QXProc_PVTVOL", {S(4.0), S(2.0), Txt("Elliptical")}},
      {"QXProc_PCHAIRX", {S(1.0), S(1.0), S(100.0), S(0.5), S(10.0), S(0.1), S(0.1), S(0.0)}},
      {"QXProc_PCHAIRX", {S(1.0), S(9.5), S(100.0), S(0.5), S(10.0), S(0.1), S(0.1), S(0.0)}},
      {"QXProc_PL12CHAIRX", {S(2.0), S(0.5), S(9.0), S(100.0), S(10.0), S(0.1), S(0.1)}},
      {"QXProc_PLMTD", {S(100.0), S(20.0), S(60.0), S(40.0), Txt("Cocurrent")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    Bound b(c.cls, kWE, c.args);
    ASSERT_NE(b.proc, nullptr);
    const std::size_t rowLen = b.inputs.size() + 1;
    std::vector<double> jac(b.outputs.size() * rowLen);
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    for (std::size_t k = 0; k < b.inputs.size(); ++k) {
      const double x = b.inputs[k]->value;
      const double h = 1e-6 * std::max(1.0, std::fabs(x));
      std::vector<double> up, down;
      ASSERT_NO_FATAL_FAILURE(b.Perturbed(k, h, up, down));
      for (std::size_t o = 0; o < b.outputs.size(); ++o) {
        const double fd = -(up[o] - down[o]) / (2 * h);
        EXPECT_NEAR(jac[o * rowLen + k + 1], fd, 1e-6 * std::max(1.0, std::fabs(fd))) << "output " << o << " input " << k;
      }
    }
  }
}

TEST(Division, ByZeroFailsWithAReason) {
  Bound b("QXProc_PDIVIDE", kWE, {S(1.0), S(0.0)});
  ASSERT_NE(b.proc, nullptr);
  std::vector<double> res(1, -7.0);
  int index = 0;
  testing::internal::CaptureStdout();
  const int r = b.proc->Residuals(res.data(), index);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(res[0], -7.0);  // no residual written
  EXPECT_NE(said.find("division by zero"), std::string::npos) << said;
}

// The count (an integer member) takes the first elements; the derivative
// table has a column for the count, which is no solver variable's.
TEST(Minimum, CountsTheFirstElements) {
  Bound b("QXProc_PMIN", kWE, {Z({3.0, 1.0, 2.0}), S(0.0)});
  ASSERT_NE(b.proc, nullptr);
  b.inputs[3]->integer = 2;
  std::vector<double> out;
  ASSERT_EQ(b.Evaluate(out), 0);
  EXPECT_EQ(out[0], 1.0);
  std::vector<double> jac(5, 9.0);
  int index = 0;
  ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
  EXPECT_EQ(jac, (std::vector<double>{1.0, 0.0, -1.0, 0.0, 0.0}));
  b.inputs[3]->integer = 1;  // a change of the count alone calls again
  ASSERT_EQ(b.Evaluate(out), 0);
  EXPECT_EQ(out[0], 3.0);
  b.inputs[3]->integer = 4;
  int r = 0;
  std::vector<double> res(1);
  testing::internal::CaptureStdout();
  index = 0;
  r = b.proc->Residuals(res.data(), index);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
}

// The noise is the same for the same seed in every object; successive
// samples have mean 0 and standard deviation 1.
TEST(Signals, NoiseIsReproducibleFromItsSeed) {
  auto draw = [](double seed, int n) {
    Bound b("QXProc_PGAUSS", kWE, {S(seed)});
    std::vector<double> samples;
    for (int i = 0; i < n; ++i) {
      // Each call is made only when an input changes: alternate between two
      // texts of the same whole seed.
      b.inputs[0]->value = seed + (i % 2 ? 0.25 : 0.0);
      std::vector<double> out;
      EXPECT_EQ(b.Evaluate(out), 0);
      samples.push_back(out.empty() ? NAN : out[0]);
    }
    return samples;
  };
  const std::vector<double> a = draw(42.0, 4000);
  EXPECT_EQ(a, draw(42.0, 4000));
  const std::vector<double> c = draw(43.0, 4000);
  EXPECT_NE(a, c);
  double mean = 0.0, sq = 0.0;
  for (double v : a) mean += v;
  mean /= static_cast<double>(a.size());
  for (double v : a) sq += (v - mean) * (v - mean);
  EXPECT_NEAR(mean, 0.0, 0.06);
  EXPECT_NEAR(std::sqrt(sq / static_cast<double>(a.size() - 1)), 1.0, 0.05);
}

TEST(Signals, BinarySequenceFollowsItsSeedAndHoldsWhenOff) {
  auto level = [](const char* mode, double time, double seed) {
    return Value("QXProc_PPRBS", {Txt(mode), S(time), S(2.0), S(-1.0), S(1.0), S(seed)});
  };
  int highs = 0;
  for (int tick = 0; tick < 64; ++tick) {
    const double v = level("On", 2.0 * tick + 0.5, 7.0);
    EXPECT_TRUE(v == -1.0 || v == 1.0);
    EXPECT_EQ(v, level("On", 2.0 * tick + 1.5, 7.0));  // constant within a tick
    highs += v > 0 ? 1 : 0;
  }
  EXPECT_GT(highs, 16);
  EXPECT_LT(highs, 48);
  // Off: the output keeps its present value, which the routine is handed.
  Bound b("QXProc_PPRBS", kWE, {Txt("Off"), S(3.0), S(2.0), S(-1.0), S(1.0), S(7.0)});
  ASSERT_NE(b.proc, nullptr);
  b.outputs[0]->value = 0.7;
  std::vector<double> res(1, 9.0);
  int index = 0;
  ASSERT_EQ(b.proc->Residuals(res.data(), index), 0);
  EXPECT_EQ(res[0], 0.0);
}

TEST(SolutionMode, SteadyStateAtEveryEvaluation) {
  Bound b("QXProc_PSOLMODE", kWE, {});
  ASSERT_NE(b.proc, nullptr);
  for (int i = 0; i < 2; ++i) {
    std::vector<double> out;
    ASSERT_EQ(b.Evaluate(out), 0);
    EXPECT_EQ(out, std::vector<double>{1.0});
  }
}

}  // namespace

#endif
