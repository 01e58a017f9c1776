#include "qxutil/ramps.hpp"

#include "dual.hpp"

namespace qxutil {

using detail::allFinite;
using detail::clamp01;

Derivs<1, 3> minRamp(double requested, double watched, double lowerLimit) {
  using D = detail::Dual<3>;
  Derivs<1, 3> r;
  if (!allFinite(requested, watched, lowerLimit)) {
    r.fail(kInvalidArgument, "ramp to a lower limit: an input is not a finite number");
    return r;
  }
  if (!(lowerLimit > 0.0)) {
    r.fail(kInvalidArgument, "ramp to a lower limit: the lower limit must be positive");
    return r;
  }
  const D q = D::input(requested, 0), w = D::input(watched, 1), wmin = D::input(lowerLimit, 2);
  const D f = clamp01((w - wmin) / wmin);
  detail::store(q * f, r, 0);
  return r;
}

Derivs<1, 4> minRampVolume(double duty, double liquidVolume, double band,
                           double totalVolume) {
  using D = detail::Dual<4>;
  Derivs<1, 4> r;
  if (!allFinite(duty, liquidVolume, band, totalVolume)) {
    r.fail(kInvalidArgument, "duty ramp on volume: an input is not a finite number");
    return r;
  }
  if (band == 0.0) {
    r.fail(kInvalidArgument, "duty ramp on volume: the band must not be zero");
    return r;
  }
  if (!(totalVolume > 0.0)) {
    r.fail(kInvalidArgument, "duty ramp on volume: the total volume must be positive");
    return r;
  }
  const D q = D::input(duty, 0), vl = D::input(liquidVolume, 1), b = D::input(band, 2),
          v = D::input(totalVolume, 3);
  const D f = detail::rampBetween(vl, D::constant(0.0), b * v);
  detail::store(q * f, r, 0);
  return r;
}

Derivs<1, 5> dutySpec(double duty, double t, double tMin, double tMax, double band) {
  using D = detail::Dual<5>;
  Derivs<1, 5> r;
  if (!allFinite(duty, t, tMin, tMax, band)) {
    r.fail(kInvalidArgument, "duty spec: an input is not a finite number");
    return r;
  }
  if (!(band > 0.0)) {
    r.fail(kInvalidArgument, "duty spec: the temperature band must be positive");
    return r;
  }
  if (tMin > tMax) {
    r.fail(kInvalidArgument,
           "duty spec: the lower temperature limit lies above the upper one");
    return r;
  }
  const D q = D::input(duty, 0), vt = D::input(t, 1), lo = D::input(tMin, 2),
          hi = D::input(tMax, 3), dt = D::input(band, 4);
  // Heating fades out towards the upper limit, cooling towards the lower one.
  const D f = duty >= 0.0 ? clamp01((hi - vt) / dt) : clamp01((vt - lo) / dt);
  detail::store(q * f, r, 0);
  return r;
}

Values<1> deadBand(double x, double centre, double below, double above, double gain) {
  Values<1> r;
  if (!allFinite(x, centre, below, above, gain)) {
    r.fail(kInvalidArgument, "dead band: an input is not a finite number");
    return r;
  }
  if (below < 0.0 || above < 0.0) {
    r.fail(kInvalidArgument, "dead band: the band widths must not be negative");
    return r;
  }
  const double e = x - centre;
  double y = 0.0;
  if (e > above)
    y = gain * (e - above);
  else if (e < -below)
    y = gain * (e + below);
  r.value[0] = y;
  return r;
}

Derivs<1, 5> timeRamp(double time, double startTime, double endTime,
                      double startValue, double endValue) {
  using D = detail::Dual<5>;
  Derivs<1, 5> r;
  if (!allFinite(time, startTime, endTime, startValue, endValue)) {
    r.fail(kInvalidArgument, "time ramp: an input is not a finite number");
    return r;
  }
  if (endTime < startTime) {
    r.fail(kInvalidArgument, "time ramp: the end time lies before the start time");
    return r;
  }
  const D t = D::input(time, 0), t0 = D::input(startTime, 1), t1 = D::input(endTime, 2),
          v0 = D::input(startValue, 3), v1 = D::input(endValue, 4);
  D y;
  if (endTime == startTime)
    y = time < startTime ? v0 : v1;
  else
    y = v0 + clamp01((t - t0) / (t1 - t0)) * (v1 - v0);
  detail::store(y, r, 0);
  return r;
}

}  // namespace qxutil
