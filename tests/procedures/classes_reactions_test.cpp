// The reaction procedure classes: user kinetics and the plug-flow user
// routines (with and without a user library), component enthalpies, power
// terms, equilibrium constants, and the classes the ideal property model
// cannot serve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

// Inputs of the class's shape: texts "R1", scalars 1, arrays of 0.5 with two
// entries in every dimension.
std::vector<In> Shaped(const char* cls) {
  const qxproc::ProcedureClassInfo* info = qxproc::FindProcedureClass(cls);
  std::vector<In> args;
  if (!info) return args;
  for (int k = 0; k < info->nIn; ++k) {
    const int nd = info->nDims[k];
    if (nd == 0) {
      args.push_back(info->iTypes[k] == 5 ? Txt("R1") : S(1.0));
      continue;
    }
    std::vector<int> dims(static_cast<std::size_t>(nd), 2);
    std::size_t n = 1;
    for (int d : dims) n *= static_cast<std::size_t>(d);
    args.push_back(In{In::Array, std::vector<double>(n, 0.5), dims, nullptr});
  }
  return args;
}

const RegisterCases kReactionCases = {
    // User kinetics and plug-flow user routines: no user library is set.
    {"QXProc_PRKUSR", Shaped("QXProc_PRKUSR"), 0, 0, true},
    {"QXProc_PRPUSR", Shaped("QXProc_PRPUSR"), 0, 0, true},
    {"QXProc_PZULKUSER", Shaped("QXProc_PZULKUSER"), 0, 0, true},
    {"QXProc_PRDKUSR", Shaped("QXProc_PRDKUSR"), 0, 0, true},
    {"QXProc_PRDKUS3", Shaped("QXProc_PRDKUS3"), 0, 0, true},
    {"QXProc_PRPQFLUX_USER", Shaped("QXProc_PRPQFLUX_USER"), 0, 0, true},
    {"QXProc_PRPDPDZ_USER", Shaped("QXProc_PRPDPDZ_USER"), 0, 0, true},
    {"QXProc_PRPHLD_USER", Shaped("QXProc_PRPHLD_USER"), 0, 0, true},
    // Liquid water at 25 C (selector 0), GJ/kmol; a square root as a power term.
    {"QXProc_PENTH_MOLAR", {S(25.0), S(1.01325), S(0.0)}, -0.2870, -0.2845},
    {"QXProc_PPOW", {S(4.0), S(0.5), S(1e-6)}, 2.0 - 1e-12, 2.0 + 1e-12},
    // Polymer reaction sets, electrolytes, the Gibbs reactor.
    {"QXProc_PREACTIONP_MOL", Shaped("QXProc_PREACTIONP_MOL"), 0, 0, true},
    {"QXProc_PREACTIONPIO_MOL", Shaped("QXProc_PREACTIONPIO_MOL"), 0, 0, true},
    {"QXProc_PREACTIONPZN_MOL", Shaped("QXProc_PREACTIONPZN_MOL"), 0, 0, true},
    // Water as an ideal gas at 25 C: its Gibbs energy of formation.
    {"QXProc_PGIBBS_MOL_IDLGAS", {S(25.0), Z({0.5, 0.5})}, -0.228573, -0.228571},
    {"QXProc_PKEQ_ELEC", Shaped("QXProc_PKEQ_ELEC"), 0, 0, true},
    {"QXProc_PVESTRA", Shaped("QXProc_PVESTRA"), 0, 0, true},
    {"QXProc_PKRXN_ELEC", Shaped("QXProc_PKRXN_ELEC"), 0, 0, true},
    {"QXProc_PKRXN_ELEC_INIT", Shaped("QXProc_PKRXN_ELEC_INIT"), 0, 0, true},
};

// What a failing evaluation says.
std::string Said(Bound& b, int& r) {
  std::vector<double> out;
  testing::internal::CaptureStdout();
  r = b.Evaluate(out);
  return testing::internal::GetCapturedStdout();
}

// The stirred-tank kinetics form with two reactions and a rate constant.
std::vector<In> StirredTank(const char* id) {
  return {Txt(id), S(2.0), S(1.0), S(80.0), S(2.0), Z({0.25, 0.75}), S(10.0),
          In{In::Array, {1.0, -1.0, 2.0, 0.5}, {2, 2}, nullptr},  // COEF(c, r), components fastest
          Z({}), Z({0.1}), S(0), S(0), S(0), Z({}), Z({}), S(0), S(0), S(1), S(0.0), S(0.0), S(1.0), S(0.0),
          S(1.0), S(0)};
}

