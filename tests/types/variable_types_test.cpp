// The variable types against their tables: every answer, where it comes from
// along the base chain, and what an instance built with true starts from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "types/registry.h"
#include "types/variable_types.h"

namespace {

// One row per type: Type | Base | Default | Lower | Upper | Scale |
// Physical quantity | Base unit | Row, column. A blank cell: the type sets
// nothing there and answers what its base answers.
constexpr const char* kExpectedTable = R"(
| QX_NOTYPE | QX_REALVARIABLE | 1 | -1e30 | 1e30 |  |  |  |  |
| QX_NOTYPE_SMALL | QX_NOTYPE |  | -500 | 500 |  |  |  |  |
| QX_POSITIVE | QX_REALVARIABLE | 1 | 1e-9 | 1e9 |  |  |  |  |
| QX_POS_LARGE | QX_POSITIVE |  | 0 | 1e30 |  |  |  |  |
| QX_POS_SMALL | QX_POSITIVE |  | 0 | 500 |  |  |  |  |
| QX_NEGATIVE | QX_REALVARIABLE | -1 | -1e9 | -1e-9 |  |  |  |  |
| QX_NEG_LARGE | QX_NEGATIVE |  | -1e30 | 0 |  |  |  |  |
| QX_NEG_SMALL | QX_NEGATIVE |  | -500 | 0 |  |  |  |  |
| QX_FRACTION | QX_REALVARIABLE | 0.5 | 0 | 1 |  |  |  |  |
| QX_FRACTIONPOSNEG | QX_FRACTION |  | -1 |  |  |  |  |  |
| QX_CONSTANT | QX_REALVARIABLE | 1 | 0 | 1e12 |  |  |  |  |
| QX_COEFFICIENT | QX_REALVARIABLE | 1 | -50 | 50 |  |  |  |  |
| QX_GTE_ONE | QX_REALVARIABLE | 1 | 1 | 1e30 |  |  |  |  |
| QX_RATIO_ | QX_REALVARIABLE | 1 | 0 | 1000 |  |  |  |  |
| QX_PERCENT | QX_REALVARIABLE | 50 | 0 | 100 |  | "Percent" | "%" | 85, 2 |
| QX_PERCENTU | QX_PERCENT | 1 | -1e9 | 1e9 |  |  |  |  |
| QX_CONTROL_SIGNAL | QX_REALVARIABLE | 1 | -1e9 | 1e9 |  |  |  |  |
| QX_FLOW_MOL | QX_REALVARIABLE | 10 | 0 | 1e10 |  | "MoleFlow" | "kmol/hr" | 11, 3 |
| QX_FLOW_MOL_ | QX_FLOW_MOL |  | -1e30 | 1e30 |  |  |  |  |
| QX_FLOW_MOL_LIQ | QX_FLOW_MOL | 10 | 0 | 1e10 |  |  |  |  |
| QX_FLOW_MOL_VAP | QX_FLOW_MOL | 10 | 0 | 1e10 |  |  |  |  |
| QX_FLOW_MOL_REV | QX_FLOW_MOL | 10 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MOL_LIQ_REV | QX_FLOW_MOL_REV | 10 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MOL_VAP_REV | QX_FLOW_MOL_REV | 10 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MASS | QX_REALVARIABLE | 1000 | 0 | 1e10 |  | "MassFlow" | "kg/hr" | 10, 3 |
| QX_FLOW_MASS_ | QX_FLOW_MASS |  | -1e10 |  |  |  |  |  |
| QX_FLOW_MASS_LIQ | QX_FLOW_MASS | 1000 | 0 | 1e10 |  |  |  |  |
| QX_FLOW_MASS_VAP | QX_FLOW_MASS | 1000 | 0 | 1e10 |  |  |  |  |
| QX_FLOW_MASS_REV | QX_FLOW_MASS | 1000 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MASS_LIQ_REV | QX_FLOW_MASS_REV | 1000 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MASS_VAP_REV | QX_FLOW_MASS_REV | 1000 | -1e10 | 1e10 |  |  |  |  |
| QX_FLOW_MASS_SPECIFIC | QX_REALVARIABLE | 1 | -10000 | 10000 |  | "MassSpecificFlow" | "kg/hr/m2" | 0, 0 |
| QX_FLOW_VOL | QX_REALVARIABLE | 1 | 0 | 1e12 |  | "VolumetricFlow" | "m3/hr" | 12, 7 |
| QX_FLOW_VOL_LIQ | QX_FLOW_VOL | 1 | 0 | 1e12 |  |  |  |  |
| QX_FLOW_VOL_VAP | QX_FLOW_VOL | 1 | 0 | 1e12 |  |  |  |  |
| QX_FLOW_VOL_REV | QX_FLOW_VOL | 1 | -1e12 | 1e12 |  |  |  |  |
| QX_FLOW_VOL_RPM | QX_REALVARIABLE | 1 | 0 | 1e12 |  | "VolFlowPerRPM" | "m3/hr/rpm" | 100, 7 |
| QX_HOLDUP_MOL | QX_REALVARIABLE | 2.5 | 0 | 1e10 |  | "Moles" | "kmol" | 51, 1 |
| QX_HOLDUP_MOL_LIQ | QX_HOLDUP_MOL | 2.5 | 0 | 1e10 |  |  |  |  |
| QX_HOLDUP_MOL_VAP | QX_HOLDUP_MOL | 2.5 | 0 | 1e10 |  |  |  |  |
| QX_HOLDUP_MASS | QX_REALVARIABLE | 2.5 | 0 | 1e10 |  | "Mass" | "kg" | 18, 1 |
| QX_HOLDUP_MASS_LIQ | QX_HOLDUP_MASS | 2.5 | 0 | 1e10 |  |  |  |  |
| QX_HOLDUP_MASS_VAP | QX_HOLDUP_MASS | 2.5 | 0 | 1e10 |  |  |  |  |
| QX_HOLDUP_HEAT | QX_REALVARIABLE | 1 | -1e10 | 1e10 |  | "Energy" | "GJ" | 5, 7 |
| QX_HOLDUP_HEAT_LIQ | QX_HOLDUP_HEAT | -1 | -1e10 | 1e10 |  |  |  |  |
| QX_HOLDUP_HEAT_VAP | QX_HOLDUP_HEAT | 1 | -1e10 | 1e10 |  |  |  |  |
| QX_ENTHFLOW | QX_REALVARIABLE | 1 | -100000 | 100000 |  | "HeatFlow" | "GJ/hr" | 13, 5 |
| QX_ENTHFLOW_SMALL | QX_REALVARIABLE | 1 | -1e10 | 1e10 |  | "HeatFlowSmall" | "W" | 13, 1 |
| QX_HEAT_FLUX | QX_REALVARIABLE | 1 | -100000 | 100000 |  | "HeatFlux" | "kW/m2" | 120, 6 |
| QX_HEAT_FLUX_LIN | QX_REALVARIABLE | 1 | -1e8 | 1e8 |  | "HeatFluxLinear" | "W/m" | 80, 1 |
| QX_HEAT_TRANS_COEFF | QX_REALVARIABLE | 1 | 0 | 1000 |  | "HeatTransferCoeff" | "kW/m2/K" | 16, 7 |
| QX_HT_COEF_AREA | QX_REALVARIABLE | 10 | 1e-20 | 1e6 |  | "HTCoeffArea" | "kW/K" | 0, 0 |
| QX_FLUX_MASS | QX_REALVARIABLE | 1 | -1e6 | 1e6 |  | "MassFlux" | "kg/s/m2" | 70, 1 |
| QX_FLUX_MOL | QX_REALVARIABLE | 1 | -10000 | 10000 |  | "MolarFlux" | "kmol/s/m2" | 121, 1 |
| QX_FLUX_VOL | QX_REALVARIABLE | 1 | -10000 | 10000 |  | "VolumetricFlux" | "m3/s/m2" | 61, 1 |
| QX_LENGTH | QX_REALVARIABLE | 1 | 0 | 5e6 |  | "Length" | "m" | 17, 1 |
| QX_LENGTHWELBO | QX_REALVARIABLE | 1 | 0 | 2e35 |  | "Length" | "m" | 17, 1 |
| QX_LENGTH_SHORT | QX_REALVARIABLE | 10 | 0 | 1000 |  | "LengthShort" | "mm" | 17, 7 |
| QX_LENGTH_DELTA | QX_REALVARIABLE | 10 | -1000 | 1000 |  | "LengthShort" | "mm" | 17, 7 |
| QX_AREA | QX_REALVARIABLE | 1 | 0 | 1e6 |  | "Area" | "m2" | 1, 1 |
| QX_VOLUME | QX_REALVARIABLE | 10 | 0 | 1e10 |  | "Volume" | "m3" | 27, 1 |
| QX_VOLUME_HX | QX_VOLUME | 1 | 1e-6 |  |  |  |  |  |
| QX_SPEC_SURFACE_MASS | QX_REALVARIABLE | 100 | 0 | 1e12 |  | "SpecificSurfaceMass" | "m2/kg" | 0, 0 |
| QX_SPEC_SURFACE_VOL | QX_REALVARIABLE | 100000 | 0 | 1e15 |  | "SpecificSurfaceVol" | "m2/m3" | 67, 1 |
| QX_SPEC_SURFACE_VOLWELBO | QX_REALVARIABLE | 100000 | 0 | 2e35 |  | "SpecificSurfaceVol" | "m2/m3" | 67, 1 |
| QX_PACKINGFACTOR | QX_REALVARIABLE | 25 | 0 | 1000 |  | "PackingFactor" | "1/m" | 76, 1 |
| QX_PACKINGFACTORWELBO | QX_REALVARIABLE | 1e35 | 0 | 2e35 |  | "PackingFactor" | "1/m" | 76, 1 |
| QX_CAPACITYFACTORWELBO | QX_REALVARIABLE | 1e35 | 0 | 2e35 |  | "Velocity" | "m/s" | 25, 1 |
| QX_VELOCITY | QX_REALVARIABLE | 1 | 0 | 100000 |  | "Velocity" | "m/s" | 25, 1 |
| QX_VELOCITY_REV | QX_VELOCITY | 1 | -100000 | 100000 |  |  |  |  |
| QX_VEL_ANGULAR | QX_REALVARIABLE | 5000 | 0 | 100000 |  | "AngularVelocityRPM" | "rpm" | 28, 2 |
| QX_ROTATION | QX_REALVARIABLE | 500 | 0 | 10000 |  | "AngularVelocity" | "rad/s" | 28, 4 |
| QX_ANGLE | QX_REALVARIABLE | 0 | -7 | 7 |  | "Angle" | "rad" | 32, 1 |
| QX_ANGLE_RAD | QX_ANGLE |  |  |  |  |  |  |  |
| QX_MOMENTUM | QX_REALVARIABLE | 1 | -1e6 | 1e6 |  | "Momentum" | "tonne m/s" | 0, 0 |
| QX_MOMENT_INERTIA | QX_REALVARIABLE | 100 | 0.001 | 10000 |  | "MomentOfInertia" | "kg m2" | 112, 1 |
| QX_HOOKES_CONST | QX_REALVARIABLE | 100000 | 1 | 1e10 |  | "HookesConstant" | "N/m" | 21, 1 |
| QX_HEAD | QX_REALVARIABLE | 50 | -1e6 | 1e6 |  | "Head" | "kJ/kg" | 33, 8 |
| QX_POWER | QX_REALVARIABLE | 10 | -1e8 | 1e8 |  | "Power" | "kW" | 19, 3 |
| QX_POWER_ELECTRIC | QX_POWER | 10 | -1e8 | 1e8 |  | "ElectricPower" | "kW" | 47, 2 |
| QX_VOLTAGE | QX_REALVARIABLE | 100 | 0 | 1e9 |  | "ElectricalVoltage" | "V" | 113, 1 |
| QX_CURRENT | QX_REALVARIABLE | 10 | 0 | 1e12 |  | "ElectricalCurrent" | "A" | 114, 1 |
| QX_MASS | QX_REALVARIABLE | 10 | 0 | 1e10 |  | "Mass" | "kg" | 18, 1 |
| QX_TIME_ | QX_REALVARIABLE | 0.0001 | 0 | 10000 |  | "Time" | "hr" | 24, 2 |
| QX_TIMEMIN | QX_REALVARIABLE | 1 | 0 | 1e6 |  | "TimeMin" | "min" | 24, 5 |
| QX_TIMESEC | QX_REALVARIABLE | 1 | 0 | 1e8 |  | "TimeSec" | "s" | 24, 1 |
| QX_FRICFACTOR | QX_REALVARIABLE | 0.05 | 1e-5 | 2000 |  |  |  |  |
| QX_DELTA_P | QX_REALVARIABLE | 100 | 1 | 100000 |  | "PressureDiffSmall" | "N/m2" | 75, 1 |
| QX_PRESS_DROP_COEFF | QX_REALVARIABLE | 1 | 0 | 1e30 |  | "PressureDropCoeff" | "m1.5 kg0.5/hr/bar0.5" | 0, 0 |
| QX_PRESS_DROP_COEFF2 | QX_REALVARIABLE | 1 | 0 | 1e30 |  | "PressureDropCoeff2" | "bar hr2/kg/m3" | 0, 0 |
| QX_TEMPERATURE | QX_REALVARIABLE | 25 | -246 | 5000 |  | "Temperature" | "C" | 22, 4 |
| QX_TEMPERATURE_ABS | QX_REALVARIABLE | 300 | 27 | 5273 |  | "AbsoluteTemperature" | "K" | 22, 1 |
| QX_REFTEMP | QX_TEMPERATURE_ABS | 1e6 |  | 1e6 |  |  |  |  |
| QX_TEMP_DIFF | QX_REALVARIABLE | 10 | -10000 | 10000 |  | "TemperatureDifference" | "C" | 31, 4 |
| QX_PRESSURE | QX_REALVARIABLE | 1 | 1e-30 | 5e6 |  | "Pressure" | "bar" | 20, 5 |
| QX_PRESS_DIFF | QX_REALVARIABLE | 0.01 | -5e6 | 5e6 |  | "PressureDifference" | "bar" | 75, 5 |
| QX_ENTH_MOL | QX_REALVARIABLE | 0.05 | -1000 | 1000 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_ENTH_MOL_LIQ | QX_ENTH_MOL | 0.025 | -1000 | 1000 |  |  |  |  |
| QX_ENTH_MOL_VAP | QX_ENTH_MOL | 0.06 | -1000 | 1000 |  |  |  |  |
| QX_ENTH_MOL_SOL | QX_ENTH_MOL | 0.025 | -10 | 10 |  |  |  |  |
| QX_ENTH_MASS | QX_REALVARIABLE | 0.5 | -1000 | 1000 |  | "MassEnthalpy" | "MJ/kg" | 40, 10 |
| QX_ENTR_MOL | QX_REALVARIABLE | 0 | -10000 | 10000 |  | "MolarEntropy" | "kJ/kmol/K" | 15, 7 |
| QX_ENTR_MOL_LIQ | QX_ENTR_MOL |  |  |  |  |  |  |  |
| QX_ENTR_MOL_VAP | QX_ENTR_MOL |  |  |  |  |  |  |  |
| QX_ENTR_MOL_SOL | QX_ENTR_MOL |  |  |  |  |  |  |  |
| QX_CP_MASS | QX_REALVARIABLE | 1 | 0.1 | 10 |  | "MassHeatCapacity" | "kJ/kg/K" | 49, 6 |
| QX_CP_MASS_LIQ | QX_CP_MASS | 1 | 0.1 | 10 |  |  |  |  |
| QX_ENERGY_ACT | QX_REALVARIABLE | 1 | -1e9 | 1e9 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_DENS_MASS | QX_REALVARIABLE | 1000 | 1e-30 | 500000 |  | "MassDensity" | "kg/m3" | 3, 1 |
| QX_DENS_MASS_LIQ | QX_DENS_MASS |  |  |  |  |  |  |  |
| QX_DENS_MASS_SOL | QX_DENS_MASS | 2000 | 250 |  |  |  |  |  |
| QX_DENS_MASS_VAP | QX_DENS_MASS | 1 |  | 1000 |  |  |  |  |
| QX_DENS_MOL | QX_REALVARIABLE | 20 | 1e-30 | 5000 |  | "MolarDensity" | "kmol/m3" | 37, 1 |
| QX_DENS_MOL_LIQ | QX_DENS_MOL |  | 0.001 |  |  |  |  |  |
| QX_DENS_MOL_SOL | QX_DENS_MOL |  | 0.1 |  |  |  |  |  |
| QX_DENS_MOL_VAP | QX_DENS_MOL | 0.01 |  | 250 |  |  |  |  |
| QX_VOL_MOL | QX_REALVARIABLE | 0.05 | 0.0002 | 1e30 |  | "MolarVolume" | "m3/kmol" | 43, 1 |
| QX_VOL_MOL_LIQ | QX_VOL_MOL | 0.05 | 0.0002 | 1000 |  |  |  |  |
| QX_MOLWEIGHT | QX_REALVARIABLE | 75 | 1e-5 | 1e10 |  | "MolarWeight" | "kg/kmol" | 0, 0 |
| QX_SURF_TENS | QX_REALVARIABLE | 0.05 | 0 | 1 |  | "SurfaceTension" | "N/m" | 21, 1 |
| QX_CONDUCTIVITY | QX_REALVARIABLE | 1 | 0.001 | 500 |  | "ThermalConductivity" | "W/m/K" | 23, 1 |
| QX_MOLEFRACTION | QX_FRACTION |  |  |  |  | "MoleFraction" | "kmol/kmol" | 85, 1 |
| QX_VAPFRACTION | QX_FRACTION |  |  |  |  | "MoleFraction" | "kmol/kmol" | 85, 1 |
| QX_VAPFRACTION_WIDE | QX_FRACTION | 0.5 | -1 | 1001 |  | "MoleFraction" | "kmol/kmol" | 85, 1 |
| QX_LIQFRACTION | QX_FRACTION |  |  |  |  | "MoleFraction" | "kmol/kmol" | 85, 1 |
| QX_SOLFRACTION | QX_FRACTION |  |  |  |  | "MoleFraction" | "kmol/kmol" | 85, 1 |
| QX_PHASEFACTOR | QX_REALVARIABLE | 0 | 0 | 1 |  |  |  |  |
| QX_CONC_MOLE | QX_REALVARIABLE | 0.5 | 0 | 5000 |  | "MolarDensity" | "kmol/m3" | 37, 1 |
| QX_REACTION | QX_REALVARIABLE | 10 | -1e20 | 1e20 |  | "MolarReactionRate" | "kmol/hr/m3" | 123, 3 |
| QX_REACTION_MASS | QX_REALVARIABLE | 1000 | -1e20 | 1e20 |  | "MassReactionRate" | "kg/hr/m3" | 0, 0 |
| QX_PH | QX_REALVARIABLE | 7 | -5 | 20 |  |  |  |  |
| QX_K_VALUE | QX_REALVARIABLE | 1 | 1e-14 | 1e30 |  |  |  |  |
| QX_POLATTRIBUTES | QX_REALVARIABLE | 1 | 0 | 1e15 |  |  |  |  |
| QX_POLATTRATES | QX_REALVARIABLE | 1000 | -1e15 | 1e15 | 1000 |  |  |  |
| QX_SEG_MASS | QX_REALVARIABLE | 10 | 0 | 1e8 |  |  |  |  |
| QX_ZMOM_MASS | QX_REALVARIABLE | 0.01 | 0 | 100000 |  |  |  |  |
| QX_SMOM_MASS | QX_REALVARIABLE | 10 | 0 | 1e8 |  |  |  |  |
| QX_CP_MOL | QX_REALVARIABLE | 100 | 1 | 10000 |  | "MolarHeatCapacity" | "kJ/kmol/K" | 0, 0 |
| QX_CP_MOL_LIQ | QX_CP_MOL | 100 | 1 | 10000 |  |  |  |  |
| QX_CP_MOL_VAP | QX_CP_MOL | 100 | 1 | 10000 |  |  |  |  |
| QX_CV_MOL | QX_REALVARIABLE | 100 | 1 | 10000 |  | "MolarHeatCapacity" | "kJ/kmol/K" | 0, 0 |
| QX_CV_MOL_LIQ | QX_CV_MOL | 100 | 1 | 10000 |  |  |  |  |
| QX_CV_MOL_VAP | QX_CV_MOL | 100 | 1 | 10000 |  |  |  |  |
| QX_CP_MASS_VAP | QX_CP_MASS | 1 | 0.1 | 10 |  |  |  |  |
| QX_GIBBS_MOL | QX_REALVARIABLE | 0.05 | -1000 | 1000 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_GIBBS_MOL_LIQ | QX_GIBBS_MOL | 0.05 | -1000 | 1000 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_GIBBS_MOL_SOL | QX_GIBBS_MOL | 0.05 | -1000 | 1000 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_GIBBS_MOL_VAP | QX_GIBBS_MOL | 0.05 | -1000 | 1000 |  | "MolarEnthalpy" | "GJ/kmol" | 39, 11 |
| QX_GIBB_MOL_SOL | QX_REALVARIABLE | 0 | -1000 | 1000 |  | "MolarGibbs" | "kJ/kmol" | 39, 10 |
| QX_ENTH_MASS_LIQ | QX_ENTH_MASS | 0.5 | -1000 | 1000 |  |  |  |  |
| QX_ENTH_MASS_VAP | QX_ENTH_MASS | 0.5 | -1000 | 1000 |  |  |  |  |
| QX_HEAT_REACT | QX_REALVARIABLE | 1 | -100 | 100 |  | "HeatOfReaction" | "GJ/m3/hr" | 122, 6 |
| QX_PRESSURE_BS | QX_PRESSURE |  | 1e-10 |  |  |  |  |  |
| QX_PRESS_DROP | QX_PRESS_DIFF |  | 0 |  |  |  |  |  |
| QX_PRESS_RISE | QX_PRESS_DIFF |  | 0 | 500 |  |  |  |  |
| QX_TEMP_DROP | QX_TEMP_DIFF |  | 0 | 1000 |  |  |  |  |
| QX_TEMP_RISE | QX_TEMP_DIFF |  | 0 | 1000 |  |  |  |  |
| QX_FUGACITY | QX_REALVARIABLE | 0.1 | 0 | 10 |  |  |  |  |
| QX_FUGA_LIQ | QX_FUGACITY | 0.5 | 0 | 5 |  |  |  |  |
| QX_FUGA_VAP | QX_FUGACITY | 0.5 | 0 | 10 |  |  |  |  |
| QX_FUGA_SOL | QX_FUGACITY | 0.1 | 0 | 2 |  |  |  |  |
| QX_ACT_COEFF | QX_REALVARIABLE | 1 | 0 | 30 |  |  |  |  |
| QX_ACT_COEFF_LIQ | QX_ACT_COEFF | 1 | 0 | 30 |  |  |  |  |
| QX_VISCOSITY | QX_REALVARIABLE | 1 | 1e-30 | 100000 |  | "Viscosity" | "cP" | 26, 2 |
| QX_VISC_LIQ | QX_VISCOSITY | 1 |  |  |  |  |  |  |
| QX_VISC_VAP | QX_VISCOSITY | 0.01 |  |  |  |  |  |  |
| QX_DIFFUSIVITY | QX_REALVARIABLE | 0.001 | 0 | 1 |  | "Diffusivity" | "cm2/s" | 4, 3 |
| QX_DIFFUS_LIQ | QX_DIFFUSIVITY | 1.5e-05 |  | 0.01 |  |  |  |  |
| QX_DIFFUS_VAP | QX_DIFFUSIVITY | 0.1 |  |  |  |  |  |  |
| QX_COND_LIQ | QX_CONDUCTIVITY | 0.2 | 0.01 | 10 |  |  |  |  |
| QX_COND_VAP | QX_CONDUCTIVITY | 0.1 |  | 1 |  |  |  |  |
| QX_MASSFRACTION | QX_FRACTION |  |  |  |  | "MassFraction" | "kg/kg" | 85, 1 |
| QX_LIQMASSFRACTION | QX_FRACTION |  |  |  |  | "MassFraction" | "kg/kg" | 85, 1 |
| QX_VAPMASSFRACTION | QX_FRACTION |  |  |  |  | "MassFraction" | "kg/kg" | 85, 1 |
| QX_SOLMASSFRACTION | QX_FRACTION |  |  |  |  | "MassFraction" | "kg/kg" | 85, 1 |
| QX_MASSFRACTION_WIDE | QX_MASSFRACTION |  |  | 1e30 |  |  |  |  |
| QX_MOLEFRACTION_WIDE | QX_MOLEFRACTION |  |  | 1e30 |  |  |  |  |
| QX_MOLE_PERCENT | QX_PERCENT |  |  |  |  | "MolePercent" |  | 0, 0 |
| QX_VOL_PERCENT | QX_PERCENT |  |  |  |  | "VolumePercent" |  | 0, 0 |
| QX_WT_PERCENT | QX_PERCENT |  |  |  |  | "WeightPercent" |  | 0, 0 |
| QX_CAT_FRACTION | QX_REALVARIABLE | 0 | 0 | 1 |  |  |  |  |
| QX_MOLALITY | QX_REALVARIABLE | 1 | 0 | 1e30 |  | "MolesPerMass" | "mol/kg" | 0, 0 |
| QX_MOLE_MASS | QX_REALVARIABLE | 0.0001 | 0 | 10000 |  | "MolesPerMass" | "mol/kg" | 0, 0 |
| QX_CONC_MASS | QX_REALVARIABLE | 10 | 0 | 500000 |  | "MassDensity" | "kg/m3" | 3, 1 |
| QX_VOL_ACT | QX_VOL_MOL | 0 | -1000000 | 1000000 |  |  |  |  |
| QX_VOL_MASS | QX_REALVARIABLE | 0.1 | 2e-08 | 1e30 |  | "MassSpecificVolume" | "m3/kg" | 115, 1 |
| QX_VOL_MOL_VAP | QX_VOL_MOL | 100 | 0.004 | 1e30 |  |  |  |  |
| QX_TMOM_MASS | QX_REALVARIABLE | 10 | 0 | 1e8 |  |  |  |  |
| QX_COMPONENTATTRIBUTE | QX_REALVARIABLE | 1e35 |  |  |  |  |  |  |
)";

