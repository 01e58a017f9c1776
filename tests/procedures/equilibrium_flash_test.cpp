// Flashes through their procedure classes: published bubble and dew points,
// mass balances, adiabatic flashes, a consistency grid, the range of states
// and compositions they answer, and the inputs they refuse.
#include <cmath>
#include <string>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

const std::vector<std::string> kBT = {"BENZENE", "TOLUENE"};
const std::vector<std::string> kWM = {"WATER", "METHANE"};

// Evaluates a class once; the outputs in binding order, or empty on failure.
std::vector<double> Call(const char* cls, const std::vector<std::string>& comps, const std::vector<In>& args,
                         int* result = nullptr) {
  Bound b(cls, comps, args);
  std::vector<double> out;
  testing::internal::CaptureStdout();
  const int r = b.proc ? b.Evaluate(out) : -1;
  testing::internal::GetCapturedStdout();
  if (result) *result = r;
  if (r != 0) out.clear();
  return out;
}

// The two-phase TP flash's outputs: y[n], x[n], vf, hv, hl.
struct Flash2 {
  std::vector<double> y, x;
  double vf = NAN, hv = NAN, hl = NAN;
  bool ok = false;
};
Flash2 TP(const std::vector<std::string>& comps, double t, double p, const std::vector<double>& z) {
  const std::vector<double> o = Call("QXProc_PFLASH", comps, {S(t), S(p), Z(z)});
  Flash2 f;
  const std::size_t n = z.size();
  if (o.size() != 2 * n + 3) return f;
  f.y.assign(o.begin(), o.begin() + static_cast<long>(n));
  f.x.assign(o.begin() + static_cast<long>(n), o.begin() + static_cast<long>(2 * n));
  f.vf = o[2 * n];
  f.hv = o[2 * n + 1];
  f.hl = o[2 * n + 2];
  f.ok = true;
  return f;
}

// Benzene-toluene 50/50 at 1 atm: bubble point 92.2 C, dew point 98.5 C
// (ideal-solution behaviour of this pair is well documented).
TEST(EquilibriumFlash, BenzeneTolueneBubbleAndDewPoints) {
  const std::vector<In> bubble = {S(1.01325), S(0.0), Z({0.5, 0.5})};
  const std::vector<In> dew = {S(1.01325), S(1.0), Z({0.5, 0.5})};
  const auto b = Call("QXProc_PFLASHPV", kBT, bubble);
  const auto d = Call("QXProc_PFLASHPV", kBT, dew);
  ASSERT_FALSE(b.empty());
  ASSERT_FALSE(d.empty());
  EXPECT_NEAR(b[0], 92.2, 0.5);
  EXPECT_NEAR(d[0], 98.5, 0.5);
  // The incipient vapour at the bubble point is rich in benzene (about 0.71).
  EXPECT_NEAR(b[1], 0.71, 0.02);
  // The same points from temperature: the bubble and dew pressures at those
  // temperatures are one atmosphere.
  const auto pb = Call("QXProc_PFLASHTV", kBT, {S(b[0]), S(0.0), Z({0.5, 0.5})});
  const auto pd = Call("QXProc_PFLASHTV", kBT, {S(d[0]), S(1.0), Z({0.5, 0.5})});
  ASSERT_FALSE(pb.empty());
  ASSERT_FALSE(pd.empty());
  EXPECT_NEAR(pb[0], 1.01325, 1e-5);
  EXPECT_NEAR(pd[0], 1.01325, 1e-5);
  // The three-phase forms without free water agree ("FULL": one liquid).
  const auto b3 = Call("QXProc_PFLASH3PV", kBT, {S(1.01325), S(0.0), Z({0.5, 0.5}), Txt("FULL")});
  ASSERT_FALSE(b3.empty());
  EXPECT_NEAR(b3[0], b[0], 1e-6);
}

