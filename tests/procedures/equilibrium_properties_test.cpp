// Component, transport and equilibrium properties through their procedure
// classes: published values, routine derivatives against differences, and
// the classes with text inputs, integer inputs and written-back inputs.
#include <cmath>
#include <string>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

double First(const char* cls, const std::vector<std::string>& comps, const std::vector<In>& args) {
  Bound b(cls, comps, args);
  std::vector<double> out;
  testing::internal::CaptureStdout();
  const int r = b.proc ? b.Evaluate(out) : -1;
  testing::internal::GetCapturedStdout();
  if (r != 0 || out.empty()) return NAN;
  return out[0];
}

// Liquid water at 25 C: 0.890 cP; nitrogen gas at 25 C: 17.8 micro-Pa s.
TEST(EquilibriumProperties, PublishedViscosities) {
  EXPECT_NEAR(First("QXProc_PVISC_LIQ", {"WATER"}, {S(25.0), S(1.01325), Z({1.0})}), 0.890, 0.03);
  EXPECT_NEAR(First("QXProc_PVISC_VAP", {"NITROGEN"}, {S(25.0), S(1.01325), Z({1.0})}), 0.0178, 0.0005);
  // The polymer form of the liquid viscosity answers the same liquid.
  EXPECT_NEAR(First("QXProc_PVISC_MOL_LIQP", {"WATER"}, {S(25.0), S(1.01325), Z({1.0}), S(0.0), Z({}), S(0.0)}),
              First("QXProc_PVISC_LIQ", {"WATER"}, {S(25.0), S(1.01325), Z({1.0})}), 1e-12);
}

// Routine derivatives (sign turned for the procedure equation) against
// central differences of the routine's own outputs, every output element.
TEST(EquilibriumProperties, RoutineDerivativesMatchDifferences) {
  struct Case {
    const char* cls;
    std::vector<In> args;
    std::vector<std::string> comps = kWE;
  };
  const std::vector<In> liq = {S(60.0), S(2.0), Z({0.3, 0.7})};
  const std::vector<In> vap = {S(160.0), S(2.0), Z({0.3, 0.7})};
  const Case cases[] = {
      {"QXProc_PDENS_MASS_LIQ", liq},
      {"QXProc_PDENS_MASS_VAP", vap},
      {"QXProc_PKVALUES", {S(80.0), S(1.5), Z({0.3, 0.7}), Z({0.6, 0.4})}},
      {"QXProc_PKVALUES", {S(-20.0), S(0.2), Z({0.2, 0.3, 0.5}), Z({0.5, 0.3, 0.2})}, {"BENZENE", "TOLUENE", "METHANE"}},
      {"QXProc_PVISC_LIQ", liq},
      {"QXProc_PVISC_VAP", vap},
      {"QXProc_PKLLVALUES", {S(40.0), S(1.0), Z({0.3, 0.7}), Z({0.6, 0.4})}},
      {"QXProc_PFUGA_LIQ", liq},
      {"QXProc_PFUGA_VAP", vap},
      {"QXProc_PCOND_LIQ", liq},
      {"QXProc_PCOND_VAP", vap},
      {"QXProc_PSURF_TENS", liq},
      {"QXProc_PDIFFUS_LIQ", liq},
      {"QXProc_PDIFFUS_VAP", vap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    const qxproc::ProcedureClassInfo* info = qxproc::FindProcedureClass(c.cls);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->options & qxproc::QXD);
    Bound b(c.cls, c.comps, c.args);
    ASSERT_NE(b.proc, nullptr);
    const std::size_t nIn = b.inputs.size(), nOut = b.outputs.size();
    std::vector<double> jac(nOut * (nIn + 1));
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    for (std::size_t k = 0; k < nIn; ++k) {
      const double x = b.inputs[k]->value;
      const double h = 1e-5 * std::max(1.0, std::fabs(x));
      std::vector<double> up, down;
      ASSERT_NO_FATAL_FAILURE(b.Perturbed(k, h, up, down));
      for (std::size_t r = 0; r < nOut; ++r) {
        EXPECT_DOUBLE_EQ(jac[r * (nIn + 1)], 1.0);
        const double fd = -(up[r] - down[r]) / (2 * h);
        const double scale = std::max({1e-12, std::fabs(fd), std::fabs(up[r]) * 1e-3});
        EXPECT_NEAR(jac[r * (nIn + 1) + 1 + k], fd, 1e-5 * scale) << "output " << r << " input " << k;
      }
    }
  }
}