enum Column { kValue, kLower, kUpper, kScale, kQuantity, kUnit, kRowCol, kColumns };

struct Row {
  std::string name, base;
  std::string cell[kColumns];
};

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::map<std::string, Row> ParseTable() {
  std::map<std::string, Row> rows;
  std::istringstream in(kExpectedTable);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::string::size_type pos = 1;
    while (true) {
      const auto next = line.find('|', pos);
      if (next == std::string::npos) break;
      cells.push_back(Trim(line.substr(pos, next - pos)));
      pos = next + 1;
    }
    EXPECT_EQ(cells.size(), 9u) << line;
    if (cells.size() != 9u) continue;
    Row r;
    r.name = cells[0];
    r.base = cells[1];
    for (int c = 0; c < kColumns; ++c) {
      std::string v = cells[2 + c];
      if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
      r.cell[c] = v;
    }
    EXPECT_TRUE(rows.emplace(r.name, r).second) << "twice in the table: " << r.name;
  }
  return rows;
}

const std::map<std::string, Row>& Expected() {
  static const auto rows = ParseTable();
  return rows;
}

// What the runtime's variable answers where no type on the chain sets anything.
QX_TypeAnswers RuntimeAnswers() {
  const QX_REALVARIABLE probe(false);
  QX_TypeAnswers a{};
  a.object[QX_ANSWER_VALUE] = probe.QX_DefaultVALUE();
  a.object[QX_ANSWER_LOWER] = probe.QX_DefaultLOWER();
  a.object[QX_ANSWER_UPPER] = probe.QX_DefaultUPPER();
  a.object[QX_ANSWER_SCALE] = probe.QX_DefaultSCALE();
  a.object[QX_ANSWER_QUANTITY] = probe.QX_DefaultPHYSICALQUANTITY();
  a.object[QX_ANSWER_UNIT] = probe.QX_DefaultBASEUOMNAME();
  a.row = probe.QX_PQRow();
  a.column = probe.QX_PQCol();
  return a;
}

