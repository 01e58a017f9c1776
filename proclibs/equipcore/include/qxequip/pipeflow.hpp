#pragma once
// Gas-liquid pipe flow: liquid holdup and frictional pressure gradient by the
// correlation that the pipe names, and the two pipe routines built on them.
//
// Holdup correlations: "Darcy" (no slip), "Beggs-Brill", "Flanigan",
// "Lockhart-Martinelli", "Rouhani".
// Friction correlations: "Darcy" (homogeneous), "Beggs-Brill", "Dukler",
// "Hagedorn-Brown", "Lockhart-Martinelli", "Ergun" (packed beds).
// The other names of the pipes' option lists are recognised and answered with
// kUnsupported; a name outside the lists with kUnknownOption.

#include <string_view>

#include "qxequip/common.hpp"

namespace qxequip {

// The state of the flow at one point of a pipe, in the pipes' units.
struct PipeFlowPoint {
  double diameter = 0.0;        // internal diameter, m
  double length = 0.0;          // section length, m
  double efficiency = 1.0;      // pipe efficiency: friction loss is divided by its square
  double angle = 0.0;           // inclination, rad, positive upward
  double relRoughness = 0.0;    // e/D
  double velocity = 0.0;        // mixture velocity, m/s, signed with the flow
  double pressure = 1.0;        // bar
  double lambda = 1.0;          // no-slip liquid volume fraction (liquid volumetric flow fraction)
  double quality = -1.0;        // vapour mass flow fraction; negative: derived from lambda
  double rhoL = 1000.0;         // liquid mass density, kg/m3
  double rhoV = 1.0;            // vapour mass density, kg/m3
  double sigma = 0.0;           // surface tension, N/m
  double viscL = 1.0;           // liquid viscosity, cP
  double viscV = 0.01;          // vapour viscosity, cP
  // Packed bed (the "Ergun" friction correlation only).
  bool packedBed = false;
  double voidage = 0.0;         // bed voidage
  double particleDiameter = 0.0;  // m
  double sphericity = 1.0;
};

struct HoldupResult : Status {
  double holdup = 0.0;  // in-situ liquid volume fraction
};

struct FrictionGradientResult : Status {
  double gradient = 0.0;  // frictional pressure gradient, Pa/m, with the sign of the velocity
};

// Liquid holdup at the point.
HoldupResult liquidHoldup(const PipeFlowPoint& p, std::string_view correlation);

// Frictional pressure gradient at the point, for the given holdup (the pipe
// efficiency is not applied here).
FrictionGradientResult frictionGradient(const PipeFlowPoint& p, double holdup,
                                        std::string_view correlation);

struct PipeSectionResult : Status {
  double holdup = 0.0;          // liquid fraction
  double dpFriction = 0.0;      // frictional pressure drop over the section, bar
  double dpAcceleration = 0.0;  // acceleration pressure drop over the section, bar
};

// The pipe-section routine: holdup, frictional and acceleration pressure drop
// over `length`. The acceleration term is the kinetic-energy term of Beggs and
// Brill, Ek = rho_s v_m v_sg / p, applied to the frictional and elevation drop:
// dp_acc = Ek / (1 - Ek) (dp_f + dp_el).
PipeSectionResult pipeSection(const PipeFlowPoint& p, std::string_view holdupCorrelation,
                              std::string_view frictionCorrelation);

struct PipeMomentumResult : Status {
  double holdup = 0.0;   // liquid volume fraction
  double dpConst = 0.0;  // frictional pressure-drop coefficient, bar/(m/s)2, over `length`
};

// The momentum routine of the distributed pipe: the holdup and the coefficient
// C with dp_f = C v |v| over the element (the efficiency applied). The
// coefficient is evaluated at |v|, and at 1e-6 m/s when the flow stands still.
PipeMomentumResult pipeMomentum(const PipeFlowPoint& p, std::string_view holdupCorrelation,
                                std::string_view frictionCorrelation);

}  // namespace qxequip
