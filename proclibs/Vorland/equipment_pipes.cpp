// Pipe hydraulics routines of the "Vorland" library: section pressure drop,
// friction factor, the momentum coefficient of a distributed pipe, sonic
// velocities, and the further pipe routines (flow conversion, pressure-drop
// coefficient and gradient, K-value, holdup).
//
// Every routine reads its arguments in the library's base units (m, m/s,
// rad, bar, kg/m3, kg/hr, N/m, cP, C, GJ/kmol, kg/kmol) and writes its outputs
// in the same units; the correlations themselves live in the equipment core.
// A correlation named by a text the core does not know fails with a reason
// that quotes the name.
#include <cmath>
#include <string>
#include <vector>

#include "qxequip/fluid.hpp"
#include "qxequip/friction.hpp"
#include "qxequip/pipeflow.hpp"
#include "qxequip/sonic.hpp"
#include "qxproc/routine_support.h"

namespace {
using namespace qxproc_lib;

// A failure of the equipment core, with its reason.
int CoreFail(const qxequip::Status& s) {
  if (s.ok()) return 0;
  return Fail(s.status == qxequip::kPropertyFailure ? kFailProperty : kFailInput, s.message);
}

// The pipe point of the section and momentum routines: the arguments from
// `first` on are diameter, length, efficiency, angle, relative roughness.
qxequip::PipeFlowPoint Geometry(const Args& a) {
  qxequip::PipeFlowPoint p;
  p.diameter = a.In(0);
  p.length = a.In(1);
  p.efficiency = a.In(2);
  p.angle = a.In(3);
  p.relRoughness = a.In(4);
  return p;
}

// velocity, pressure, liquid volume fraction, densities, surface tension,
// viscosities from argument k on.
void Flow(const Args& a, int k, qxequip::PipeFlowPoint& p) {
  p.velocity = a.In(k);
  p.pressure = a.In(k + 1);
  p.lambda = a.In(k + 2);
  p.rhoL = a.In(k + 3);
  p.rhoV = a.In(k + 4);
  p.sigma = a.In(k + 5);
  p.viscL = a.In(k + 6);
  p.viscV = a.In(k + 7);
}

int Section(const Args& a, const qxequip::PipeFlowPoint& p, int holdupArg) {
  const qxequip::PipeSectionResult r = qxequip::pipeSection(p, a.Text(holdupArg), a.Text(holdupArg + 1));
  if (int s = CoreFail(r)) return s;
  a.Out(0) = r.holdup;
  a.Out(1) = r.dpFriction;
  a.Out(2) = r.dpAcceleration;
  return 0;
}

// The fluid of a sonic-velocity routine: the procedure's components at a
// fixed composition, in equilibrium (two-phase flash) at every state, on a
// mass basis through the given molar weight.
class EquilibriumFluid final : public qxequip::FluidProperties {
 public:
  EquilibriumFluid(const qxprop::ComponentSet& set, qxprop::Fractions z, double molarWeight)
      : set_(set), z_(z), mw_(molarWeight) {}

  bool state(double temperature, double pressure, qxequip::FluidState& out) const override {
    const double tC = qxprop::toCelsius(temperature), pBar = pressure / 1e5;
    const qxprop::FlashResult f = qxprop::flash2(set_, qxprop::FlashSpec::TP, tC, pBar, z_);
    if (!f.status.ok()) {
      why_ = f.status.message;
      return false;
    }
    // Molar volume of the equilibrium mixture, m3/kmol.
    double volume = 0.0;
    if (f.vf > 0.0) {
      const auto v = qxprop::molarDensity(set_, qxprop::Phase::Vapour, tC, pBar, qxprop::Fractions(f.y));
      if (!v.status.ok() || !(v.value > 0.0)) return Refuse(v.status.message);
      volume += f.vf / v.value;
    }
    if (f.vf < 1.0) {
      const auto l = qxprop::molarDensity(set_, qxprop::Phase::Liquid, tC, pBar, qxprop::Fractions(f.x1));
      if (!l.status.ok() || !(l.value > 0.0)) return Refuse(l.status.message);
      volume += (1.0 - f.vf) / l.value;
    }
    out.density = mw_ / volume;
    out.enthalpy = f.h * 1e9 / mw_;  // GJ/kmol to J/kg
    out.entropy = f.s * 1e3 / mw_;   // kJ/kmol/K to J/kg/K
    return true;
  }

