#include "qxutil/limits.hpp"

#include "dual.hpp"

namespace qxutil {

using D3 = detail::Dual<3>;

Derivs<1, 3> limit(double x, double lower, double upper) {
  Derivs<1, 3> r;
  if (!detail::allFinite(x, lower, upper)) {
    r.fail(kInvalidArgument, "limit: an input is not a finite number");
    return r;
  }
  if (lower > upper) {
    r.fail(kInvalidArgument, "limit: the lower limit lies above the upper limit");
    return r;
  }
  const D3 vx = D3::input(x, 0), lo = D3::input(lower, 1), hi = D3::input(upper, 2);
  const D3& y = x < lower ? lo : (x > upper ? hi : vx);
  detail::store(y, r, 0);
  return r;
}

Derivs<1, 3> limitMagnitude(double x, double lower, double upper) {
  Derivs<1, 3> r;
  if (!detail::allFinite(x, lower, upper)) {
    r.fail(kInvalidArgument, "magnitude limit: an input is not a finite number");
    return r;
  }
  if (lower < 0.0 || lower > upper) {
    r.fail(kInvalidArgument,
           "magnitude limit: the limits must satisfy 0 <= lower <= upper");
    return r;
  }
  const double sign = x < 0.0 ? -1.0 : 1.0;
  const D3 vx = D3::input(x, 0), lo = D3::input(lower, 1), hi = D3::input(upper, 2);
  const double m = sign * x;
  const D3 y = m < lower ? sign * lo : (m > upper ? sign * hi : vx);
  detail::store(y, r, 0);
  return r;
}

}  // namespace qxutil
