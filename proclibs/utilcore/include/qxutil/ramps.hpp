// Ramps, the duty spec switch and the dead band.
//
// A ramp factor runs linearly from 0 to 1 across its band and is held outside
// it. On the corners of a band the derivative is that of the ramp.
#pragma once

#include <string_view>

#include "qxutil/result.hpp"

namespace qxutil {

// requested * f, f ramping from 0 where watched = lowerLimit to 1 where
// watched = 2 * lowerLimit. Inputs: requested, watched, lowerLimit.
// lowerLimit must be positive (it sets the width of the band).
Derivs<1, 3> minRamp(double requested, double watched, double lowerLimit);

// duty * f, f ramping between liquid volume 0 and band * totalVolume: 0 at the
// lower of the two, 1 at the higher. A negative band puts the ramp below
// empty, so that only a volume below zero cuts the duty.
// Inputs: duty, liquidVolume, band, totalVolume. band must not be zero and
// totalVolume must be positive.
Derivs<1, 4> minRampVolume(double duty, double liquidVolume, double band,
                           double totalVolume);

// The duty applied for a specified duty at temperature t: heating (duty >= 0)
// ramps to 0 as t rises from tMax - band to tMax, cooling (duty < 0) as t falls
// from tMin + band to tMin. Inputs: duty, t, tMin, tMax, band.
// band must be positive and tMin <= tMax.
Derivs<1, 5> dutySpec(double duty, double t, double tMin, double tMax,
                      double band);

// Dead band around centre: 0 for centre - below <= x <= centre + above,
// gain * (distance beyond the band edge) outside, signed.
// Inputs: x, centre, below, above, gain; below and above must not be negative.
Values<1> deadBand(double x, double centre, double below, double above,
                   double gain);

// Ramp in time: startValue up to startTime, endValue from endTime on, linear in
// between (a step at startTime when the two times are equal).
// Inputs: time, startTime, endTime, startValue, endValue.
// endTime < startTime is an invalid argument.
Derivs<1, 5> timeRamp(double time, double startTime, double endTime,
                      double startValue, double endValue);

}  // namespace qxutil
