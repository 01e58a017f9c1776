// The utility procedure classes, each reached once through the case table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

constexpr double kPi = std::numbers::pi;
// A value and a tolerance as a case range.
#define NEAR(v, tol) (v) - (tol), (v) + (tol)

In Strings(int n) { return Z(std::vector<double>(static_cast<std::size_t>(n), 0.0)); }

const RegisterCases kUtilityCases = {
    // Arithmetic.
    {"QXProc_PDIVIDE", {S(6.0), S(3.0)}, NEAR(2.0, 1e-15)},
    {"QXProc_PDIVIDE", {S(6.0), S(0.0)}, 0, 0, true},
    {"QXProc_PSQRT", {S(9.0)}, NEAR(3.0, 1e-15)},
    // The count is an integer member: the minimum of the first three.
    {"QXProc_PMIN", {Z({3.0, 1.0, 2.0}), S(3.0)}, NEAR(1.0, 1e-15)},
    {"QXProc_PMULT2D", {Z2(2, 2), Z({1.0, 2.0})}, NEAR(1.5, 1e-15)},
    {"QXProc_PPROD", {Z({1.0, 2.0}), Z2(2, 2)}, NEAR(1.5, 1e-15), false, 1},
    {"QXProc_PPROD1", {Z({1.0, 2.0}), Z({3.0, 4.0})}, NEAR(11.0, 1e-15)},
    {"QXProc_PRFAC", {Z({2.0, 3.0}), Z({2.0, 1.0})}, NEAR(12.0, 1e-12)},
    {"QXProc_PINT", {S(-2.7)}, NEAR(-2.0, 0.0)},
    // Limits.
    {"QXProc_PLIMIT", {S(5.0), S(0.0), S(3.0)}, NEAR(3.0, 0.0)},
    {"QXProc_PLIMIT_ABS", {S(-5.0), S(1.0), S(3.0)}, NEAR(-3.0, 0.0)},
    // Ramps, the limiting of a specified duty, the dead band.
    {"QXProc_PMINRAMP", {S(2.0), S(1.5), S(1.0)}, NEAR(1.0, 1e-15)},
    {"QXProc_PMINRAMPA", {S(100.0), S(5.0), S(-0.005), S(10.0)}, NEAR(100.0, 1e-12)},
    {"QXProc_PQSPEC", {S(100.0), S(50.0), S(0.0), S(200.0), S(5.0)}, NEAR(100.0, 1e-12)},
    {"QXProc_PDBAND", {S(5.0), S(0.0), S(1.0), S(2.0), S(2.0)}, NEAR(6.0, 1e-15)},
    {"QXProc_PRAMP", {S(5.0), S(0.0), S(10.0), S(0.0), S(100.0)}, NEAR(50.0, 1e-12)},
    // Mode, copies, signals.
    {"QXProc_PSOLMODE", {}, NEAR(1.0, 0.0)},
    {"QXProc_PCOPY1", {S(7.0)}, NEAR(7.0, 0.0)},
    {"QXProc_PCOPYZ", {Z({0.25, 0.75})}, NEAR(0.75, 0.0), false, 1},
    {"QXProc_PCOPYZ", {Z({0.25, 0.75, 0.0})}, 0, 0, true},  // the lists differ in length
    {"QXProc_PGAUSS", {S(42.0)}, -10.0, 10.0},
    {"QXProc_PPRBS", {Txt("On"), S(5.0), S(1.0), S(0.0), S(1.0), S(7.0)}, 0.0, 1.0},
    {"QXProc_PPRBS", {Txt("Sometimes"), S(5.0), S(1.0), S(0.0), S(1.0), S(7.0)}, 0, 0, true},
    {"QXProc_PMANW",
     {Txt("A"), Txt("B"), S(1), S(1), S(1), S(1), S(1), S(1), S(1), S(1), S(1), Txt("C")},
     0, 0, true},
    {"QXProc_PSPRMOD", {}, 0, 0, true},
    // The controller, off: its outputs keep their present values (0).
    {"QXProc_PORBILAN",
     {Txt("MPC1"), Strings(2), Strings(2), Strings(1), Strings(3), Strings(2), Strings(2), Z({1.0, 2.0}),
      Z({1.0, 0.0, 0.0, 1.0}), Z({0.5, 0.5}), S(0.0), S(0.0)},
     NEAR(0.0, 0.0)},
    // Vessels: a horizontal flat-ended cylinder (D 2, L 4) half full, its
    // total volume, the wetted area of a standing one filled to 1 m.
    {"QXProc_PLEVVES", {S(1.0), S(4.0), S(2.0), Txt("Horizontal"), Txt("Flat")}, NEAR(2.0 * kPi, 1e-9)},
    {"QXProc_PLEVVES", {S(1.0), S(4.0), S(2.0), Txt("Sideways"), Txt("Flat")}, 0, 0, true},
    {"QXProc_PVTVOL", {S(4.0), S(2.0), Txt("Flat")}, NEAR(4.0 * kPi, 1e-9)},
    {"QXProc_PWETAREAVES", {S(1.0), S(4.0), S(2.0), Txt("Vertical"), Txt("Flat")}, NEAR(3.0 * kPi, 1e-9)},
    // Outlets: a pressure measure well inside its limits; a drawn liquid well above its lower limit.
    {"QXProc_PCHAIRX", {S(1.0), S(5.0), S(100.0), S(0.5), S(10.0), S(0.1), S(0.1), S(0.0)}, NEAR(1.0, 1e-12)},
    {"QXProc_PL12CHAIRX", {S(1.0), S(3.0), S(2.0), S(100.0), S(10.0), S(0.1), S(0.1)}, NEAR(1.0, 1e-12)},
    // Log-mean temperature difference, counter-current: ends 60 and 40.
    {"QXProc_PLMTD", {S(100.0), S(20.0), S(60.0), S(40.0), Txt("Countercurrent")}, NEAR(20.0 / std::log(1.5), 1e-9)},
};

#undef NEAR

}  // namespace

#endif
