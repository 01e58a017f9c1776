// Compiled forms of the modelling language's plain operators and functions,
// called by the generated assignments, residuals and Jacobians. Each is one
// comparison or one arithmetic step; none allocates.
//
// Ties and values that are not numbers are resolved as the models expect:
//   Min(a, b), Max(a, b)  a tie gives a; a NaN on either side gives b
//   Min/Max(int i, x)     a tie gives i; a NaN x gives x
//   Max(x, int i)         a tie gives x; a NaN x gives i
//   sign(x)               1 for x >= 0 (also -0), else -1 (also NaN)
//   Truncate, Round       NaN gives 0; beyond the int range they saturate
#pragma once
#include <climits>
#include <cmath>

inline int LogicalNot(bool flag) { return flag ? 0 : 1; }

inline double Square(double x) { return x * x; }

inline double sign(double x) { return x >= 0.0 ? 1.0 : -1.0; }

// b when b is less than a, else a (an unordered pair counts as less).
inline double Min(double a, double b) { return a <= b ? a : b; }

// b when b is greater than a, else a (an unordered pair counts as greater).
inline double Max(double a, double b) { return a >= b ? a : b; }

inline double Min(int i, double x) { return static_cast<double>(i) <= x ? static_cast<double>(i) : x; }

inline double Max(int i, double x) { return static_cast<double>(i) >= x ? static_cast<double>(i) : x; }

inline double Max(double x, int i) { return static_cast<double>(i) <= x ? x : static_cast<double>(i); }

inline int Max(int a, int b) { return a < b ? b : a; }

namespace qx::detail {
// An integral double (or NaN) to int, saturating at the ends of the range.
inline int SaturateToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 2147483648.0) return INT_MAX;
  if (whole < -2147483648.0) return INT_MIN;
  return static_cast<int>(whole);
}
}  // namespace qx::detail

// x truncated toward zero.
inline int Truncate(double x) { return qx::detail::SaturateToInt(std::trunc(x)); }

// x rounded to the nearest integer, halves away from zero (2.5 gives 3,
// -2.5 gives -3). Rounded without adding 0.5 first, which would carry
// 0.49999999999999994 up to 1.
inline int Round(double x) { return qx::detail::SaturateToInt(std::round(x)); }

// The residual form of the delay operator: the undelayed value (the delay
// time stands in the equation's symbolic record only).
inline double DelayedValue(double x) { return x; }

// The leading decimal integer of a text, as atoi reads it (blanks, a sign,
// digits; 0 when there is none). A null text gives 0; a number beyond the
// int range saturates.
int StringToInteger(const char* text);
