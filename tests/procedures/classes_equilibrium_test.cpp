// The equilibrium family in the table of cases: component properties,
// K-values, transport properties and two- and three-phase flashes, each class
// bound by its row and called once. Ranges are physical values of water,
// ethanol and nitrogen, or failures where the ideal property model has no
// honest answer.
#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

const std::vector<std::string> kN2 = {"NITROGEN"};
const std::vector<In> liq25 = {S(25.0), S(1.01325), Z({0.5, 0.5})};
const std::vector<In> water25 = {S(25.0), S(1.01325), Z({1.0, 0.0})};
const std::vector<In> water100 = {S(100.0), S(1.01325), Z({1.0, 0.0})};
const std::vector<In> n2 = {S(25.0), S(1.01325), Z({1.0})};
const std::vector<In> polyWater25 = {S(25.0), S(1.01325), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)};
const std::vector<In> kv100 = {S(100.0), S(1.01325), Z({1.0, 0.0}), Z({1.0, 0.0})};
const std::vector<In> kvPoly100 = {S(100.0), S(1.01325), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0), Z({1.0, 0.0})};
// Water at 1 atm: a molar enthalpy between the saturated liquid and vapour (GJ/kmol).
constexpr double kWaterBoiling = -0.26;

const RegisterCases kEquilibriumCases = {
    // Molar weights, kg/kmol; polymer segments the model does not have.
    {"QXProc_PMOLWEIGHTS", {}, 46.0, 46.1, false, 1},
    {"QXProc_PMOLWEIGHTS_SEG", {}, 0, 0, true},
    // Mass densities, kg/m3 (vapour: ideal gas of M = 32.04 at 150 C).
    {"QXProc_PDENS_MASS_LIQ", water25, 990, 1005},
    {"QXProc_PDENS_MASS_VAP", {S(150.0), S(1.01325), Z({0.5, 0.5})}, 0.918, 0.928},
    {"QXProc_PDENS_MASS_SOL", liq25, 0, 0, true},
    {"QXProc_PDENS_MASS_NCSOLID", {S(25.0), S(1.01325), Z({1.0}), Z2(0, 4), Z2(0, 7), Z2(0, 3), Z2(0, 20)}, 0, 0, true},
    {"QXProc_PDENS_MOL_SOL", liq25, 0, 0, true},
    {"QXProc_PDENS_MOL_CISOL", liq25, 0, 0, true},
    // Critical properties of the 50/50 mixture (Kay's rule), C and bar.
    {"QXProc_PCRIT_TEMP", {Z({0.5, 0.5}), S(0.0)}, 303, 312},
    {"QXProc_PCRIT_PRESS", {Z({0.5, 0.5}), S(0.0)}, 136, 145},
    // Vapour pressures, bar.
    {"QXProc_PVAP_PRESSURE", {S(100.0), Z({1.0, 0.0})}, 1.0, 1.03},
    {"QXProc_PVAP_PRESSURE3", {S(100.0), Z({0.5, 0.5})}, 3.2, 3.4},
    {"QXProc_PVAP_PRESSUREW", {S(100.0), Z({0.5, 0.5})}, 1.0, 1.03},
    {"QXProc_PVAP_PRESSURES", {S(100.0)}, 1.0, 1.03},
    // Component parameters: critical temperature of water, C.
    {"QXProc_PPARAM", {Txt("TC"), S(1.0)}, 373, 375},
    {"QXProc_PPARAM", {Txt("UNIQUAC-R"), S(1.0)}, 0, 0, true},
    // Property sets at (T, P); true components (liquid water fraction).
    {"QXProc_PPROPZTP", {Txt("PL"), Z({0.5, 0.5}), S(100.0), S(1.0)}, 1.0, 1.03},
    {"QXProc_PPROPZTP", {Txt("D86T"), Z({0.5, 0.5}), S(100.0), S(1.0)}, 0, 0, true},
    {"QXProc_PTRUECMP2", liq25, 0.499, 0.501, false, 2},
    {"QXProc_PTRUECOMP", liq25, 0.499, 0.501},
    // K-values of water at its normal boiling point.
    {"QXProc_PKVALUES", kv100, 0.98, 1.02},
    {"QXProc_PKVALUESP_MOL", kvPoly100, 0.98, 1.02},
    {"QXProc_PKVALUES_WAT", kv100, 0.98, 1.02, false, 1},
    {"QXProc_PKVALUESP_WAT", kvPoly100, 0.98, 1.02},
    {"QXProc_PKLWVALUES", liq25, 1.0, 1.0},
    {"QXProc_PKLWVALUESP", {S(25.0), S(1.01325), Z({0.5, 0.5}), S(0.0), Z({}), S(0.0)}, 1.0, 1.0},
    {"QXProc_PKLWVALUES", n2, 0, 0, true, 0, kN2},  // no water in the list
    // Viscosities, cP; surface tension, N/m.
    {"QXProc_PVISC_LIQ", water25, 0.85, 0.93},
    {"QXProc_PVISC_VAP", n2, 0.0170, 0.0186, false, 0, kN2},
    {"QXProc_PSURF_TENSY", {S(25.0), S(1.01325), Z({1.0, 0.0}), Z({1.0, 0.0})}, 0.069, 0.075},
    // Electrolyte residuals need electrolyte chemistry.
    {"QXProc_PEQRESID", {S(25.0), S(1.0), Z({0.5, 0.5}), Z({0.0, 0.0}), Z({1.0, -1.0})}, 0, 0, true},
    {"QXProc_PSALTRESID", {S(25.0), S(1.0), Z({0.5, 0.5}), Z({0.0, 0.0}), Z({1.0, -1.0}), S(0.0)}, 0, 0, true},
    // Liquid-liquid K-values of an ideal solution; log ratios need polymer data.
    {"QXProc_PKLLVALUES", {S(25.0), S(1.0), Z({0.5, 0.5}), Z({0.5, 0.5})}, 1.0, 1.0},
    {"QXProc_PKLLVALUESP_MOL", {S(25.0), S(1.0), Z({0.5, 0.5}), S(0.0), Z({}), S(0.0), Z({0.5, 0.5})}, 1.0, 1.0},
    {"QXProc_PLOG_RATIO_LIQ", polyWater25, 0, 0, true},
    {"QXProc_PLOG_RATIO_VAP", polyWater25, 0, 0, true},
    // Activity coefficients (the component types are blank here: refused).
    {"QXProc_PACT_COEFF_LIQ", liq25, 1.0, 1.0},
    {"QXProc_PACT_COEFF_LIQ_UNSYMMETRIC", {S(25.0), S(1.0), Z({0.5, 0.5}), Z({0.0, 0.0})}, 0, 0, true},
    {"QXProc_PACT_COEFF_LIQ_INIT", {Z({1.0, 1.0}), S(25.0), S(1.0), Z({0.5, 0.5}), Z({0.0, 0.0})}, 0, 0, true},
    // Fugacity coefficients: the liquid's Psat/P, the ideal gas's 1.
    {"QXProc_PFUGA_LIQ", water100, 0.98, 1.02},
    {"QXProc_PFUGA_VAP", water100, 1.0, 1.0},
    {"QXProc_PFUGA_MOL_LIQP", polyWater25, 0.030, 0.033},
    {"QXProc_PFUGA_MOL_VAPP", polyWater25, 1.0, 1.0},
    {"QXProc_PFUGA_SOL", liq25, 0, 0, true},
    // Thermal conductivities, W/m/K; polymer liquid viscosity, cP.
    {"QXProc_PVISC_MOL_LIQP", polyWater25, 0.85, 0.93},
    {"QXProc_PCOND_LIQP", polyWater25, 0.55, 0.66},
    {"QXProc_PCOND_LIQ", water25, 0.55, 0.66},
    {"QXProc_PCOND_VAP", n2, 0.024, 0.028, false, 0, kN2},
    // Surface tension, N/m; diffusivities, cm2/s.
    {"QXProc_PSURF_TENS", water25, 0.069, 0.075},
    {"QXProc_PDIFFUS_LIQ", liq25, 1e-6, 1e-4},
    {"QXProc_PDIFFUS_VAP", n2, 0.15, 0.25, false, 0, kN2},
    // Two-phase flashes: liquid water at 25 C, boiling water at 1 atm.
    {"QXProc_PFLASH", liq25, 0.499, 0.501, false, 2},
    {"QXProc_PFLASHPH", {S(1.01325), S(kWaterBoiling), Z({1.0, 0.0})}, 99.5, 100.5},
    {"QXProc_PFLASHPV", {S(1.01325), S(0.0), Z({1.0, 0.0})}, 99.5, 100.5},
    {"QXProc_PFLASHTV", {S(100.0), S(0.0), Z({1.0, 0.0})}, 1.0, 1.03},
    {"QXProc_PFLASHP_MOL", {S(25.0), S(1.01325), Z({0.5, 0.5}), S(0.0), Z({}), S(0.0)}, 0.499, 0.501, false, 2},
    {"QXProc_PFLASHPHP", {S(1.01325), S(kWaterBoiling), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)}, 99.5, 100.5},
    {"QXProc_PFLASHPVP", {S(1.01325), S(0.0), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)}, 99.5, 100.5},
    {"QXProc_PFLASHTVP", {S(100.0), S(0.0), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)}, 1.0, 1.03},
    {"QXProc_PYKXP",
     {Z({1.0, 0.0}), Z({1.0, 0.0}), Z({1.0, 1.0}), S(0.0), S(100.0), S(1.01325), S(0.0), Z({}), S(0.0),
      Txt("Vapor-Liquid")},
     -0.02, 0.02},
    // Three-phase flashes: free water decanted from ethanol at 25 C (second-liquid
    // fraction, output 7); boiling water; an ideal solution keeps one liquid.
    {"QXProc_PFLASH3", {S(25.0), S(1.01325), Z({0.5, 0.5}), Txt("DECANT")}, 0.49, 0.51, false, 7},
    {"QXProc_PFLASH3", {S(25.0), S(1.01325), Z({0.5, 0.5}), Txt("RIGOROUS")}, 0, 0, true},
    {"QXProc_PFLASH3PH", {S(1.01325), S(kWaterBoiling), Z({1.0, 0.0}), Txt("FULL")}, 99.5, 100.5},
    {"QXProc_PFLASH3PV", {S(1.01325), S(0.0), Z({0.5, 0.5}), Txt("FULL")}, 0.0, 0.0, false, 7},
    {"QXProc_PFLASH3TV", {S(100.0), S(0.0), Z({1.0, 0.0}), Txt("DECANT")}, 1.0, 1.03},
    {"QXProc_PFLASH3P_MOL", {S(25.0), S(1.01325), Z({0.5, 0.5}), S(0.0), Z({}), S(0.0)}, 0.0, 0.0, false, 7},
    {"QXProc_PFLASH3PHP", {S(1.01325), S(kWaterBoiling), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)}, 99.5, 100.5},
    {"QXProc_PFLASH3PVP", {S(1.01325), S(0.0), Z({0.5, 0.5}), S(0.0), Z({}), S(0.0)}, 0.0, 0.0, false, 7},
    {"QXProc_PFLASH3TVP", {S(100.0), S(0.0), Z({1.0, 0.0}), S(0.0), Z({}), S(0.0)}, 1.0, 1.03},
    {"QXProc_PFLASH3KC", {S(25.0), S(1.01325), Z({0.5, 0.5}), Txt("FULL"), Txt("Density"), Z({0.0})}, 0.0, 0.0, false, 7},
    {"QXProc_PFLASH3KC", {S(25.0), S(1.01325), Z({0.5, 0.5}), Txt("FULL"), Txt("Volume"), Z({0.0})}, 0, 0, true},
    {"QXProc_PFLASH3PHKC", {S(1.01325), S(kWaterBoiling), Z({1.0, 0.0}), Txt("FULL"), Txt("Key components"), Z({0.0})},
     99.5, 100.5},
    {"QXProc_PFLASH3PVKC", {S(1.01325), S(0.0), Z({1.0, 0.0}), Txt("DECANT"), Txt("Density"), Z({0.0})}, 99.5, 100.5},
    {"QXProc_PFLASH3TVKC", {S(100.0), S(0.0), Z({1.0, 0.0}), Txt("FULL"), Txt("Density"), Z({0.0})}, 1.0, 1.03},
};

// The classes whose output has several dimensions (each dimension over the
// component list): binary diffusivities of nitrogen in nitrogen and oxygen,
// cm2/s; ideal-gas heat-capacity coefficients of four components (water's
// first, J/mol/K); binary parameters the ideal model does not have.
const std::vector<std::string> kAir = {"NITROGEN", "OXYGEN"};
const std::vector<std::string> kFour = {"WATER", "ETHANOL", "METHANOL", "ACETONE"};
const RegisterCases kEquilibriumTableCases = {
    {"QXProc_PDIFFUS_BIN_VAP", {S(25.0), S(1.01325), Z({0.79, 0.21})}, 0.15, 0.25, false, 1, kAir},
    {"QXProc_PDIFFUS_BIN_LIQ", liq25, 1e-6, 1e-4},
    {"QXProc_PPARAMT", {Txt("CPIG"), S(1.0)}, 32.2, 32.3, false, 0, kFour},
    {"QXProc_PPARAMBIN", {Txt("NRTL"), S(1.0)}, 0, 0, true},
    {"QXProc_PPARAMBINT", {Txt("NRTL"), S(1.0)}, 0, 0, true},
};

}  // namespace

#endif
