#include "qxequip/friction.hpp"

#include <algorithm>
#include <cmath>

namespace qxequip {

namespace {

bool checkInputs(double re, double rr, Status& s) {
  if (!std::isfinite(re) || re <= 0.0) {
    s.fail(kBadInput, "friction factor: the Reynolds number must be positive");
    return false;
  }
  if (!std::isfinite(rr) || rr < 0.0) {
    s.fail(kBadInput, "friction factor: the relative roughness must not be negative");
    return false;
  }
  return true;
}

double churchill(double re, double rr) {
  const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * rr)), 16.0);
  const double b = std::pow(37530.0 / re, 16.0);
  return 8.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

// Solves x + 2 log10(rr/3.7 + 2.51 x / Re) = 0 for x = 1/sqrt(f).
bool colebrook(double re, double rr, double& f) {
  // Swamee-Jain start.
  const double sj = 0.25 / std::pow(std::log10(rr / 3.7 + 5.74 / std::pow(re, 0.9)), 2.0);
  double x = 1.0 / std::sqrt(sj);
  const double c = 2.51 / re;
  for (int it = 0; it < 50; ++it) {
    const double arg = rr / 3.7 + c * x;
    const double g = x + 2.0 * std::log10(arg);
    const double dg = 1.0 + 2.0 / std::log(10.0) * c / arg;
    double step = g / dg;
    // The function is increasing and concave; keep x positive.
    if (x - step <= 0.0) step = 0.5 * x;
    x -= step;
    if (std::fabs(step) <= 1e-14 * x) {
      f = 1.0 / (x * x);
      return true;
    }
  }
  return false;
}

}  // namespace

FrictionResult colebrookWhite(double reynolds, double relRoughness) {
  FrictionResult r;
  if (!checkInputs(reynolds, relRoughness, r)) return r;
  if (!colebrook(reynolds, relRoughness, r.f))
    r.fail(kNoConvergence, "friction factor: the Colebrook-White iteration did not converge");
  return r;
}

FrictionResult darcyFriction(double reynolds, double relRoughness, FrictionMethod method) {
  FrictionResult r;
  if (!checkInputs(reynolds, relRoughness, r)) return r;
  if (method == FrictionMethod::Churchill) {
    r.f = churchill(reynolds, relRoughness);
    return r;
  }
  constexpr double kLaminarEnd = 2000.0, kTurbulentStart = 4000.0;
  if (reynolds <= kLaminarEnd) {
    r.f = 64.0 / reynolds;
    return r;
  }
  double ft = 0.0;
  if (!colebrook(std::max(reynolds, kTurbulentStart), relRoughness, ft)) {
    r.fail(kNoConvergence, "friction factor: the Colebrook-White iteration did not converge");
    return r;
  }
  if (reynolds >= kTurbulentStart) {
    r.f = ft;
  } else {
    const double w = (reynolds - kLaminarEnd) / (kTurbulentStart - kLaminarEnd);
    r.f = (1.0 - w) * (64.0 / kLaminarEnd) + w * ft;
  }
  return r;
}

}  // namespace qxequip
