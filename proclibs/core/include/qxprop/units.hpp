// Base units of the property core and the constants that go with them.
//
//   temperature            C           pressure              bar
//   molar enthalpy, Gibbs  GJ/kmol     molar entropy, Cp     kJ/kmol/K
//   mass density           kg/m3       molar density         kmol/m3
//   molar weight           kg/kmol     viscosity             cP
//   thermal conductivity   W/m/K       diffusivity           cm2/s
//   surface tension        N/m
//
// Internally temperatures are in K and energies in kJ/kmol (= J/mol).
#pragma once

namespace qxprop {

inline constexpr double kGasConstant = 8.314462618;   // kJ/kmol/K
inline constexpr double kZeroCelsius = 273.15;        // K
inline constexpr double kRefTemperature = 298.15;     // K, formation reference
inline constexpr double kRefPressure = 1.01325;       // bar, reference of the entropy
inline constexpr double kAtmosphere = 1.01325;        // bar
inline constexpr double kKJPerKmolToGJPerKmol = 1e-6;

inline constexpr double toKelvin(double tC) { return tC + kZeroCelsius; }
inline constexpr double toCelsius(double tK) { return tK - kZeroCelsius; }

}  // namespace qxprop
