#pragma once
// Relief-device flow: homogeneous-equilibrium (HEM) nozzle integration over a
// specific-volume curve, the Diener throttling-valve form of it, and the
// viscosity correction factor of relief valves.

#include "qxequip/common.hpp"

namespace qxequip {

// Specific volume of the relieving mixture along its isentrope from the inlet.
class SpecificVolumeCurve {
 public:
  virtual ~SpecificVolumeCurve() = default;
  // m3/kg at the pressure p (bar); answers a non-positive value when it cannot.
  virtual double volume(double p) const = 0;
};

// The relief models' fit: v(p) = vA (1 + alpha ((p1 / p)^beta - 1)) below p1
// and vA at and above p1 (a subcooled liquid does not expand).
struct SimpsonFit final : SpecificVolumeCurve {
  double p1 = 1.0;    // reference (first fit) pressure, bar
  double vA = 1e-3;   // specific volume at p1, m3/kg
  double alpha = 0.0;
  double beta = 1.0;
  SimpsonFit() = default;
  SimpsonFit(double p1_, double vA_, double alpha_, double beta_)
      : p1(p1_), vA(vA_), alpha(alpha_), beta(beta_) {}
  double volume(double p) const override;
};

struct HemFlowResult : Status {
  double flux = 0.0;      // mass flux at the throat, kg/(s m2)
  double pThroat = 0.0;   // throat (vena-contracta) pressure, bar
  double critical = 0.0;  // 1 when the flow is choked, else 0
};

// Isentropic nozzle flow from the inlet pressure p0 (bar) towards pEnd (bar):
// G(p) = sqrt(2 * integral from p to p0 of v dp) / v(p). The flux is the
// largest G between p0 and pEnd: an interior maximum is the critical (choked)
// state, otherwise the flow expands to pEnd. The integral is taken by Simpson's
// rule on `points` intervals (at least 8) with the maximum refined between
// them. With pEnd at or above p0 nothing flows.
HemFlowResult hemFlow(const SpecificVolumeCurve& curve, double p0, double pEnd, double points);

// The HEM routine of the relief models: the curve is the Simpson fit.
inline HemFlowResult simpsonIntegration(double p0, double p1, double pEnd, double vA, double alpha,
                                        double beta, double points) {
  return hemFlow(SimpsonFit(p1, vA, alpha, beta), p0, pEnd, points);
}

struct DienerResult : Status {
  double flux = 0.0;       // kg/(s m2)
  double pThroat = 0.0;    // bar
  double areaRatio = 0.0;  // narrowest flow area over the valve's cross-section
};

// The Diener throttling-valve routine. selector 1: the critical state of the
// HEM flow from p0 towards pEnd (as hemFlow); selector 0: the flux of the HEM
// flow expanded to pEnd, taken as the throat pressure. The area ratio sigma is
// the one at which the valve's resistance (A0 / Kv)^2 / C is explained by the
// contraction and its momentum recovery alone:
// (sigma A0 / Kv)^2 / C + sigma^2 - 1 + 2 sigma (1 - sigma) / (1 - (1 - sigma)(1 - sigma^0.25)) = 0.
DienerResult dienerIntegration(double p0, double pSat, double pEnd, double vA, double alpha,
                               double beta, double area, double cDiener, double kv,
                               double selector, double points);

struct ViscosityCorrectionResult : Status {
  double kv = 0.0;
};

// Viscosity correction factor of relief valves in liquid service:
// Kv = 1 / (0.9935 + 2.878 / Re^0.7 + 342.75 / Re^1.5), at most 1, and 0 at
// Re = 0 (the formula's limit).
ViscosityCorrectionResult viscosityCorrection(double reynolds);

}  // namespace qxequip