std::map<std::string, const QX_TypeEntry*> RegisteredVariables() {
  std::map<std::string, const QX_TypeEntry*> out;
  int n = 0;
  const QX_TypeEntry* all = QX_TypeRegistry(&n);
  for (int i = 0; i < n; ++i)
    if (all[i].kind == QX_TYPE_VARIABLE) out.emplace(all[i].name, &all[i]);
  return out;
}

QX_TypeAnswers Ask(const QX_TypeEntry* e) {
  QX_TypeAnswers a{};
  e->ask(&a);
  return a;
}

constexpr int kAnswerOf[] = {QX_ANSWER_VALUE, QX_ANSWER_LOWER,    QX_ANSWER_UPPER,
                             QX_ANSWER_SCALE, QX_ANSWER_QUANTITY, QX_ANSWER_UNIT};

TEST(VariableTypes, RegistryHoldsExactlyTheTabledTypesWithTheirBases) {
  const auto registered = RegisteredVariables();
  const auto& expected = Expected();
  EXPECT_EQ(registered.size(), expected.size());
  for (const auto& [name, row] : expected) {
    auto it = registered.find(name);
    ASSERT_NE(it, registered.end()) << name << " is missing";
    EXPECT_STREQ(it->second->base, row.base.c_str()) << name;
    EXPECT_EQ(it->second->size, sizeof(QX_REALVARIABLE)) << name << " adds data to its base";
  }
  for (const auto& [name, entry] : registered) EXPECT_TRUE(expected.count(name)) << name << " is not in the table";
}

