#include "qxequip/shortcut.hpp"

#include <cmath>

namespace qxequip {

Status relativeVolatilities(const double* k, int n, int reference, double* alpha, double* dAlpha) {
  Status s;
  if (n < 1 || !k || !alpha) {
    s.fail(kBadInput, "relative volatilities: no component");
    return s;
  }
  if (reference < 1 || reference > n) {
    s.fail(kBadInput, "relative volatilities: the reference component is outside the list");
    return s;
  }
  const double kr = k[reference - 1];
  if (!(kr > 0.0) || !std::isfinite(kr)) {
    s.fail(kBadInput, "relative volatilities: the reference K-value must be positive");
    return s;
  }
  for (int i = 0; i < n; ++i) {
    alpha[i] = k[i] / kr;
    if (dAlpha) {
      for (int j = 0; j < n; ++j) dAlpha[i * n + j] = (i == j ? 1.0 / kr : 0.0);
      dAlpha[i * n + (reference - 1)] -= k[i] / (kr * kr);
    }
  }
  return s;
}

FenskeResult fenskeMinimumStages(double a, double xld, double xhd, double xlb, double xhb) {
  FenskeResult r;
  if (!(a > 0.0) || a == 1.0 || !std::isfinite(a)) {
    r.fail(kBadInput, "Fenske: the key relative volatility must be positive and not 1");
    return r;
  }
  if (!(xld > 0.0 && xhd > 0.0 && xlb > 0.0 && xhb > 0.0)) {
    r.fail(kBadInput, "Fenske: the key fractions must be positive");
    return r;
  }
  const double la = std::log(a);
  const double ls = std::log((xld / xhd) * (xhb / xlb));
  r.stages = ls / la;
  r.d[0] = -ls / (a * la * la);
  r.d[1] = 1.0 / (xld * la);
  r.d[2] = -1.0 / (xhd * la);
  r.d[3] = -1.0 / (xlb * la);
  r.d[4] = 1.0 / (xhb * la);
  return r;
}

UnderwoodResult underwoodMinimumReflux(const double* alpha, const double* z, const double* xd, int n,
                                       double q, int lk, int hk) {
  UnderwoodResult r;
  if (n < 2 || !alpha || !z || !xd) {
    r.fail(kBadInput, "Underwood: at least two components are needed");
    return r;
  }
  if (lk < 1 || lk > n || hk < 1 || hk > n || lk == hk) {
    r.fail(kBadInput, "Underwood: the key components are outside the list");
    return r;
  }
  const double al = alpha[lk - 1], ah = alpha[hk - 1];
  if (!(al > ah) || !(ah > 0.0)) {
    r.fail(kBadInput, "Underwood: the light key must be more volatile than the heavy key");
    return r;
  }
  for (int i = 0; i < n; ++i) {
    if (!(alpha[i] > 0.0) || !(z[i] >= 0.0) || !(xd[i] >= 0.0)) {
      r.fail(kBadInput, "Underwood: volatilities must be positive and fractions not negative");
      return r;
    }
    if (alpha[i] > ah && alpha[i] < al && z[i] > 0.0) {
      r.fail(kBadInput, "Underwood: the keys must be adjacent in volatility");
      return r;
    }
  }
  if (!(z[lk - 1] > 0.0 && z[hk - 1] > 0.0)) {
    r.fail(kBadInput, "Underwood: both keys must be in the feed");
    return r;
  }
  // The sum rises from -inf to +inf between the two poles: bisection.
  auto f = [&](double th) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += alpha[i] * z[i] / (alpha[i] - th);
    return s - (1.0 - q);
  };
  double lo = ah, hi = al;
  for (int it = 0; it < 200; ++it) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  r.theta = 0.5 * (lo + hi);
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += alpha[i] * xd[i] / (alpha[i] - r.theta);
  r.minimumReflux = s - 1.0;
  return r;
}

GillilandResult gillilandStages(double reflux, double minReflux, double minStages) {
  GillilandResult r;
  if (!(minReflux >= 0.0) || !(reflux > minReflux) || !std::isfinite(reflux)) {
    r.fail(kBadInput, "Gilliland: the reflux ratio must exceed the minimum reflux ratio");
    return r;
  }
  if (!(minStages >= 0.0) || !std::isfinite(minStages)) {
    r.fail(kBadInput, "Gilliland: the minimum number of stages must not be negative");
    return r;
  }
  const double x = (reflux - minReflux) / (reflux + 1.0);
  const double y = 0.75 * (1.0 - std::pow(x, 0.5668));
  r.stages = (minStages + y) / (1.0 - y);
  const double dndy = (1.0 + minStages) / ((1.0 - y) * (1.0 - y));
  const double dydx = -0.75 * 0.5668 * std::pow(x, 0.5668 - 1.0);
  r.dReflux = dndy * dydx * (1.0 + minReflux) / ((reflux + 1.0) * (reflux + 1.0));
  r.dMinReflux = dndy * dydx * (-1.0 / (reflux + 1.0));
  r.dMinStages = 1.0 / (1.0 - y);
  return r;
}

}  // namespace qxequip