// Water and methane at 25 C, 20 bar: methane stays in the vapour, water in the
// liquid; the vapour fraction closes the component balances.
TEST(EquilibriumFlash, WaterMethaneClosesTheMassBalance) {
  const std::vector<double> z = {0.6, 0.4};
  const Flash2 f = TP(kWM, 25.0, 20.0, z);
  ASSERT_TRUE(f.ok);
  ASSERT_GT(f.vf, 0.0);
  ASSERT_LT(f.vf, 1.0);
  for (std::size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(f.vf * f.y[i] + (1.0 - f.vf) * f.x[i], z[i], 1e-9);
  // Water in the vapour by Raoult's law: its vapour pressure (0.0317 bar at
  // 25 C) over the pressure, times its liquid fraction.
  EXPECT_NEAR(f.y[0], 0.0317 / 20.0 * f.x[0], 2e-5);
  EXPECT_GT(f.y[1], 0.99);
}

// A throttle: the outlet of a PH flash at the inlet's enthalpy has that enthalpy.
TEST(EquilibriumFlash, AdiabaticFlashKeepsTheEnthalpy) {
  const std::vector<double> z = {0.5, 0.5};
  const Flash2 in = TP(kBT, 140.0, 5.0, z);  // liquid under pressure
  ASSERT_TRUE(in.ok);
  const double h = in.vf * in.hv + (1.0 - in.vf) * in.hl;
  const auto o = Call("QXProc_PFLASHPH", kBT, {S(1.01325), S(h), Z(z)});
  ASSERT_EQ(o.size(), 8u);  // T, VF, y[2], x[2], HV, HL
  const double t = o[0], vf = o[1];
  EXPECT_GT(vf, 0.0);  // part of it flashes
  EXPECT_LT(vf, 1.0);
  EXPECT_LT(t, 140.0);
  EXPECT_NEAR(vf * o[6] + (1.0 - vf) * o[7], h, 1e-9);
  // The three-phase PH form answers the same state.
  const auto o3 = Call("QXProc_PFLASH3PH", kBT, {S(1.01325), S(h), Z(z), Txt("FULL")});
  ASSERT_EQ(o3.size(), 12u);  // T, VF, y[2], x1[2], x2[2], LF2, HV, HL1, HL2
  EXPECT_NEAR(o3[0], t, 1e-6);
  EXPECT_NEAR(o3[1], vf, 1e-6);
}

// Mass balance, sums of fractions and y = K x across compositions and states.
TEST(EquilibriumFlash, ConsistencyGrid) {
  struct Case {
    std::vector<std::string> comps;
    std::vector<double> z;
    double t, p;
  };
  const std::vector<std::string> light = {"METHANE", "PROPANE", "N-HEXANE"};
  const Case cases[] = {
      {kBT, {0.5, 0.5}, 95.0, 1.01325},        {kBT, {0.2, 0.8}, 105.0, 1.01325},
      {kBT, {0.9, 0.1}, 60.0, 0.5},            {kWM, {0.6, 0.4}, 150.0, 5.0},
      {kWM, {0.99, 0.01}, 25.0, 1.0},          {light, {0.3, 0.3, 0.4}, 20.0, 10.0},
      {light, {0.05, 0.15, 0.8}, 100.0, 3.0},  {light, {0.3, 0.3, 0.4}, -100.0, 1.0},
      {{"WATER", "ETHANOL", "METHANOL"}, {0.4, 0.3, 0.3}, 85.0, 1.01325},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comps[0] + " " + std::to_string(c.t) + " C " + std::to_string(c.p) + " bar");
    const Flash2 f = TP(c.comps, c.t, c.p, c.z);
    ASSERT_TRUE(f.ok);
    EXPECT_GE(f.vf, 0.0);
    EXPECT_LE(f.vf, 1.0);
    double sy = 0.0, sx = 0.0;
    for (std::size_t i = 0; i < c.z.size(); ++i) {
      sy += f.y[i];
      sx += f.x[i];
      EXPECT_NEAR(f.vf * f.y[i] + (1.0 - f.vf) * f.x[i], c.z[i], 1e-8) << "component " << i;
    }
    EXPECT_NEAR(sy, 1.0, 1e-9);
    EXPECT_NEAR(sx, 1.0, 1e-9);
    // The K-value class agrees with the flash's phases: y = K x where both
    // phases exist; outside, the incipient phase is in proportion to K x (y) or
    // y / K (x).
    std::vector<In> kIn = {S(c.t), S(c.p), Z(f.x), Z(f.y)};
    const auto k = Call("QXProc_PKVALUES", c.comps, kIn);
    ASSERT_EQ(k.size(), c.z.size());
    double skx = 0.0, syk = 0.0;
    for (std::size_t i = 0; i < c.z.size(); ++i) {
      skx += k[i] * f.x[i];
      syk += f.y[i] / k[i];
    }
    const double scaleY = f.vf < 1.0 ? skx : 1.0;  // liquid present: y from x
    const double scaleX = f.vf >= 1.0 ? syk : 1.0;  // all vapour: x from y
    if (f.vf > 0.0 && f.vf < 1.0) {
      EXPECT_NEAR(skx, 1.0, 1e-8);
      EXPECT_NEAR(syk, 1.0, 1e-8);
    }
    for (std::size_t i = 0; i < c.z.size(); ++i) {
      if (f.vf < 1.0)
        EXPECT_NEAR(f.y[i] * scaleY, k[i] * f.x[i], 1e-8 * std::max(1.0, k[i])) << "component " << i;
      else
        EXPECT_NEAR(f.x[i] * scaleX, f.y[i] / k[i], 1e-8 * std::max(1.0, 1.0 / k[i])) << "component " << i;
    }
  }
}