// For every type and every answer: the nearest type on its chain (itself
// first) that sets the cell answers it, with that type's own object; where
// none does, the runtime's object answers. A type that sets a cell owns an
// object distinct from the one its base answers, even for an equal value.
TEST(VariableTypes, EveryAnswerComesFromTheNearestTypeThatSetsIt) {
  const auto registered = RegisteredVariables();
  const auto& expected = Expected();
  const QX_TypeAnswers runtime = RuntimeAnswers();
  std::map<std::string, QX_TypeAnswers> asked;
  for (const auto& [name, entry] : registered) asked[name] = Ask(entry);

  for (const auto& [name, row] : expected) {
    if (!registered.count(name)) continue;
    SCOPED_TRACE(name);
    unsigned own = 0;
    for (int c = 0; c < kColumns; ++c) {
      // Nearest setter along the expected chain.
      const Row* setter = nullptr;
      for (const Row* r = &row; r;) {
        if (!r->cell[c].empty()) {
          setter = r;
          break;
        }
        auto it = expected.find(r->base);
        r = it == expected.end() ? nullptr : &it->second;
      }
      const QX_TypeAnswers& mine = asked[name];
      if (c == kRowCol) {
        if (!row.cell[c].empty()) own |= (1u << QX_ANSWER_ROW) | (1u << QX_ANSWER_COLUMN);
        int er = runtime.row, ec = runtime.column;
        if (setter) {
          ASSERT_EQ(std::sscanf(setter->cell[c].c_str(), "%d, %d", &er, &ec), 2);
        }
        EXPECT_EQ(mine.row, er);
        EXPECT_EQ(mine.column, ec);
        continue;
      }
      const int a = kAnswerOf[c];
      if (!row.cell[c].empty()) own |= 1u << a;
      const QX_Value* got = mine.object[a];
      ASSERT_NE(got, nullptr) << "answer " << a;
      if (!setter) {
        EXPECT_EQ(got, runtime.object[a]) << "answer " << a << " should be the runtime's object";
        continue;
      }
      if (c <= kScale)
        EXPECT_EQ(got->Real(), std::strtod(setter->cell[c].c_str(), nullptr)) << "answer " << a;
      else
        EXPECT_STREQ(got->Text(), setter->cell[c].c_str()) << "answer " << a;
      EXPECT_EQ(got->Tag(), 0u);
      EXPECT_EQ(got, asked[setter->name].object[a]) << "answer " << a << " should be " << setter->name << "'s object";
      if (setter == &row) {
        const QX_Value* basesAnswer = row.base == "QX_REALVARIABLE" ? runtime.object[a] : asked[row.base].object[a];
        EXPECT_NE(got, basesAnswer) << "answer " << a << " should be an object of the type's own";
      }
    }
    EXPECT_EQ(registered.at(name)->own, own) << "the answers the type sets itself";
  }
}

