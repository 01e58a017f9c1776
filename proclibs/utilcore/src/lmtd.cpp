#include "qxutil/lmtd.hpp"

#include <cmath>

#include "dual.hpp"
#include "qxutil/options.hpp"

namespace qxutil {

Derivs<1, 2> logMean(double dt1, double dt2) {
  Derivs<1, 2> r;
  if (!detail::allFinite(dt1, dt2)) {
    r.fail(kInvalidArgument, "log-mean temperature difference: a difference is not a finite number");
    return r;
  }
  if (dt1 == 0.0 || dt2 == 0.0) {
    r.fail(kDomainError, "log-mean temperature difference: an end difference is zero");
    return r;
  }
  if ((dt1 > 0.0) != (dt2 > 0.0)) {
    r.fail(kDomainError,
           "log-mean temperature difference: the end differences have opposite signs "
           "(the temperatures cross)");
    return r;
  }
  // L = sign * sqrt(x y) * g(t) with t = ln(x / y) / 2 and g(t) = sinh(t) / t,
  // an even function that is 1 at equal differences; written this way the value
  // and its derivatives stay exact and smooth across equality.
  const double sign = dt1 > 0.0 ? 1.0 : -1.0;
  const double x = std::fabs(dt1), y = std::fabs(dt2);
  const double t = std::fabs(x - y) < 0.5 * y ? 0.5 * std::log1p((x - y) / y)
                                               : 0.5 * (std::log(x) - std::log(y));
  // Geometric mean; sqrt of the product is exact for equal differences.
  const double xy = x * y;
  const double gm = std::isnormal(xy) ? std::sqrt(xy) : std::sqrt(x) * std::sqrt(y);
  double g, dg;
  if (std::fabs(t) < 0.1) {
    // Series of sinh(t) / t and of its derivative.
    const double t2 = t * t;
    g = 1.0 + t2 / 6.0 * (1.0 + t2 / 20.0 * (1.0 + t2 / 42.0 * (1.0 + t2 / 72.0 * (1.0 + t2 / 110.0))));
    dg = t / 3.0 *
         (1.0 + t2 / 10.0 * (1.0 + t2 / 28.0 * (1.0 + t2 / 54.0 * (1.0 + t2 / 88.0))));
  } else {
    const double sh = std::sinh(t), ch = std::cosh(t);
    g = sh / t;
    dg = (t * ch - sh) / (t * t);
  }
  const double value = gm * g;
  // dL/dx = gm (g + g') / (2x), dL/dy = gm (g - g') / (2y); the sign cancels
  // because x = sign * dt1.
  const double dx = gm * (g + dg) / (2.0 * x), dy = gm * (g - dg) / (2.0 * y);
  if (!detail::allFinite(value, dx, dy)) {
    r.fail(kDomainError, "log-mean temperature difference: the result overflows");
    return r;
  }
  r.value[0] = sign * value;
  r.d[0][0] = dx;
  r.d[0][1] = dy;
  return r;
}

Derivs<1, 5> logMeanTempDifference(double t1a, double t2in, double t1b, double t2out,
                                   std::string_view scheme) {
  Derivs<1, 5> r;
  bool counter;
  if (sameOption(scheme, "Countercurrent"))
    counter = true;
  else if (sameOption(scheme, "Cocurrent"))
    counter = false;
  else {
    r.fail(kInvalidArgument,
           "log-mean temperature difference: unknown flow scheme "
           "(expected \"Cocurrent\" or \"Countercurrent\")",
           scheme);
    return r;
  }
  if (!detail::allFinite(t1a, t2in, t1b, t2out)) {
    r.fail(kInvalidArgument, "log-mean temperature difference: a temperature is not a finite number");
    return r;
  }
  // End a meets the second side's outlet in countercurrent, its inlet in cocurrent.
  const double t2a = counter ? t2out : t2in, t2b = counter ? t2in : t2out;
  const Derivs<1, 2> m = logMean(t1a - t2a, t1b - t2b);
  if (!m.ok()) {
    static_cast<Status&>(r) = m;
    return r;
  }
  r.value[0] = m.value[0];
  const double da = m.d[0][0], db = m.d[0][1];
  r.d[0][0] = da;                      // t1a
  r.d[0][2] = db;                      // t1b
  r.d[0][counter ? 3 : 1] = -da;       // the second side's temperature at end a
  r.d[0][counter ? 1 : 3] = -db;       // ... at end b
  return r;
}

}  // namespace qxutil
