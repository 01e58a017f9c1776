#include "qxequip/valve.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qxequip/curves.hpp"

namespace qxequip {

ValveTableResult valveTable(int n, const double* openings, const double* values, double position,
                            double lower, double upper, int option) {
  ValveTableResult r;
  if (option != 0 && option != 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", option);
    r.failNamed(kUnknownOption, "valve table: unknown calculation option ", text);
    return r;
  }
  if (n < 1 || !openings || !values) {
    r.fail(kBadInput, "valve table: the table has no point");
    return r;
  }
  if (!std::isfinite(position)) {
    r.fail(kBadInput, "valve table: the valve position is not a number");
    return r;
  }
  const double at = std::clamp(position, openings[0], openings[n - 1]);
  const InterpolationResult ir = interpolate(openings, values, n, at, Interpolation::Linear);
  if (!ir.ok()) {
    static_cast<Status&>(r) = ir;
    return r;
  }
  r.value = ir.value;
  if (option == 1) {
    if (!(lower <= upper)) {
      r.fail(kBadInput, "valve table: the lower value lies above the upper value");
      return r;
    }
    r.value = std::clamp(r.value, lower, upper);
  }
  return r;
}

}  // namespace qxequip
