#pragma once
// The property interface through which the equipment routines see a fluid.
// The routine layer plugs the property core in behind it (with the
// composition bound inside); tests use simple ideal fluids.

namespace qxequip {

// Mass-based state of the fluid at one temperature and pressure.
struct FluidState {
  double density = 0.0;   // kg/m3
  double enthalpy = 0.0;  // J/kg
  double entropy = 0.0;   // J/(kg K)
};

class FluidProperties {
 public:
  virtual ~FluidProperties() = default;
  // Fills `out` at T (K) and P (Pa); answers false when it cannot.
  virtual bool state(double temperature, double pressure, FluidState& out) const = 0;
};

}  // namespace qxequip