// Nothing checks a default against its bounds, but wherever the library sets
// the bounds its defaults lie within them.
TEST(VariableTypes, DefaultsLieWithinTheBoundsTheLibrarySets) {
  const QX_TypeAnswers runtime = RuntimeAnswers();
  for (const auto& [name, entry] : RegisteredVariables()) {
    const QX_TypeAnswers a = Ask(entry);
    if (a.object[QX_ANSWER_LOWER] == runtime.object[QX_ANSWER_LOWER] ||
        a.object[QX_ANSWER_UPPER] == runtime.object[QX_ANSWER_UPPER])
      continue;
    const double v = a.object[QX_ANSWER_VALUE]->Real();
    EXPECT_LE(a.object[QX_ANSWER_LOWER]->Real(), v) << name;
    EXPECT_LE(v, a.object[QX_ANSWER_UPPER]->Real()) << name;
  }
}

TEST(VariableTypes, AnswersAreBuiltOnceAndSharedByEveryInstance) {
  QX_FLOW_MOL a(false), b(false);
  QX_FLOW_MOL_ derived(false);
  QX_Value* first = a.QX_DefaultVALUE();
  EXPECT_EQ(first, a.QX_DefaultVALUE());
  EXPECT_EQ(first, b.QX_DefaultVALUE());
  EXPECT_EQ(first, derived.QX_DefaultVALUE());
  EXPECT_NE(a.QX_DefaultLOWER(), derived.QX_DefaultLOWER());

  // The fraction family: the mole-fraction types answer QX_FRACTION's very
  // objects; the wide vapour fraction owns an equal default.
  QX_FRACTION f(false);
  QX_MOLEFRACTION x(false);
  QX_VAPFRACTION_WIDE w(false);
  EXPECT_EQ(x.QX_DefaultVALUE(), f.QX_DefaultVALUE());
  EXPECT_EQ(x.QX_DefaultUPPER(), f.QX_DefaultUPPER());
  EXPECT_NE(w.QX_DefaultVALUE(), f.QX_DefaultVALUE());
  EXPECT_EQ(w.QX_DefaultVALUE()->Real(), 0.5);
  EXPECT_EQ(w.QX_DefaultUPPER()->Real(), 1001.0);
}

