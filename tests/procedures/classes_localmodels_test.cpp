// Cases of the class table for the remaining flashes, the local (fitted)
// property models, their parameter procedures, y = Kx and the phase factor.
// An evaluation class named with a data set that no parameter routine made
// fails with a reason; the fitted road is tested in localmodels_*_test.cpp.
#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

const std::vector<std::string> kWT = {"WATER", "TOLUENE"};
const std::vector<std::string> kBT = {"BENZENE", "TOLUENE"};
constexpr double kNoSet = 7.5;                    // names no data set
constexpr double kTwoPhaseH = -0.255740608;       // water/ethanol 50/50 at 85 C: vapour fraction near 0.5
constexpr double kThreePhaseH = -0.111664508874;  // water/toluene 50/50 at 75 C: vapour, organic liquid, free water

const std::vector<In> z = {Z({0.5, 0.5})};
const In X = Z({0.3, 0.7});
const In Y = Z({0.6, 0.4});

const RegisterCases kLocalModelCases = {
    // Flashes at temperature and enthalpy (pressure first), bubble and dew temperatures.
    {"QXProc_PFLASHTH", {S(85.0), S(kTwoPhaseH), Z({0.5, 0.5})}, 0.86, 0.88},
    {"QXProc_PFLASHTH", {S(85.0), S(-0.2), Z({0.5, 0.5})}, 0, 0, true},  // superheated vapour: no pressure
    {"QXProc_PFLASH3TH", {S(85.0), S(kTwoPhaseH), Z({0.5, 0.5}), Txt("FULL")}, 0.86, 0.88},
    {"QXProc_PFLASH3TH", {S(75.0), S(kThreePhaseH), Z({0.5, 0.5}), Txt("DECANT")}, 0.22, 0.24, false, 8, kWT},
    {"QXProc_PFLASH3TH", {S(85.0), S(kTwoPhaseH), Z({0.5, 0.5}), Txt("SOMETIMES")}, 0, 0, true},
    {"QXProc_PFLASH3THKC", {S(85.0), S(kTwoPhaseH), Z({0.5, 0.5}), Txt("FULL"), Txt("Density"), Z({0})}, 0.86, 0.88},
    {"QXProc_PFLASH3THKC",
     {S(85.0), S(kTwoPhaseH), Z({0.5, 0.5}), Txt("FULL"), Txt("Key components"), Z({0})},
     0,
     0,
     true},
    {"QXProc_PBUBT", {S(1.01325), Z({0.5, 0.5})}, 91.7, 92.7, false, 0, kBT},
    {"QXProc_PDEWT", {S(1.01325), Z({0.5, 0.5})}, 98.0, 99.0, false, 0, kBT},

    // Local evaluations without a fitted data set.
    {"QXProc_PDENS_MASS_LIQL", {S(25.0), S(kNoSet), S(1)}, 0, 0, true},
    {"QXProc_PENTH_MOL_LIQL", {S(25.0), Z({0.5, 0.5}), S(kNoSet), S(1)}, 0, 0, true},
    {"QXProc_PDENS_MOL_VAPL", {S(25.0), S(1.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PENTH_MOL_VAPL", {S(25.0), S(1.0), Z({0.5, 0.5}), S(kNoSet)}, 0, 0, true},
    {"QXProc_PMOLWEIGHTL", {Z({0.5, 0.5}), S(kNoSet)}, 0, 0, true},
    {"QXProc_PKVALUESL", {S(25.0), S(1.0), S(kNoSet), S(1)}, 0, 0, true},
    {"QXProc_PKVALUES_WATL", {S(25.0), S(1.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PKLWVALUEL", {S(25.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PDENS_MASS_WATL", {S(25.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PENTH_MOL_WATL", {S(25.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PENTR_MOL_LIQL", {S(25.0), Z({0.5, 0.5}), S(kNoSet)}, 0, 0, true},
    {"QXProc_PENTR_MOL_VAPL", {S(25.0), S(1.0), Z({0.5, 0.5}), S(kNoSet)}, 0, 0, true},
    {"QXProc_PENTR_MOL_WATL", {S(25.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PKLLVALUESL", {S(25.0), S(kNoSet)}, 0, 0, true},
    {"QXProc_PYKXL", {S(0.5), S(0.5), S(1), S(0), S(80), S(1), Txt("WATER"), S(kNoSet), S(1)}, 0, 0, true},
    {"QXProc_PYKX_MURPHREEL",
     {S(0.5), S(0.5), S(1), S(0), S(0.5), S(80), S(1), Txt("WATER"), S(kNoSet), S(1)},
     0,
     0,
     true},

    // y = Kx residuals: water at 80 C over 1.01325 bar has K = 0.4675, so 0.3 - 0.4675 * 0.5.
    {"QXProc_PYKX",
     {Z({0.3, 0.7}), Z({0.5, 0.5}), Z({1, 1}), S(0), S(80), S(1.01325), Txt("Vapor-Liquid")},
     0.06,
     0.07},
    {"QXProc_PYKX", {Z({0.3, 0.7}), Z({0.5, 0.5}), Z({1, 1}), S(0), S(80), S(1.01325), Txt("Liquid-Only")}, 0, 0, true},
    {"QXProc_PYKX_MURPHREE",
     {Z({0.3, 0.7}), Z({0.5, 0.5}), Z({1, 1}), S(0), Z({0.2, 0.8}), S(80), S(1.01325), Txt("Vapor-Liquid-Liquid")},
     0.06,
     0.07},
    {"QXProc_PYKX_WAT", {Z({0.3, 0.7}), Z({0.5, 0.5}), Z({1, 1}), S(80), S(1.01325)}, 0.06, 0.07},
    {"QXProc_PYKX_MURPHREE_WAT",
     {Z({0.3, 0.7}), Z({0.5, 0.5}), Z({1, 1}), Z({0.2, 0.8}), S(80), S(1.01325)},
     0.06,
     0.07},
    {"QXProc_PPHASEFAC", {S(0.4), S(0.0)}, 1.0 - 1e-12, 1.0 + 1e-12},

    // Parameter procedures: each answers the identifier of a data set it fitted.
    {"QXProc_PFLASH2_PAR",
     {S(80), S(1.01325), X, Y, S(0.5), Z({0.5, 1.3}), S(-0.28), S(-0.24), S(850), S(0.035), S(36), S(30), S(1)},
     1001,
     1e12},
    {"QXProc_PFLASH2W_PAR",
     {S(80), S(1.01325), X, Y, S(0.4), S(0.1), Z({0.5, 1.3}), S(0.47), S(-0.28), S(-0.28), S(-0.24), S(850), S(970),
      S(20), S(54), S(0.035), S(36), S(30)},
     1001,
     1e12},
    {"QXProc_PFLASH3KC_PAR",
     {S(80),         S(1.01325), X,        X,        Y,      S(0.3),         S(0.2), Z({0.5, 1.3}),
      Z({0.5, 1.3}), S(-0.28),   S(-0.28), S(-0.24), S(850), S(850),         S(20),  S(20),
      S(0.035),      S(36),      S(36),    S(30),    S(1),   Txt("Density"), Z({0})},
     1001,
     1e12},
    {"QXProc_PLIQUID_PAR", {S(25), S(1.01325), X}, 1001, 1e12},
    {"QXProc_PVAPOR_PAR", {S(150), S(1.01325), Y}, 1001, 1e12},
    {"QXProc_PLWE_PAR",
     {S(60), S(1.01325), X, S(0.7), S(0.3), S(1), S(-0.28), S(-0.28), S(850), S(980), S(20), S(54), S(36)},
     1001,
     1e12},
    {"QXProc_PLIQ_ENTR_PAR", {S(25), S(1.01325), X}, 1001, 1e12},
    {"QXProc_PVAP_ENTR_PAR", {S(150), S(1.01325), Y}, 1001, 1e12},
    {"QXProc_PWAT_ENTR_PAR", {S(25), S(1.01325)}, 1001, 1e12},
    {"QXProc_PLLEKC_PAR",
     {S(25), S(1.01325), X, X, S(0.5), S(0.5), Z({1, 1}), S(-0.28), S(-0.28), S(850), S(850), S(20), S(20), S(36),
      S(36), Txt("Density"), Z({0})},
     1001,
     1e12},
    {"QXProc_PLLE_PAR",
     {S(25), S(1.01325), X, X, S(0.5), S(0.5), Z({1, 1}), S(-0.28), S(-0.28), S(850), S(850), S(20), S(20), S(36),
      S(36)},
     1001,
     1e12},
    {"QXProc_PFLASH3_PAR",
     {S(80),    S(1.01325), X,      X,     Y,     S(0.3),   S(0.2), Z({0.5, 1.3}), Z({0.5, 1.3}), S(-0.28), S(-0.28),
      S(-0.24), S(850),     S(850), S(20), S(20), S(0.035), S(36),  S(36),         S(30),         S(1)},
     1001,
     1e12},
    {"QXProc_PWAT_PAR", {S(25), S(1.01325)}, 1001, 1e12},
    // A composition that is no composition cannot be fitted.
    {"QXProc_PLIQUID_PAR", {S(25), S(1.01325), Z({0.0, 0.0})}, 0, 0, true},
};

}  // namespace

#endif
