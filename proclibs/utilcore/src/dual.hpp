// Forward-mode derivatives for the piecewise-smooth utility computations.
#pragma once

#include <cmath>

namespace qxutil::detail {

template <int N>
struct Dual {
  double v = 0.0;
  double d[N] = {};

  static Dual constant(double x) {
    Dual r;
    r.v = x;
    return r;
  }
  // The i-th independent input.
  static Dual input(double x, int i) {
    Dual r;
    r.v = x;
    r.d[i] = 1.0;
    return r;
  }
};

template <int N>
Dual<N> operator+(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v + b.v;
  for (int i = 0; i < N; ++i) r.d[i] = a.d[i] + b.d[i];
  return r;
}
template <int N>
Dual<N> operator-(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v - b.v;
  for (int i = 0; i < N; ++i) r.d[i] = a.d[i] - b.d[i];
  return r;
}
template <int N>
Dual<N> operator-(const Dual<N>& a) {
  Dual<N> r;
  r.v = -a.v;
  for (int i = 0; i < N; ++i) r.d[i] = -a.d[i];
  return r;
}
template <int N>
Dual<N> operator*(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v * b.v;
  for (int i = 0; i < N; ++i) r.d[i] = a.d[i] * b.v + a.v * b.d[i];
  return r;
}
template <int N>
Dual<N> operator/(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v / b.v;
  for (int i = 0; i < N; ++i) r.d[i] = (a.d[i] - r.v * b.d[i]) / b.v;
  return r;
}
template <int N>
Dual<N> operator*(double a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a * b.v;
  for (int i = 0; i < N; ++i) r.d[i] = a * b.d[i];
  return r;
}
template <int N>
Dual<N> operator+(const Dual<N>& a, double b) {
  Dual<N> r = a;
  r.v += b;
  return r;
}
template <int N>
Dual<N> operator-(double a, const Dual<N>& b) {
  return Dual<N>::constant(a) - b;
}

// The operand of smaller value (the first on a tie).
template <int N>
const Dual<N>& lesser(const Dual<N>& a, const Dual<N>& b) {
  return b.v < a.v ? b : a;
}
template <int N>
const Dual<N>& greater(const Dual<N>& a, const Dual<N>& b) {
  return b.v > a.v ? b : a;
}

// x held in [0, 1]; on the corners the derivative of x itself is kept.
template <int N>
Dual<N> clamp01(const Dual<N>& x) {
  if (x.v < 0.0) return Dual<N>::constant(0.0);
  if (x.v > 1.0) return Dual<N>::constant(1.0);
  return x;
}

// Ramp factor of x across the band between the points p and q: 0 at the lower
// of the two, 1 at the higher. The caller makes sure that p != q.
template <int N>
Dual<N> rampBetween(const Dual<N>& x, const Dual<N>& p, const Dual<N>& q) {
  const Dual<N>& lo = lesser(p, q);
  const Dual<N>& hi = greater(p, q);
  return clamp01((x - lo) / (hi - lo));
}

// Copies value and derivatives into an output row.
template <int N, class R>
void store(const Dual<N>& x, R& result, int out) {
  result.value[out] = x.v;
  for (int i = 0; i < N; ++i) result.d[out][i] = x.d[i];
}

inline bool finite(double x) { return std::isfinite(x); }

template <class... T>
bool allFinite(T... x) {
  return (std::isfinite(x) && ...);
}

}  // namespace qxutil::detail