// Ideal solution and ideal gas: K = Psat/P, activity coefficients of one,
// fugacity coefficients Psat/P (liquid) and one (vapour).
TEST(EquilibriumProperties, IdealEquilibriumCoefficients) {
  const std::vector<In> at = {S(80.0), S(0.5), Z({0.4, 0.6})};
  Bound psat("QXProc_PVAP_PRESSURES", kWE, {S(80.0)});
  std::vector<double> p;
  ASSERT_EQ(psat.Evaluate(p), 0);
  EXPECT_NEAR(p[0], 0.4739, 0.005);  // water at 80 C, bar
  Bound k("QXProc_PKVALUES", kWE, {S(80.0), S(0.5), Z({0.4, 0.6}), Z({0.5, 0.5})});
  Bound phil("QXProc_PFUGA_LIQ", kWE, at);
  Bound gam("QXProc_PACT_COEFF_LIQ", kWE, at);
  std::vector<double> kv, fl, g;
  ASSERT_EQ(k.Evaluate(kv), 0);
  ASSERT_EQ(phil.Evaluate(fl), 0);
  ASSERT_EQ(gam.Evaluate(g), 0);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(kv[i], p[i] / 0.5, 1e-12);
    EXPECT_NEAR(fl[i], p[i] / 0.5, 1e-12);
    EXPECT_EQ(g[i], 1.0);
  }
  // The bubble pressure of the liquid is the fraction-weighted vapour pressure.
  EXPECT_NEAR(First("QXProc_PVAP_PRESSURE", kWE, {S(80.0), Z({0.4, 0.6})}), 0.4 * p[0] + 0.6 * p[1], 1e-8);
  // With free water, water exerts its whole vapour pressure beside the organics.
  EXPECT_NEAR(First("QXProc_PVAP_PRESSURE3", kWE, {S(80.0), Z({0.4, 0.6})}), p[0] + p[1], 1e-6);
  EXPECT_NEAR(First("QXProc_PVAP_PRESSUREW", kWE, {S(80.0), Z({0.4, 0.6})}), p[0], 1e-12);
}

// Component parameters and critical properties: a constant text and an integer.
TEST(EquilibriumProperties, ParametersAndCriticalProperties) {
  FakeHost host;
  FakeList list{{"WATER", "ETHANOL"}};
  FakeVar out[2];
  int rc = 0;
  auto* pp = Register<QXProc_PPARAM>(host, {T("PC"), I(1), A({2}, {&out[0], &out[1]})}, CL(list), &rc);
  ASSERT_NE(pp, nullptr);
  double res[2];
  int index = 0;
  ASSERT_EQ(pp->Residuals(res, index), 0);
  EXPECT_NEAR(-res[0], 220.6, 0.5);  // bar
  EXPECT_NEAR(-res[1], 61.4, 0.5);
  auto* bad = Register<QXProc_PPARAM>(host, {T("PC"), I(7), A({2}, {&out[0], &out[1]})}, CL(list), &rc);
  ASSERT_NE(bad, nullptr);
  index = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(bad->Residuals(res, index), zvt::kProcRoutineFailed);  // no data set 7
  EXPECT_NE(testing::internal::GetCapturedStdout().find("data set"), std::string::npos);

  // Critical temperature of a component by its number, and of the mixture.
  FakeVar x[2], which, tc;
  x[0].value = 0.25;
  x[1].value = 0.75;
  for (int k : {1, 2, 0}) {
    which.integer = k;
    auto* crit = Register<QXProc_PCRIT_TEMP>(host, {A({2}, {&x[0], &x[1]}), V(which), V(tc)}, CL(list), &rc);
    ASSERT_NE(crit, nullptr);
    double r = 0;
    index = 0;
    ASSERT_EQ(crit->Residuals(&r, index), 0);
    const double expect = k == 1 ? 373.95 : k == 2 ? 240.85 : 0.25 * 373.95 + 0.75 * 240.85;
    EXPECT_NEAR(-r, expect, 1.0) << k;
  }
  which.integer = 3;
  auto* crit = Register<QXProc_PCRIT_PRESS>(host, {A({2}, {&x[0], &x[1]}), V(which), V(tc)}, CL(list), &rc);
  ASSERT_NE(crit, nullptr);
  double r = 0;
  index = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(crit->Residuals(&r, index), zvt::kProcRoutineFailed);
  testing::internal::GetCapturedStdout();
}