// Free water: decanted water leaves the organic liquid and the balances close
// over the vapour and both liquids.
TEST(EquilibriumFlash, FreeWaterBalances) {
  const std::vector<std::string> comps = {"WATER", "N-HEXANE", "METHANE"};
  const std::vector<double> z = {0.5, 0.4, 0.1};
  const auto o = Call("QXProc_PFLASH3", comps, {S(40.0), S(2.0), Z(z), Txt("DECANT")});
  ASSERT_EQ(o.size(), 3 * 3 + 5u);
  const double vf = o[9], lf2 = o[10];
  EXPECT_GT(lf2, 0.3);
  EXPECT_NEAR(o[6], 1.0, 1e-12);  // the free water is pure water
  EXPECT_NEAR(o[3], 0.0, 1e-12);  // and the organic liquid holds none
  const double lf1 = 1.0 - vf - lf2;
  for (std::size_t i = 0; i < z.size(); ++i)
    EXPECT_NEAR(vf * o[i] + lf1 * o[3 + i] + lf2 * o[6 + i], z[i], 1e-8) << "component " << i;
  // Without water in the list the free-water flash cannot run.
  int r = 0;
  Call("QXProc_PFLASH3", {"BENZENE", "TOLUENE"}, {S(40.0), S(2.0), Z({0.5, 0.5}), Txt("DECANT")}, &r);
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  // Blank key-component names are passed over.
  Call("QXProc_PFLASH3KC", comps, {S(40.0), S(2.0), Z(z), Txt("FULL"), Txt("Key components"), Z({0.0})}, &r);
  EXPECT_EQ(r, 0);
}

// Every state from -214 C to 1995 C and 1e-5 to 500 bar, for compositions
// that sum to one, answers finite numbers.
TEST(EquilibriumFlash, AnswersAcrossTheRange) {
  const std::vector<std::string> comps = {"WATER", "METHANE", "N-DECANE"};
  const std::vector<std::vector<double>> zs = {{1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.2, 0.5, 0.3}, {1e-12, 1.0 - 2e-12, 1e-12}};
  for (double t : {-214.0, -100.0, 25.0, 300.0, 1000.0, 1995.0})
    for (double p : {1e-5, 0.1, 1.01325, 50.0, 500.0})
      for (const auto& z : zs) {
        SCOPED_TRACE(std::to_string(t) + " C " + std::to_string(p) + " bar");
        int r = 0;
        const auto o = Call("QXProc_PFLASH", comps, {S(t), S(p), Z(z)}, &r);
        ASSERT_EQ(r, 0);
        for (double v : o) EXPECT_TRUE(std::isfinite(v));
        const auto o3 = Call("QXProc_PFLASH3", comps, {S(t), S(p), Z(z), Txt("DECANT")}, &r);
        ASSERT_EQ(r, 0);
        for (double v : o3) EXPECT_TRUE(std::isfinite(v));
        const auto kc = Call("QXProc_PFLASH3KC", comps, {S(t), S(p), Z(z), Txt("FULL"), Txt("Density"), Z({0.0})}, &r);
        ASSERT_EQ(r, 0);
        for (double v : kc) EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(kc[3 * 3 + 1], 0.0);  // one liquid: no second-liquid fraction
      }
}

