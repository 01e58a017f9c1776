#pragma once
// One-dimensional interpolation of tabulated curves, and the compressor and
// pump performance curves built on it.
//
// Interpolation methods (option texts): "Linear" (piecewise linear),
// "Hermite" (monotone piecewise cubic Hermite, Fritsch-Carlson slopes;
// continuous first derivative) and "Harwell" (natural cubic spline;
// continuous first and second derivatives). Beyond the table each extends
// linearly with its end slope.

#include <string_view>

#include "qxequip/common.hpp"

namespace qxequip {

enum class Interpolation { Linear, Hermite, Harwell };

struct InterpolationChoice : Status {
  Interpolation method = Interpolation::Linear;
};
InterpolationChoice interpolationMethod(std::string_view text);

struct InterpolationResult : Status {
  double value = 0.0;
  double slope = 0.0;  // d value / d x
};

// Interpolates y(x) of n points (x strictly increasing) at `at`. Allocation
// free up to 256 points.
InterpolationResult interpolate(const double* x, const double* y, int n, double at, Interpolation method);

// One performance or efficiency curve set, as the curve routines receive it.
// Two-dimensional tables hold element (i, j) at [i + j * rows]: the first
// index (the curve) runs fastest.
struct PerformanceCurveInput {
  std::string_view format = "Tabular data";  // "Tabular data", "Polynomials", "Extended Polynomials"
  int curves = 1;                 // number of curves (NCURVE)
  const int* points = nullptr;    // points per tabular curve, one per curve
  bool extrapolate = true;        // beyond surge and stonewall
  double speed = 0.0;             // shaft speed at which to evaluate
  const double* curveSpeeds = nullptr;  // shaft speed of each curve
  const double* values = nullptr;  // tabular curve values, tableRows x tableCols
  const double* flows = nullptr;   // tabular curve flows, same shape
  int tableRows = 1, tableCols = 1;
  const double* coefficients = nullptr;  // polynomial coefficients, coefRows x coefCols
  int coefRows = 1, coefCols = 4;
  const double* surge = nullptr;      // surge flow of each polynomial curve
  const double* stonewall = nullptr;  // stonewall flow of each polynomial curve
  double flow = 0.0;                  // flow at which to evaluate
  std::string_view interpolation = "Harwell";
};

struct PerformanceCurveResult : Status {
  double value = 0.0;
  double aboveSurge = 0.0;      // % above surge: 100 (F - F_surge) / F_surge
  double belowStonewall = 0.0;  // % below stonewall: 100 (F_stonewall - F) / F_stonewall
  // Derivatives with respect to the flow and the shaft speed.
  double dValueDFlow = 0.0, dValueDSpeed = 0.0;
  double dAboveSurgeDFlow = 0.0, dAboveSurgeDSpeed = 0.0;
  double dBelowStonewallDFlow = 0.0, dBelowStonewallDSpeed = 0.0;
};

// Evaluates every curve at the flow (each clamped to its own surge-stonewall
// range when `extrapolate` is false) and interpolates linearly between the
// two curves whose speeds bracket the shaft speed (extrapolating linearly
// beyond the outer curves; one curve serves every speed). Surge and
// stonewall flows (the first and last point of a tabular curve) are
// interpolated in speed the same way. `withSurge` asks for the surge and
// stonewall percentages, which need positive surge and stonewall flows.
PerformanceCurveResult performanceCurve(const PerformanceCurveInput& in, bool withSurge = true);

}  // namespace qxequip