// Activity coefficients with component types: an ideal solution has one in
// the unsymmetric convention too; ions need electrolyte chemistry. The
// initialising form writes its estimates back into the bound variables.
TEST(EquilibriumProperties, UnsymmetricActivityCoefficients) {
  FakeHost host;
  FakeList list{{"WATER", "ETHANOL"}};
  FakeVar t, p, x[2], types[2], g[2];
  t.value = 25.0;
  p.value = 1.0;
  x[0].value = 0.4;
  x[1].value = 0.6;
  types[0].text = "VLE";
  types[1].text = "dis";
  for (FakeVar& v : types) v.solver = false;
  int rc = 0;
  auto* un = Register<QXProc_PACT_COEFF_LIQ_UNSYMMETRIC>(
      host, {V(t), V(p), A({2}, {&x[0], &x[1]}), A({2}, {&types[0], &types[1]}), A({2}, {&g[0], &g[1]})}, CL(list),
      &rc);
  ASSERT_NE(un, nullptr);
  double res[2];
  int index = 0;
  ASSERT_EQ(un->Residuals(res, index), 0);
  EXPECT_EQ(-res[0], 1.0);
  EXPECT_EQ(-res[1], 1.0);

  types[1].text = "Ion";
  index = 0;
  testing::internal::CaptureStdout();
  EXPECT_EQ(un->Residuals(res, index), zvt::kProcRoutineFailed);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("electrolyte"), std::string::npos);
  types[1].text = "Dis";

  FakeVar est[2], change;
  est[0].value = 0.7;
  est[1].value = 1.0;
  auto* init = Register<QXProc_PACT_COEFF_LIQ_INIT>(
      host, {A({2}, {&est[0], &est[1]}), V(t), V(p), A({2}, {&x[0], &x[1]}), A({2}, {&types[0], &types[1]}), V(change)},
      CL(list), &rc);
  ASSERT_NE(init, nullptr);
  double r = 0;
  index = 0;
  ASSERT_EQ(init->Residuals(&r, index), 0);
  EXPECT_NEAR(-r, 0.3, 1e-12);       // the largest change made
  EXPECT_EQ(est[0].value, 1.0);       // written back
  EXPECT_EQ(est[0].sets, 1);
  EXPECT_EQ(est[1].sets, 0);          // unchanged, not written
}

// Liquid-free-water and water K-values need water; an ideal solution's
// liquid-liquid K-value is one and its water K-values are Psat/P.
TEST(EquilibriumProperties, WaterKValues) {
  const double psat = First("QXProc_PVAP_PRESSUREW", kWE, {S(60.0), Z({0.5, 0.5})});
  Bound kw("QXProc_PKVALUES_WAT", kWE, {S(60.0), S(0.5), Z({0.0, 1.0}), Z({0.5, 0.5})});
  std::vector<double> o;
  ASSERT_EQ(kw.Evaluate(o), 0);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_NEAR(o[0], psat / 0.5, 1e-12);
  EXPECT_NEAR(o[1], psat / 0.5, 1e-12);
  EXPECT_EQ(First("QXProc_PKLWVALUES", kWE, {S(60.0), S(0.5), Z({0.1, 0.9})}), 1.0);
  EXPECT_TRUE(std::isnan(First("QXProc_PKVALUES_WAT", {"BENZENE"}, {S(60.0), S(0.5), Z({1.0}), Z({1.0})})));
}

}  // namespace

#endif