  const std::string& why() const { return why_; }

 private:
  bool Refuse(const std::string& text) const {
    why_ = text.empty() ? "the phase density is not positive" : text;
    return false;
  }
  const qxprop::ComponentSet& set_;
  qxprop::Fractions z_;
  double mw_;
  mutable std::string why_;
};

// Sonic velocity from (T or H, P, z, MW): `enthalpyGiven` selects H (GJ/kmol).
// The integer unit-set argument is not read: the arguments always come in
// the library's base units.
int Sonic(const Args& a, bool enthalpyGiven) {
  const Components* comps = nullptr;
  qxprop::Fractions z;
  if (int s = Composition(a, 2, a.inDims[0], comps, z)) return s;
  const double p = a.In(1), mw = a.In(3);
  if (!(p > 0.0) || !std::isfinite(p)) return Fail(kFailInput, "sonic velocity: the pressure must be positive");
  if (!(mw > 0.0) || !std::isfinite(mw)) return Fail(kFailInput, "sonic velocity: the molar weight must be positive");
  double tC = a.In(0);
  if (enthalpyGiven) {
    const qxprop::FlashResult f = qxprop::flash2(comps->set, qxprop::FlashSpec::PH, p, a.In(0), z);
    if (!f.status.ok()) return Fail(kFailProperty, "sonic velocity: " + f.status.message);
    tC = f.t;
  }
  const EquilibriumFluid fluid(comps->set, z, mw);
  const qxequip::SonicResult r = qxequip::sonicVelocityTP(fluid, qxprop::toKelvin(tC), p * 1e5);
  if (!r.ok()) {
    if (!fluid.why().empty()) return Fail(kFailProperty, std::string(r.message) + ": " + fluid.why());
    return CoreFail(r);
  }
  a.Out(0) = r.velocity;
  return 0;
}

// The packed-bed point of the pressure-drop coefficient and gradient
// routines: diameter, length, efficiency, angle, relative roughness,
// voidage, particle diameter, sphericity, velocity, vapour mass fraction,
// pressure, liquid volume fraction, liquid and vapour density, surface
// tension, liquid and vapour viscosity; holdup and friction correlation.
qxequip::PipeFlowPoint BedPoint(const Args& a) {
  qxequip::PipeFlowPoint p = Geometry(a);
  p.packedBed = true;
  p.voidage = a.In(5);
  p.particleDiameter = a.In(6);
  p.sphericity = a.In(7);
  p.velocity = a.In(8);
  p.quality = a.In(9);
  p.pressure = a.In(10);
  p.lambda = a.In(11);
  p.rhoL = a.In(12);
  p.rhoV = a.In(13);
  p.sigma = a.In(14);
  p.viscL = a.In(15);
  p.viscV = a.In(16);
  return p;
}

}  // namespace

// Section of a pipe: holdup, frictional and acceleration pressure drop (bar).
QXPROC_ROUTINE(SPPINT) {
  (void)d;
  (void)type;
  qxequip::PipeFlowPoint p = Geometry(a);
  Flow(a, 5, p);
  return Section(a, p, 13);
}

// The same with a packed bed: voidage, particle diameter and sphericity
// after the roughness.
QXPROC_ROUTINE(SPPINT3) {
  (void)d;
  (void)type;
  qxequip::PipeFlowPoint p = Geometry(a);
  p.packedBed = true;
  p.voidage = a.In(5);
  p.particleDiameter = a.In(6);
  p.sphericity = a.In(7);
  Flow(a, 8, p);
  return Section(a, p, 16);
}

// Darcy friction factor (Moody chart) from Reynolds number and relative
// roughness.
QXPROC_ROUTINE(SPPCBR) {
  (void)d;
  (void)type;
  const qxequip::FrictionResult r = qxequip::pipeFrictionFactor(a.In(0), a.In(1));
  if (int s = CoreFail(r)) return s;
  a.Out(0) = r.f;
  return 0;
}