// The runtime reads a new instance's value, bounds, scale, quantity and unit
// from the type's answers; for a variable built with false it reads nothing.
TEST(VariableTypes, AnInstanceBuiltWithTrueStartsFromItsTypesAnswers) {
  for (const auto& [name, entry] : RegisteredVariables()) {
    SCOPED_TRACE(name);
    const QX_TypeAnswers a = Ask(entry);
    std::unique_ptr<unsigned char[]> storage(new unsigned char[entry->size + alignof(std::max_align_t)]);
    void* aligned = storage.get() + (alignof(std::max_align_t) -
                                     reinterpret_cast<std::uintptr_t>(storage.get()) % alignof(std::max_align_t));
    QX_Type* made = entry->construct(aligned);
    auto* v = dynamic_cast<QX_REALVARIABLE*>(made);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Value(), a.object[QX_ANSWER_VALUE]->Real());
    EXPECT_EQ(v->Lower(), a.object[QX_ANSWER_LOWER]->Real());
    EXPECT_EQ(v->Upper(), a.object[QX_ANSWER_UPPER]->Real());
    EXPECT_EQ(v->Scale(), a.object[QX_ANSWER_SCALE]->Real());
    EXPECT_STREQ(v->PhysicalQuantity(), a.object[QX_ANSWER_QUANTITY]->Text());
    EXPECT_STREQ(v->BaseUnit(), a.object[QX_ANSWER_UNIT]->Text());
    entry->destroy(made);
  }
}

