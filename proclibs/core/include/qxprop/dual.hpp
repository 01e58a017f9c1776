// Forward-mode dual numbers: a value and one directional derivative.
// DualT<DualT<double>> nests for second derivatives.
#pragma once

#include <cmath>

namespace qxprop {

template <class V>
struct DualT {
  V v{};  // value
  V d{};  // derivative along the seeded direction
  constexpr DualT() = default;
  constexpr DualT(double x) : v(x), d(0.0) {}  // NOLINT: constants promote implicitly
  constexpr DualT(V x, V dx) : v(x), d(dx) {}
};

using Dual = DualT<double>;

inline double value(double x) { return x; }
template <class V>
double value(const DualT<V>& x) { return value(x.v); }

inline bool isExactZero(double x) { return x == 0.0; }
template <class V>
bool isExactZero(const DualT<V>& x) { return isExactZero(x.v) && isExactZero(x.d); }

template <class V> DualT<V> operator+(const DualT<V>& a, const DualT<V>& b) { return {a.v + b.v, a.d + b.d}; }
template <class V> DualT<V> operator-(const DualT<V>& a, const DualT<V>& b) { return {a.v - b.v, a.d - b.d}; }
template <class V> DualT<V> operator*(const DualT<V>& a, const DualT<V>& b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
template <class V> DualT<V> operator/(const DualT<V>& a, const DualT<V>& b) {
  V q = a.v / b.v;
  return {q, (a.d - q * b.d) / b.v};
}
template <class V> DualT<V> operator-(const DualT<V>& a) { return {-a.v, -a.d}; }

template <class V> DualT<V> operator+(const DualT<V>& a, double b) { return {a.v + b, a.d}; }
template <class V> DualT<V> operator+(double a, const DualT<V>& b) { return {a + b.v, b.d}; }
template <class V> DualT<V> operator-(const DualT<V>& a, double b) { return {a.v - b, a.d}; }
template <class V> DualT<V> operator-(double a, const DualT<V>& b) { return {a - b.v, -b.d}; }
template <class V> DualT<V> operator*(const DualT<V>& a, double b) { return {a.v * b, a.d * b}; }
template <class V> DualT<V> operator*(double a, const DualT<V>& b) { return {a * b.v, a * b.d}; }
template <class V> DualT<V> operator/(const DualT<V>& a, double b) { return {a.v / b, a.d / b}; }
template <class V> DualT<V> operator/(double a, const DualT<V>& b) {
  V q = a / b.v;
  return {q, -q * b.d / b.v};
}

template <class V> DualT<V>& operator+=(DualT<V>& a, const DualT<V>& b) { return a = a + b; }
template <class V> DualT<V>& operator-=(DualT<V>& a, const DualT<V>& b) { return a = a - b; }
template <class V> DualT<V>& operator*=(DualT<V>& a, const DualT<V>& b) { return a = a * b; }
template <class V> DualT<V>& operator/=(DualT<V>& a, const DualT<V>& b) { return a = a / b; }
template <class V> DualT<V>& operator+=(DualT<V>& a, double b) { return a = a + b; }
template <class V> DualT<V>& operator-=(DualT<V>& a, double b) { return a = a - b; }
template <class V> DualT<V>& operator*=(DualT<V>& a, double b) { return a = a * b; }
template <class V> DualT<V>& operator/=(DualT<V>& a, double b) { return a = a / b; }

// Comparisons look at values only.
template <class A, class B> bool lt(const A& a, const B& b) { return value(a) < value(b); }
template <class V> bool operator<(const DualT<V>& a, const DualT<V>& b) { return value(a) < value(b); }
template <class V> bool operator>(const DualT<V>& a, const DualT<V>& b) { return value(a) > value(b); }
template <class V> bool operator<(const DualT<V>& a, double b) { return value(a) < b; }
template <class V> bool operator>(const DualT<V>& a, double b) { return value(a) > b; }
template <class V> bool operator<=(const DualT<V>& a, double b) { return value(a) <= b; }
template <class V> bool operator>=(const DualT<V>& a, double b) { return value(a) >= b; }
template <class V> bool operator<(double a, const DualT<V>& b) { return a < value(b); }
template <class V> bool operator>(double a, const DualT<V>& b) { return a > value(b); }

template <class V> DualT<V> exp(const DualT<V>& a) {
  using std::exp;
  V e = exp(a.v);
  return {e, a.d * e};
}
template <class V> DualT<V> log(const DualT<V>& a) {
  using std::log;
  return {log(a.v), a.d / a.v};
}
template <class V> DualT<V> sqrt(const DualT<V>& a) {
  using std::sqrt;
  V s = sqrt(a.v);
  return {s, a.d / (2.0 * s)};
}
// x^p for a constant exponent; the caller keeps x > 0 (or p >= 1).
template <class V> DualT<V> pow(const DualT<V>& a, double p) {
  using std::pow;
  if (p == 0.0) return DualT<V>(V(1.0), V(0.0));
  V r = pow(a.v, p);
  V dr = p * pow(a.v, p - 1.0);
  return {r, a.d * dr};
}
template <class V> DualT<V> abs(const DualT<V>& a) { return value(a) < 0.0 ? -a : a; }

}  // namespace qxprop
