#pragma once
// Sonic velocity of a (possibly two-phase, equilibrium) fluid:
// c = sqrt((dP/drho) at constant entropy), the derivative taken along the
// isentrope through the state by central differences.

#include "qxequip/common.hpp"
#include "qxequip/fluid.hpp"

namespace qxequip {

struct SonicResult : Status {
  double velocity = 0.0;     // m/s
  double temperature = 0.0;  // K, the state's temperature (found from h for the H-P form)
};

// From temperature (K) and pressure (Pa).
SonicResult sonicVelocityTP(const FluidProperties& fluid, double temperature, double pressure);

// From mass enthalpy (J/kg) and pressure (Pa); `temperatureGuess` (K) starts
// the search for the temperature that has the enthalpy.
SonicResult sonicVelocityHP(const FluidProperties& fluid, double enthalpy, double pressure,
                            double temperatureGuess = 300.0);

}  // namespace qxequip
