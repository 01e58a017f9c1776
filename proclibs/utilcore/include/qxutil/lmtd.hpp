// Log-mean temperature difference of a two-sided heat exchange.
#pragma once

#include <string_view>

#include "qxutil/result.hpp"

namespace qxutil {

// Inputs: the first side at one end (t1a) and at the other end (t1b), the
// second side at its inlet and outlet, and the flow scheme "Cocurrent" (inlets
// at the same end: differences t1a - t2in and t1b - t2out) or "Countercurrent"
// (t1a - t2out and t1b - t2in). Equal differences give that difference, and
// the result is smooth across equality. Differences of opposite sign or a zero
// difference are a domain error.
Derivs<1, 5> logMeanTempDifference(double t1a, double t2in, double t1b,
                                   double t2out, std::string_view scheme);

// The same from the two end differences (inputs dt1, dt2).
Derivs<1, 2> logMean(double dt1, double dt2);

}  // namespace qxutil