// Inputs a flash refuses, each with a failure and a reason.
TEST(EquilibriumFlash, RefusesBadInput) {
  struct Case {
    const char* what;
    std::vector<std::string> comps;
    std::vector<In> args;
  };
  const Case cases[] = {
      {"negative fraction", kBT, {S(25.0), S(1.0), Z({1.2, -0.2})}},
      {"fractions not summing to one", kBT, {S(25.0), S(1.0), Z({0.5, 0.2})}},
      {"zero pressure", kBT, {S(25.0), S(0.0), Z({0.5, 0.5})}},
      {"negative pressure", kBT, {S(25.0), S(-1.0), Z({0.5, 0.5})}},
      {"below absolute zero", kBT, {S(-300.0), S(1.0), Z({0.5, 0.5})}},
      {"not a number", kBT, {S(NAN), S(1.0), Z({0.5, 0.5})}},
      {"unknown component", {"BENZENE", "UNOBTAINIUM"}, {S(25.0), S(1.0), Z({0.5, 0.5})}},
      {"composition of the wrong length", kBT, {S(25.0), S(1.0), Z({0.3, 0.3, 0.4})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bound b("QXProc_PFLASH", c.comps, c.args);
    ASSERT_NE(b.proc, nullptr);
    std::vector<double> out;
    testing::internal::CaptureStdout();
    const int r = b.Evaluate(out);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, zvt::kProcRoutineFailed);
    EXPECT_FALSE(said.empty());
  }
  int r = 0;
  Call("QXProc_PFLASHPV", kBT, {S(1.0), S(1.5), Z({0.5, 0.5})}, &r);  // vapour fraction above one
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
}

// y = K x residuals: zero at equilibrium, and the key components of a
// key-component flash must be in the list.
TEST(EquilibriumFlash, EquilibriumResidualsAndKeyComponents) {
  // Benzene-toluene at its 50/50 bubble point: the incipient vapour is in equilibrium.
  const auto b = Call("QXProc_PFLASHPV", kBT, {S(1.01325), S(0.0), Z({0.5, 0.5})});
  ASSERT_EQ(b.size(), 7u);  // T, y[2], x[2], HV, HL
  auto resid = [&](std::vector<double> eff, double lock) {
    return Call("QXProc_PYKXP", kBT,
                {Z({b[1], b[2]}), Z({b[3], b[4]}), Z(eff), S(lock), S(b[0]), S(1.01325), S(0.0), Z({}), S(0.0),
                 Txt("Vapor-Liquid")});
  };
  const auto r = resid({1.0, 1.0}, 0.0);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0], 0.0, 1e-8);
  EXPECT_NEAR(r[1], 0.0, 1e-8);
  const auto half = resid({0.5, 1.0}, 0.0);  // half efficiency: y - 0.5 K x = y / 2
  ASSERT_EQ(half.size(), 2u);
  EXPECT_NEAR(half[0], 0.5 * b[1], 1e-8);
  int rc = 0;
  const std::vector<std::string> comps = {"WATER", "N-HEXANE"};
  Call("QXProc_PFLASH3KC", comps, {S(40.0), S(2.0), Z({0.5, 0.5}), Txt("FULL"), Txt("Key components"), Z({0.0})}, &rc);
  EXPECT_EQ(rc, 0);
  // A key component named outside the list is refused (its text in the bound element).
  FakeHost host;
  FakeList list{comps};
  FakeVar t, p, z[2], key, out[11];
  t.value = 40.0;
  p.value = 2.0;
  z[0].value = z[1].value = 0.5;
  key.text = "BENZENE";
  key.solver = false;
  std::vector<FakeVar*> y = {&out[0], &out[1]}, x1 = {&out[2], &out[3]}, x2 = {&out[4], &out[5]};
  auto* kc = Register<QXProc_PFLASH3KC>(host,
                                        {V(t), V(p), A({2}, {&z[0], &z[1]}), T("FULL"), T("Key components"),
                                         A({1}, {&key}), A({2}, y), A({2}, x1), A({2}, x2), V(out[6]), V(out[7]),
                                         V(out[8]), V(out[9]), V(out[10])},
                                        CL(list), &rc);
  ASSERT_NE(kc, nullptr);
  double res[11];
  int index = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(kc->Residuals(res, index), zvt::kProcRoutineFailed);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("BENZENE"), std::string::npos);
  key.text = "n-hexane";
  index = 0;
  EXPECT_EQ(kc->Residuals(res, index), 0);
}

}  // namespace

#endif
