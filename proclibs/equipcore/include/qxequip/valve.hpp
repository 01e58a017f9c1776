#pragma once
// A valve characteristic given as a table of values against valve opening.

#include "qxequip/common.hpp"

namespace qxequip {

struct ValveTableResult : Status {
  double value = 0.0;
};

// Interpolates the table (openings in % strictly increasing, n >= 1)
// linearly at the opening `position` (%); outside the table the end values
// hold. Option 0 returns the interpolated value; option 1 also keeps it
// within [lower, upper]. Any other option fails.
ValveTableResult valveTable(int n, const double* openings, const double* values, double position,
                            double lower, double upper, int option);

}  // namespace qxequip
