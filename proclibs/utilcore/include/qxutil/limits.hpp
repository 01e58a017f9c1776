// Limits. At a limit exactly the value still passes through (its derivative
// with respect to the value is 1 there).
#pragma once

#include "qxutil/result.hpp"

namespace qxutil {

// x held between lower and upper. Inputs: x, lower, upper.
// lower > upper is an invalid argument.
Derivs<1, 3> limit(double x, double lower, double upper);

// The magnitude of x held between lower and upper, its sign kept (x = 0 counts
// as positive). Inputs: x, lower, upper; 0 <= lower <= upper is required.
Derivs<1, 3> limitMagnitude(double x, double lower, double upper);

}  // namespace qxutil
