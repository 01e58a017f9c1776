#include "qxutil/outlet.hpp"

#include "dual.hpp"

namespace qxutil {

using detail::allFinite;
using detail::rampBetween;

Derivs<2, 8> outletAvailability(double demand, double measure, double flowMax, double lower,
                                double upper, double lowerMargin, double upperMargin,
                                int kind) {
  using D = detail::Dual<8>;
  Derivs<2, 8> r;
  if (kind != kMeasureVolume && kind != kMeasurePressure) {
    r.fail(kInvalidArgument, "outlet: the kind of measure must be 1 (volume) or 0 (pressure)");
    return r;
  }
  if (!allFinite(demand, measure, flowMax, lower, upper, lowerMargin, upperMargin)) {
    r.fail(kInvalidArgument, "outlet: an input is not a finite number");
    return r;
  }
  if (!(upper > lower)) {
    r.fail(kInvalidArgument, "outlet: the upper limit of the measure must exceed the lower one");
    return r;
  }
  if (lowerMargin == 0.0 || upperMargin == 0.0) {
    r.fail(kInvalidArgument, "outlet: a margin must not be zero");
    return r;
  }
  const D d = D::input(demand, 0), m = D::input(measure, 1), fmax = D::input(flowMax, 2),
          lo = D::input(lower, 3), hi = D::input(upper, 4), dl = D::input(lowerMargin, 5),
          du = D::input(upperMargin, 6);
  const D range = hi - lo;
  detail::store(d * rampBetween(m, lo, lo + dl * range), r, 0);
  detail::store(fmax * rampBetween(m, hi - du * range, hi), r, 1);
  return r;
}

Derivs<2, 7> liquidOutletAvailability(double demand, double drawn, double other,
                                      double flowMax, double vessel, double lowerMargin,
                                      double upperMargin) {
  using D = detail::Dual<7>;
  Derivs<2, 7> r;
  if (!allFinite(demand, drawn, other, flowMax, vessel, lowerMargin, upperMargin)) {
    r.fail(kInvalidArgument, "liquid outlet: an input is not a finite number");
    return r;
  }
  if (!(vessel > 0.0)) {
    r.fail(kInvalidArgument, "liquid outlet: the vessel volume must be positive");
    return r;
  }
  if (lowerMargin == 0.0 || upperMargin == 0.0) {
    r.fail(kInvalidArgument, "liquid outlet: a margin must not be zero");
    return r;
  }
  const D d = D::input(demand, 0), v1 = D::input(drawn, 1), v2 = D::input(other, 2),
          fmax = D::input(flowMax, 3), v = D::input(vessel, 4), dl = D::input(lowerMargin, 5),
          du = D::input(upperMargin, 6);
  const D zero = D::constant(0.0);
  detail::store(d * rampBetween(v1, zero, dl * v), r, 0);
  const D total = v1 + v2;
  // This outlet's part of the overflow: the drawn liquid's share of the liquid.
  const D share = total.v > 0.0 ? detail::clamp01(v1 / total) : zero;
  detail::store(fmax * rampBetween(total, v - du * v, v) * share, r, 1);
  return r;
}

}  // namespace qxutil