// Built with false (as a derived type builds its base part), a variable has
// not been through the runtime's initialisation: no attributes, no value.
TEST(VariableTypes, AnInstanceBuiltWithFalseIsNotInitialised) {
  QX_FLOW_MOL_LIQ_REV bare(false);
  EXPECT_EQ(bare.PropertyCount(), 0);
  EXPECT_EQ(bare.Value(), 0.0);
  QX_FLOW_MOL_LIQ_REV full;
  EXPECT_GT(full.PropertyCount(), 0);
  EXPECT_EQ(full.Value(), 10.0);
  EXPECT_EQ(full.Lower(), -1e10);
  EXPECT_STREQ(full.BaseUnit(), "kmol/hr");
  EXPECT_EQ(&*full, &full);
}

// A component attribute starts at 1e35, beyond the usual 1e30 limit, with the
// runtime's bounds: the value must reach the instance unclipped.
TEST(VariableTypes, ComponentAttributeKeepsItsDefaultBeyondTheUsualLimit) {
  QX_COMPONENTATTRIBUTE attribute;
  const QX_REALVARIABLE plain(false);
  EXPECT_EQ(attribute.QX_DefaultVALUE()->Real(), 1e35);
  EXPECT_EQ(attribute.Value(), 1e35);
  EXPECT_EQ(attribute.QX_DefaultLOWER(), plain.QX_DefaultLOWER());
  EXPECT_EQ(attribute.QX_DefaultUPPER(), plain.QX_DefaultUPPER());
  EXPECT_EQ(attribute.Lower(), plain.QX_DefaultLOWER()->Real());
  EXPECT_EQ(attribute.Upper(), plain.QX_DefaultUPPER()->Real());
  QX_COMPONENTATTRIBUTE copy(false);
  copy = attribute;
  EXPECT_EQ(copy.Value(), 1e35);
}