// Momentum at one point of a distributed pipe: holdup and the frictional
// pressure-drop coefficient C (bar/(m/s)2) with dp = C v |v| over the
// element. The mass flow (input 7) is carried by velocity and densities and
// is not needed; the vapour mass fraction (input 8) is.
QXPROC_ROUTINE(SPPMOM) {
  (void)d;
  (void)type;
  qxequip::PipeFlowPoint p = Geometry(a);
  p.velocity = a.In(5);
  p.quality = a.In(7);
  p.pressure = a.In(8);
  p.lambda = a.In(9);
  p.rhoL = a.In(10);
  p.rhoV = a.In(11);
  p.sigma = a.In(12);
  p.viscL = a.In(13);
  p.viscV = a.In(14);
  const qxequip::PipeMomentumResult r = qxequip::pipeMomentum(p, a.Text(15), a.Text(16));
  if (int s = CoreFail(r)) return s;
  a.Out(0) = r.holdup;
  a.Out(1) = r.dpConst;
  return 0;
}

// Sonic velocities (m/s): from molar enthalpy (GJ/kmol) or temperature (C).
QXPROC_ROUTINE(SPPSONH) {
  (void)d;
  (void)type;
  return Sonic(a, true);
}

// The polymer form: the ideal property model has no polymer components (a
// list naming one is refused), so the attributes (inputs 6 to 8) do not
// change the conventional mixture's sonic velocity.
QXPROC_ROUTINE(SPPSONHP) {
  (void)d;
  (void)type;
  return Sonic(a, true);
}

QXPROC_ROUTINE(SPPSON) {
  (void)d;
  (void)type;
  return Sonic(a, false);
}

// Flow conversion of a gas-liquid pipe. Inputs: diameter (m), length (m),
// efficiency, angle (rad), relative roughness, liquid and vapour mass flow
// (kg/hr), pressure (bar), liquid and vapour density (kg/m3), liquid and
// vapour viscosity (cP), number of parallel lines (the flows divide evenly
// among them). Outputs: mixture velocity, superficial liquid and vapour
// velocity (m/s), no-slip liquid volume fraction, vapour mass fraction,
// no-slip density (kg/m3), no-slip Reynolds number, Darcy friction factor,
// homogeneous frictional and elevation pressure drop over the length (bar),
// and the kinetic-energy term rho v vsg / p of the acceleration drop.
QXPROC_ROUTINE(SPPCONV) {
  (void)d;
  (void)type;
  const double diam = a.In(0), length = a.In(1), eff = a.In(2), angle = a.In(3), rr = a.In(4);
  const double lines = a.In(13);
  const double fl = a.In(5), fv = a.In(6), p = a.In(7);
  const double rhoL = a.In(8), rhoV = a.In(9), muL = a.In(10), muV = a.In(11);
  if (!(diam > 0.0) || !(length >= 0.0) || !(eff > 0.0) || !std::isfinite(angle))
    return Fail(kFailInput, "flow conversion: the diameter and efficiency must be positive and the length not negative");
  if (!(lines >= 1.0) || !std::isfinite(lines))
    return Fail(kFailInput, "flow conversion: the number of parallel lines must be at least 1");
  if (!(fl >= 0.0) || !(fv >= 0.0) || !std::isfinite(fl + fv) || !(fl + fv > 0.0))
    return Fail(kFailInput, "flow conversion: the mass flows must not be negative and not both zero");
  if (!(p > 0.0)) return Fail(kFailInput, "flow conversion: the pressure must be positive");
  if ((fl > 0.0 && !(rhoL > 0.0 && muL > 0.0)) || (fv > 0.0 && !(rhoV > 0.0 && muV > 0.0)))
    return Fail(kFailInput, "flow conversion: a flowing phase needs a positive density and viscosity");
  const double area = 0.25 * qxequip::kPi * diam * diam * lines;
  const double ql = fl > 0.0 ? fl / 3600.0 / rhoL : 0.0, qv = fv > 0.0 ? fv / 3600.0 / rhoV : 0.0;  // m3/s
  const double vsl = ql / area, vsg = qv / area, vm = vsl + vsg;
  const double lambda = ql / (ql + qv);
  const double rhoN = (fl + fv) / 3600.0 / (ql + qv);
  const double muN = lambda * (fl > 0.0 ? muL : 0.0) + (1.0 - lambda) * (fv > 0.0 ? muV : 0.0);
  const double re = rhoN * vm * diam / (muN * qxequip::kPaSPerCp);
  const qxequip::FrictionResult f = qxequip::pipeFrictionFactor(re, rr);
  if (int s = CoreFail(f)) return s;
  const double dpf = f.f * rhoN * vm * vm / (2.0 * diam) * length / (eff * eff) / qxequip::kPaPerBar;
  const double dpel = rhoN * qxequip::kGravity * std::sin(angle) * length / qxequip::kPaPerBar;
  a.Out(0) = vm;
  a.Out(1) = vsl;
  a.Out(2) = vsg;
  a.Out(3) = lambda;
  a.Out(4) = fv / (fl + fv);
  a.Out(5) = rhoN;
  a.Out(6) = re;
  a.Out(7) = f.f;
  a.Out(8) = dpf;
  a.Out(9) = dpel;
  a.Out(10) = rhoN * vm * vsg / (p * qxequip::kPaPerBar);
  return 0;
}