class UserLibrarySetting : public testing::Test {
 protected:
  void TearDown() override {
    unsetenv("QX_USER_KINETICS_LIBRARY");
    unsetenv("QX_USER_PLUGFLOW_LIBRARY");
  }
};

TEST_F(UserLibrarySetting, WithoutAUsableLibraryTheRoutineSaysWhatIsMissing) {
  struct Case {
    const char* cls;
    const char* setting;  // null: unset
    const char* said;
  };
  const Case cases[] = {
      {"QXProc_PRKUSR", nullptr, "set QX_USER_KINETICS_LIBRARY"},
      {"QXProc_PRDKUS3", nullptr, "QXUSER_SPRDKUS3"},
      {"QXProc_PRPQFLUX_USER", nullptr, "set QX_USER_PLUGFLOW_LIBRARY"},
      {"QXProc_PRKUSR", "libQxTestUserKinetics.so", "must hold an absolute path"},
      {"QXProc_PRKUSR", "/tmp", "is not an existing regular file"},
      {"QXProc_PRKUSR", "/nonexistent/libnothing.so", "is not an existing regular file"},
      {"QXProc_PRKUSR", QX_BINARY_DIR "/CMakeCache.txt", "cannot be loaded"},  // not a shared library
      // A library that lacks the routine's entry.
      {"QXProc_PRPUSR", QX_TEST_USER_KINETICS, "has no entry point QXUSER_sprpusr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + (c.setting ? c.setting : "(unset)"));
    if (c.setting)
      setenv(std::string(c.cls).find("PRPQ") != std::string::npos ? "QX_USER_PLUGFLOW_LIBRARY"
                                                                    : "QX_USER_KINETICS_LIBRARY",
             c.setting, 1);
    else
      unsetenv("QX_USER_KINETICS_LIBRARY");
    Bound b(c.cls, kWE, Shaped(c.cls));
    ASSERT_NE(b.proc, nullptr);
    int r = 0;
    const std::string said = Said(b, r);
    EXPECT_EQ(r, zvt::kProcRoutineFailed);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

TEST_F(UserLibrarySetting, TheUserRoutineReceivesTheArgumentsAndReturnsTheRates) {
  setenv("QX_USER_KINETICS_LIBRARY", QX_TEST_USER_KINETICS, 1);
  Bound b("QXProc_PRKUSR", kWE, StirredTank("R1"));
  ASSERT_NE(b.proc, nullptr);
  std::vector<double> out;
  ASSERT_EQ(b.Evaluate(out), 0);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0], 0.1 * 2.0 * 0.25 * (1.0 + 2.0), 1e-14);
  EXPECT_NEAR(out[1], 0.1 * 2.0 * 0.75 * (-1.0 + 0.5), 1e-14);
  // A failure status of the user routine is the procedure's failure.
  Bound bad("QXProc_PRKUSR", kWE, StirredTank("R2"));
  ASSERT_NE(bad.proc, nullptr);
  int r = 0;
  const std::string said = Said(bad, r);
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  EXPECT_NE(said.find("status 5"), std::string::npos) << said;
}

TEST_F(UserLibrarySetting, ThePlugFlowHeatFluxComesFromItsOwnSetting) {
  std::vector<In> args = Shaped("QXProc_PRPQFLUX_USER");
  args[13] = S(80.0);       // process temperature at the point
  args[29] = S(20.0);       // coolant temperature at the point
  args[35] = Z({2.0});      // REALQ
  setenv("QX_USER_KINETICS_LIBRARY", QX_TEST_USER_KINETICS, 1);  // not this routine's setting
  Bound unset("QXProc_PRPQFLUX_USER", kWE, args);
  int r = 0;
  EXPECT_NE(Said(unset, r).find("QX_USER_PLUGFLOW_LIBRARY"), std::string::npos);
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  setenv("QX_USER_PLUGFLOW_LIBRARY", QX_TEST_USER_KINETICS, 1);
  Bound b("QXProc_PRPQFLUX_USER", kWE, args);
  std::vector<double> out;
  ASSERT_EQ(b.Evaluate(out), 0);
  EXPECT_EQ(out, std::vector<double>{2.0 * (20.0 - 80.0)});
}

// ln K of a gas reaction from the components' Gibbs energies, as the
// equilibrium-constant model forms it.
double LnK(double tC, const std::vector<double>& nu) {
  Bound b("QXProc_PGIBBS_MOL_IDLGAS", {"CARBON-MONOXIDE", "WATER", "CARBON-DIOXIDE", "HYDROGEN"},
          {S(tC), Z({0.25, 0.25, 0.25, 0.25})});
  std::vector<double> g;
  EXPECT_EQ(b.Evaluate(g), 0);
  double dg = 0.0;
  for (std::size_t i = 0; i < nu.size() && i < g.size(); ++i) dg += nu[i] * g[i];
  return -1e6 * dg / (8.31433 * (tC + 273.15));
}

TEST(EquilibriumConstants, WaterGasShiftFromGibbsEnergiesOfFormation) {
  const std::vector<double> shift = {-1.0, -1.0, 1.0, 1.0};  // CO + H2O = CO2 + H2
  // At 25 C: dG = -28.65 kJ/mol, K about 1.0e5.
  EXPECT_NEAR(LnK(25.0, shift), 28648.0 / (8.31433 * 298.15), 0.01);
  // The shift equilibrium turns near 1100 K (K about 1).
  EXPECT_NEAR(LnK(826.85, shift), 0.0, 0.3);
  // And falls with temperature (exothermic).
  EXPECT_GT(LnK(300.0, shift), LnK(600.0, shift));
}

TEST(ComponentEnthalpies, VapourLiesAboveTheLiquidByTheHeatOfVaporisation) {
  // The selector is an integer member: 0 the liquid, 1 the vapour.
  Bound liquid("QXProc_PENTH_MOLAR", kWE, {S(100.0), S(1.01325), S(0.0)});
  ASSERT_NE(liquid.proc, nullptr);
  std::vector<double> hl;
  ASSERT_EQ(liquid.Evaluate(hl), 0);
  liquid.inputs[2]->integer = 1;
  std::vector<double> hv;
  ASSERT_EQ(liquid.Evaluate(hv), 0);
  ASSERT_EQ(hv.size(), 2u);
  EXPECT_NEAR(hv[0] - hl[0], 0.0407, 0.002);  // water at its normal boiling point
  EXPECT_GT(hv[1], hl[1]);
  liquid.inputs[2]->integer = 2;
  int r = 0;
  const std::string said = Said(liquid, r);
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  EXPECT_NE(said.find("selector"), std::string::npos) << said;
}

// The power term and its derivatives (16-argument form) against central
// differences, above and below the threshold, where it follows its tangent.
TEST(PowerTerm, DerivativesMatchDifferences) {
  struct Case {
    double base, exponent, eps;
  };
  const Case cases[] = {{4.0, 0.5, 1e-3}, {0.3, 1.7, 1e-2}, {1e-4, 0.5, 1e-2}, {-0.01, 0.5, 1e-2}, {2.0, -1.0, 1e-3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    Bound b("QXProc_PPOW", kWE, {S(c.base), S(c.exponent), S(c.eps)});
    ASSERT_NE(b.proc, nullptr);
    std::vector<double> out;
    ASSERT_EQ(b.Evaluate(out), 0);
    if (c.base >= c.eps) {
      EXPECT_NEAR(out[0], std::pow(c.base, c.exponent), 1e-14);
    }
    std::vector<double> jac(4);
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    for (std::size_t k = 0; k < 3; ++k) {
      const double x = b.inputs[k]->value;
      const double h = 1e-7 * std::max(1e-3, std::fabs(x));
      std::vector<double> up, down;
      ASSERT_NO_FATAL_FAILURE(b.Perturbed(k, h, up, down));
      const double fd = -(up[0] - down[0]) / (2 * h);
      EXPECT_NEAR(jac[k + 1], fd, 1e-5 * std::max(1.0, std::fabs(fd))) << "input " << k;
    }
  }
  // A base that is not positive with no threshold has no real power.
  Bound b("QXProc_PPOW", kWE, {S(-1.0), S(0.5), S(0.0)});
  int r = 0;
  const std::string said = Said(b, r);
  EXPECT_EQ(r, zvt::kProcRoutineFailed);
  EXPECT_NE(said.find("EPSPOW"), std::string::npos) << said;
}

TEST(ReactionClasses, WhatTheIdealModelCannotComputeFailsWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"QXProc_PREACTIONP_MOL", "polymer"},  {"QXProc_PREACTIONPZN_MOL", "polymer"},
      {"QXProc_PKEQ_ELEC", "electrolyte"},   {"QXProc_PKRXN_ELEC_INIT", "electrolyte"},
      {"QXProc_PVESTRA", "Gibbs reactor"},
  };
  for (const auto& [cls, what] : cases) {
    SCOPED_TRACE(cls);
    Bound b(cls, kWE, Shaped(cls));
    ASSERT_NE(b.proc, nullptr);
    int r = 0;
    const std::string said = Said(b, r);
    EXPECT_EQ(r, zvt::kProcRoutineFailed);
    EXPECT_NE(said.find(what), std::string::npos) << said;
  }
}

}  // namespace

#endif