TEST(VariableTypes, OnlyTheRateOfAttributesSetsTheScale) {
  QX_POLATTRATES rates(false);
  QX_POLATTRIBUTES attributes(false);
  const QX_REALVARIABLE plain(false);
  EXPECT_EQ(rates.QX_DefaultSCALE()->Real(), 1000.0);
  EXPECT_EQ(rates.QX_DefaultSCALE(), rates.QX_DefaultSCALE());
  EXPECT_EQ(attributes.QX_DefaultSCALE(), plain.QX_DefaultSCALE());
}

// The classes derive as their tables say: a signed phase flow is a signed
// flow and a flow, but not the forward phase flow.
static_assert(std::is_base_of_v<QX_FLOW_MOL_REV, QX_FLOW_MOL_LIQ_REV>);
static_assert(std::is_base_of_v<QX_FLOW_MOL, QX_FLOW_MOL_LIQ_REV>);
static_assert(std::is_base_of_v<QX_REALVARIABLE, QX_FLOW_MOL_LIQ_REV>);
static_assert(!std::is_base_of_v<QX_FLOW_MOL_LIQ, QX_FLOW_MOL_LIQ_REV>);
static_assert(!std::is_base_of_v<QX_FLOW_MASS_VAP, QX_FLOW_MASS_VAP_REV>);
static_assert(std::is_base_of_v<QX_FLOW_MASS_REV, QX_FLOW_MASS_VAP_REV>);
static_assert(!std::is_base_of_v<QX_FLOW_MASS, QX_FLOW_MASS_SPECIFIC>);
static_assert(!std::is_base_of_v<QX_VELOCITY, QX_CAPACITYFACTORWELBO>);
static_assert(!std::is_base_of_v<QX_CP_MOL, QX_CV_MOL_VAP>);
static_assert(std::is_base_of_v<QX_MOLEFRACTION, QX_MOLEFRACTION_WIDE>);
static_assert(std::is_base_of_v<QX_FRACTION, QX_MOLEFRACTION_WIDE>);
static_assert(std::is_base_of_v<QX_TEMPERATURE_ABS, QX_REFTEMP>);

}  // namespace
