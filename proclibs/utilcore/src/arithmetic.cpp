#include "qxutil/arithmetic.hpp"

#include <cmath>
#include <cstddef>

#include "dual.hpp"

namespace qxutil {

using detail::allFinite;

Derivs<1, 2> divide(double numerator, double denominator) {
  Derivs<1, 2> r;
  if (!allFinite(numerator, denominator)) {
    r.fail(kInvalidArgument, "division: an operand is not a finite number");
    return r;
  }
  if (denominator == 0.0) {
    r.fail(kDomainError, "division by zero");
    return r;
  }
  const double q = numerator / denominator;
  const double dden = -q / denominator;
  if (!std::isfinite(q) || !std::isfinite(dden)) {
    r.fail(kDomainError, "division: the quotient or its derivative overflows");
    return r;
  }
  r.value[0] = q;
  r.d[0][0] = 1.0 / denominator;
  r.d[0][1] = dden;
  return r;
}

Derivs<1, 1> squareRoot(double x) {
  Derivs<1, 1> r;
  if (!std::isfinite(x)) {
    r.fail(kInvalidArgument, "square root: the argument is not a finite number");
    return r;
  }
  if (x < 0.0) {
    r.fail(kDomainError, "square root of a negative number");
    return r;
  }
  if (x == 0.0) {
    // The value is defined, its derivative is not.
    r.fail(kDomainError, "square root at zero: the derivative is unbounded");
    return r;
  }
  const double s = std::sqrt(x);
  r.value[0] = s;
  r.d[0][0] = 0.5 / s;
  return r;
}

MinResult minimum(std::span<const double> x, int count) {
  MinResult r;
  if (count < 1 || static_cast<std::size_t>(count) > x.size()) {
    r.fail(kInvalidArgument, "minimum: the element count is outside the vector");
    return r;
  }
  int best = 0;
  for (int i = 0; i < count; ++i) {
    if (std::isnan(x[i])) {
      r.fail(kInvalidArgument, "minimum: an element is not a number");
      return r;
    }
    if (x[i] < x[best]) best = i;
  }
  r.value[0] = x[best];
  r.index = best;
  return r;
}

namespace {
bool badShape(int rows, int cols) { return rows < 0 || cols < 0; }
std::size_t sz(int n) { return static_cast<std::size_t>(n); }
}  // namespace

Status matrixVector(std::span<const double> a, int rows, int cols,
                    std::span<const double> x, std::span<double> y,
                    std::span<double> dy) {
  Status s;
  if (badShape(rows, cols) || a.size() != sz(rows) * sz(cols) ||
      x.size() != sz(cols) || y.size() != sz(rows)) {
    s.fail(kInvalidArgument, "matrix product: the array sizes do not fit together");
    return s;
  }
  const std::size_t columns = sz(rows) * sz(cols) + sz(cols);
  if (!dy.empty() && dy.size() != sz(rows) * columns) {
    s.fail(kInvalidArgument, "matrix product: the derivative table has the wrong size");
    return s;
  }
  for (int i = 0; i < rows; ++i) {
    double sum = 0.0;
    for (int j = 0; j < cols; ++j) sum += a[sz(i) + sz(j) * sz(rows)] * x[sz(j)];
    y[sz(i)] = sum;
  }
  if (!dy.empty()) {
    for (double& v : dy) v = 0.0;
    for (int i = 0; i < rows; ++i) {
      double* row = dy.data() + sz(i) * columns;
      for (int j = 0; j < cols; ++j) {
        row[sz(i) + sz(j) * sz(rows)] = x[sz(j)];               // d y_i / d A(i, j)
        row[sz(rows) * sz(cols) + sz(j)] = a[sz(i) + sz(j) * sz(rows)];  // d y_i / d x_j
      }
    }
  }
  return s;
}

Status vectorMatrix(std::span<const double> x, std::span<const double> b, int n,
                    int m, std::span<double> y) {
  Status s;
  if (badShape(n, m) || x.size() != sz(n) || b.size() != sz(n) * sz(m) ||
      y.size() != sz(m)) {
    s.fail(kInvalidArgument, "vector-matrix product: the array sizes do not fit together");
    return s;
  }
  for (int j = 0; j < m; ++j) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += x[sz(i)] * b[sz(i) + sz(j) * sz(n)];
    y[sz(j)] = sum;
  }
  return s;
}

Values<1> dotProduct(std::span<const double> x, std::span<const double> y) {
  Values<1> r;
  if (x.size() != y.size()) {
    r.fail(kInvalidArgument, "scalar product: the vectors differ in length");
    return r;
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) sum += x[i] * y[i];
  r.value[0] = sum;
  return r;
}

Values<1> powerProduct(std::span<const double> base, std::span<const double> exponent) {
  Values<1> r;
  if (base.size() != exponent.size()) {
    r.fail(kInvalidArgument, "power product: the vectors differ in length");
    return r;
  }
  double p = 1.0;
  for (std::size_t i = 0; i < base.size(); ++i) {
    const double b = base[i], e = exponent[i];
    if (!allFinite(b, e)) {
      r.fail(kInvalidArgument, "power product: an element is not a finite number");
      return r;
    }
    if (b < 0.0 && e != std::trunc(e)) {
      r.fail(kDomainError, "power product: a negative base under a fractional exponent");
      return r;
    }
    if (b == 0.0 && e < 0.0) {
      r.fail(kDomainError, "power product: a zero base under a negative exponent");
      return r;
    }
    p *= std::pow(b, e);
  }
  if (!std::isfinite(p)) {
    r.fail(kDomainError, "power product: the product overflows");
    return r;
  }
  r.value[0] = p;
  return r;
}

Values<1> integerPart(double x) {
  Values<1> r;
  if (!std::isfinite(x)) {
    r.fail(kInvalidArgument, "integer part: the argument is not a finite number");
    return r;
  }
  r.value[0] = std::trunc(x);
  return r;
}

}  // namespace qxutil
