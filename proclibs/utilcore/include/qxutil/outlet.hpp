// Availability and overflow of a holdup's outlet.
//
// A margin is a fraction of the measure's range. The availability ramps from 0
// to 1 between the lower limit and the lower limit plus the lower margin times
// the range (0 at the lower of these two points); the overflow ramps from 0 to
// the flow upper limit between the upper limit and the upper limit minus the
// upper margin times the range (0 at the lower point). A negative margin thus
// places its ramp outside the range. Margins must not be zero.
// Outputs: 0 availability (times the demand), 1 overflow rate.
#pragma once

#include "qxutil/result.hpp"

namespace qxutil {

inline constexpr int kMeasurePressure = 0;
inline constexpr int kMeasureVolume = 1;

// Inputs: demand, measure, flowMax, lower, upper, lowerMargin, upperMargin,
// kind (kMeasureVolume or kMeasurePressure; the same relations hold for both).
Derivs<2, 8> outletAvailability(double demand, double measure, double flowMax,
                                double lower, double upper, double lowerMargin,
                                double upperMargin, int kind);

// One liquid of two in a vessel. The availability follows the drawn liquid's
// volume between 0 and lowerMargin * vessel; the overflow follows the total
// liquid volume against the vessel volume (upper margin as above) and is
// shared by volume: this outlet takes the drawn liquid's part of it.
// Inputs: demand, drawn, other, flowMax, vessel, lowerMargin, upperMargin.
Derivs<2, 7> liquidOutletAvailability(double demand, double drawn, double other,
                                      double flowMax, double vessel,
                                      double lowerMargin, double upperMargin);

}  // namespace qxutil