// Frictional pressure-drop coefficient (bar/(m/s)2) over the length, packed
// beds included (inputs as BedPoint).
QXPROC_ROUTINE(SPDPCONST) {
  (void)d;
  (void)type;
  const qxequip::PipeMomentumResult r = qxequip::pipeMomentum(BedPoint(a), a.Text(17), a.Text(18));
  if (int s = CoreFail(r)) return s;
  a.Out(0) = r.dpConst;
  return 0;
}

// Frictional pressure gradient (bar/m, with the sign of the velocity), the
// efficiency applied; same inputs (the length is not needed).
QXPROC_ROUTINE(SPDPDZFR) {
  (void)d;
  (void)type;
  const qxequip::PipeFlowPoint p = BedPoint(a);
  const qxequip::HoldupResult h = qxequip::liquidHoldup(p, a.Text(17));
  if (int s = CoreFail(h)) return s;
  const qxequip::FrictionGradientResult g = qxequip::frictionGradient(p, h.holdup, a.Text(18));
  if (int s = CoreFail(g)) return s;
  a.Out(0) = g.gradient / (p.efficiency * p.efficiency) / qxequip::kPaPerBar;
  return 0;
}

// K-value of one component (input 4, counted from 1 in the list's order) at
// temperature (C), pressure (bar) and composition.
QXPROC_ROUTINE(SPFKCAL) {
  (void)d;
  (void)type;
  const Components* comps = nullptr;
  qxprop::Fractions z;
  const int n = a.inDims[0];
  if (int s = Composition(a, 2, n, comps, z)) return s;
  const int which = a.Integer(3);
  if (which < 1 || which > n)
    return Fail(kFailInput, "K-value: component " + std::to_string(which) + " is outside the list of " +
                                std::to_string(n) + " components");
  const qxprop::VectorResult k = qxprop::kValues(comps->set, a.In(0), a.In(1), z, z);
  if (!k.status.ok()) return Fail(kFailProperty, k.status.message);
  a.Out(0) = k.values[static_cast<std::size_t>(which - 1)];
  return 0;
}

// Liquid holdup. Inputs: diameter, angle, relative roughness, velocity,
// vapour mass fraction, pressure, liquid volume fraction, liquid and vapour
// density, surface tension, liquid and vapour viscosity; the correlation.
QXPROC_ROUTINE(SPHLD) {
  (void)d;
  (void)type;
  qxequip::PipeFlowPoint p;
  p.diameter = a.In(0);
  p.length = 0.0;
  p.angle = a.In(1);
  p.relRoughness = a.In(2);
  p.velocity = a.In(3);
  p.quality = a.In(4);
  p.pressure = a.In(5);
  p.lambda = a.In(6);
  p.rhoL = a.In(7);
  p.rhoV = a.In(8);
  p.sigma = a.In(9);
  p.viscL = a.In(10);
  p.viscV = a.In(11);
  const qxequip::HoldupResult r = qxequip::liquidHoldup(p, a.Text(12));
  if (int s = CoreFail(r)) return s;
  a.Out(0) = r.holdup;
  return 0;
}
