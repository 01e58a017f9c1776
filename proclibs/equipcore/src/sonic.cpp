#include "qxequip/sonic.hpp"

#include <cmath>

namespace qxequip {

namespace {

enum class Prop { Enthalpy, Entropy };

double pick(const FluidState& s, Prop which) {
  return which == Prop::Enthalpy ? s.enthalpy : s.entropy;
}

// Finds T with prop(T, P) = target by Newton's method with a difference
// slope, starting at t0.
bool solveTemperature(const FluidProperties& fluid, Prop which, double target, double pressure,
                      double t0, double& t, FluidState& at, Status& s) {
  t = t0;
  for (int it = 0; it < 60; ++it) {
    FluidState a, b;
    const double dt = 1e-5 * t;
    if (!fluid.state(t, pressure, a) || !fluid.state(t + dt, pressure, b)) {
      s.fail(kPropertyFailure, "sonic velocity: the fluid properties are not available at the state");
      return false;
    }
    const double f = pick(a, which) - target;
    const double slope = (pick(b, which) - pick(a, which)) / dt;
    if (!(slope > 0.0) || !std::isfinite(slope)) {
      s.fail(kNoConvergence, "sonic velocity: the temperature search met a flat or falling property");
      return false;
    }
    double step = f / slope;
    if (step > 0.5 * t) step = 0.5 * t;  // keep the temperature positive
    t -= step;
    if (std::fabs(step) <= 1e-12 * t) {
      if (!fluid.state(t, pressure, at)) {
        s.fail(kPropertyFailure, "sonic velocity: the fluid properties are not available at the state");
        return false;
      }
      return true;
    }
  }
  s.fail(kNoConvergence, "sonic velocity: the temperature search did not converge");
  return false;
}

}  // namespace

SonicResult sonicVelocityTP(const FluidProperties& fluid, double temperature, double pressure) {
  SonicResult r;
  if (!(temperature > 0.0) || !(pressure > 0.0) || !std::isfinite(temperature) || !std::isfinite(pressure)) {
    r.fail(kBadInput, "sonic velocity: temperature and pressure must be positive");
    return r;
  }
  FluidState s0;
  if (!fluid.state(temperature, pressure, s0)) {
    r.fail(kPropertyFailure, "sonic velocity: the fluid properties are not available at the state");
    return r;
  }
  const double dp = 1e-4 * pressure;
  double tp, tm;
  FluidState sp, sm;
  if (!solveTemperature(fluid, Prop::Entropy, s0.entropy, pressure + dp, temperature, tp, sp, r)) return r;
  if (!solveTemperature(fluid, Prop::Entropy, s0.entropy, pressure - dp, temperature, tm, sm, r)) return r;
  const double drho = sp.density - sm.density;
  if (!(drho > 0.0)) {
    r.fail(kBadInput, "sonic velocity: the density does not rise with pressure along the isentrope");
    return r;
  }
  r.velocity = std::sqrt(2.0 * dp / drho);
  r.temperature = temperature;
  return r;
}

SonicResult sonicVelocityHP(const FluidProperties& fluid, double enthalpy, double pressure,
                            double temperatureGuess) {
  SonicResult r;
  if (!(pressure > 0.0) || !std::isfinite(enthalpy) || !(temperatureGuess > 0.0)) {
    r.fail(kBadInput, "sonic velocity: pressure and temperature guess must be positive");
    return r;
  }
  double t;
  FluidState at;
  if (!solveTemperature(fluid, Prop::Enthalpy, enthalpy, pressure, temperatureGuess, t, at, r)) return r;
  return sonicVelocityTP(fluid, t, pressure);
}

}  // namespace qxequip
