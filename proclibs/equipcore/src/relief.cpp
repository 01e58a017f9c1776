#include "qxequip/relief.hpp"

#include <algorithm>
#include <cmath>

namespace qxequip {

double SimpsonFit::volume(double p) const {
  if (!(p > 0.0)) return 0.0;
  if (p >= p1) return vA;
  return vA * (1.0 + alpha * (std::pow(p1 / p, beta) - 1.0));
}

namespace {

// Simpson's rule on [a, b] (bar), in m3/kg * Pa.
bool simpson(const SpecificVolumeCurve& c, double a, double b, double& out) {
  const double va = c.volume(a), vm = c.volume(0.5 * (a + b)), vb = c.volume(b);
  if (!(va > 0.0 && vm > 0.0 && vb > 0.0)) return false;
  out = (b - a) * kPaPerBar / 6.0 * (va + 4.0 * vm + vb);
  return true;
}

}  // namespace

HemFlowResult hemFlow(const SpecificVolumeCurve& curve, double p0, double pEnd, double points) {
  HemFlowResult r;
  if (!(p0 > 0.0) || !(pEnd > 0.0) || !std::isfinite(p0) || !std::isfinite(pEnd)) {
    r.fail(kBadInput, "HEM integration: the pressures must be positive");
    return r;
  }
  if (!std::isfinite(points)) {
    r.fail(kBadInput, "HEM integration: the number of integration points is not a number");
    return r;
  }
  if (pEnd >= p0) {
    r.pThroat = pEnd;
    return r;
  }
  const int n = std::clamp(static_cast<int>(points), 8, 100000);
  const double h = (p0 - pEnd) / n;
  auto failCurve = [&] {
    r.fail(kBadInput, "HEM integration: the specific volume is not positive along the path");
    return r;
  };
  // March down from p0: cumulative integral and flux at each grid pressure;
  // remember the integral at the grid pressure above the best one.
  double integral = 0.0, best = 0.0, baseIntegral = 0.0;
  int bestAt = 1;
  for (int i = 1; i <= n; ++i) {
    const double hi = p0 - (i - 1) * h, lo = (i == n) ? pEnd : p0 - i * h;
    double piece;
    if (!simpson(curve, lo, hi, piece)) return failCurve();
    const double above = integral;
    integral += piece;
    const double g = std::sqrt(2.0 * integral) / curve.volume(lo);
    if (g > best) {
      best = g;
      bestAt = i;
      baseIntegral = above;
    }
  }
  // The maximum lies within a grid interval of the best grid pressure:
  // golden-section search on G, integrating from the grid pressure above it
  // in two Simpson panels.
  const double top = p0 - (bestAt - 1) * h;
  auto flux = [&](double p, bool& ok) {
    const double mid = 0.5 * (p + top);
    double a = 0.0, b = 0.0;
    ok = p >= top || (simpson(curve, mid, top, a) && simpson(curve, p, mid, b));
    if (!ok) return 0.0;
    return std::sqrt(2.0 * (baseIntegral + a + b)) / curve.volume(p);
  };
  double lo = std::max(pEnd, top - 2.0 * h), hi = top;
  const double gr = 0.5 * (std::sqrt(5.0) - 1.0);
  double x1 = hi - gr * (hi - lo), x2 = lo + gr * (hi - lo);
  bool ok1, ok2;
  double f1 = flux(x1, ok1), f2 = flux(x2, ok2);
  if (!ok1 || !ok2) return failCurve();
  for (int it = 0; it < 200 && hi - lo > 1e-13 * p0; ++it) {
    if (f1 > f2) {
      hi = x2, x2 = x1, f2 = f1;
      x1 = hi - gr * (hi - lo);
      f1 = flux(x1, ok1);
      if (!ok1) return failCurve();
    } else {
      lo = x1, x1 = x2, f1 = f2;
      x2 = lo + gr * (hi - lo);
      f2 = flux(x2, ok2);
      if (!ok2) return failCurve();
    }
  }
  double pt = 0.5 * (lo + hi);
  // A maximum at the end pressure is no choke: the flow expands to pEnd.
  const bool choked = pt - pEnd > 1e-9 * p0;
  if (!choked) pt = pEnd;
  bool ok;
  r.flux = flux(pt, ok);
  if (!ok) return failCurve();
  r.pThroat = pt;
  r.critical = choked ? 1.0 : 0.0;
  return r;
}

DienerResult dienerIntegration(double p0, double pSat, double pEnd, double vA, double alpha,
                               double beta, double area, double cDiener, double kv,
                               double selector, double points) {
  DienerResult r;
  if (!(area > 0.0) || !(cDiener > 0.0) || !(kv > 0.0)) {
    r.fail(kBadInput, "Diener integration: the area, the Diener constant and the flow coefficient must be positive");
    return r;
  }
  if (selector != 0.0 && selector != 1.0) {
    r.fail(kBadInput, "Diener integration: the selector must be 1 (critical state) or 0 (state at the end pressure)");
    return r;
  }
  const SimpsonFit fit(pSat, vA, alpha, beta);
  if (selector == 1.0) {
    const HemFlowResult h = hemFlow(fit, p0, pEnd, points);
    if (!h.ok()) {
      static_cast<Status&>(r) = h;
      return r;
    }
    r.flux = h.flux;
    r.pThroat = h.pThroat;
  } else {
    if (!(p0 > 0.0) || !(pEnd > 0.0)) {
      r.fail(kBadInput, "Diener integration: the pressures must be positive");
      return r;
    }
    r.pThroat = pEnd;
    if (pEnd < p0) {
      // The integral to pEnd alone, on the same grid rule.
      const int n = std::clamp(static_cast<int>(std::isfinite(points) ? points : 0.0), 8, 100000);
      const double h = (p0 - pEnd) / n;
      double integral = 0.0;
      for (int i = 1; i <= n; ++i) {
        const double hi = p0 - (i - 1) * h, lo = (i == n) ? pEnd : p0 - i * h;
        const double va = fit.volume(lo), vm = fit.volume(0.5 * (lo + hi)), vb = fit.volume(hi);
        if (!(va > 0.0 && vm > 0.0 && vb > 0.0)) {
          r.fail(kBadInput, "Diener integration: the specific volume is not positive along the path");
          return r;
        }
        integral += (hi - lo) * kPaPerBar / 6.0 * (va + 4.0 * vm + vb);
      }
      r.flux = std::sqrt(2.0 * integral) / fit.volume(pEnd);
    }
  }
  // Area ratio by bisection: the residual is -1 near 0 and (A0/Kv)^2/C at 1.
  const double z = area * area / (kv * kv * cDiener);
  auto f = [&](double s) {
    const double d = 1.0 - (1.0 - s) * (1.0 - std::pow(s, 0.25));
    return z * s * s + s * s - 1.0 + 2.0 * s * (1.0 - s) / d;
  };
  double lo = 0.0, hi = 1.0;
  for (int it = 0; it < 200 && hi - lo > 1e-15; ++it) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  r.areaRatio = 0.5 * (lo + hi);
  return r;
}

ViscosityCorrectionResult viscosityCorrection(double reynolds) {
  ViscosityCorrectionResult r;
  if (!(reynolds >= 0.0) || !std::isfinite(reynolds)) {
    r.fail(kBadInput, "viscosity correction: the Reynolds number must not be negative");
    return r;
  }
  if (reynolds == 0.0) {  // the limit of the formula: no flow through viscous resistance
    r.kv = 0.0;
    return r;
  }
  const double k = 1.0 / (0.9935 + 2.878 / std::pow(reynolds, 0.7) + 342.75 / std::pow(reynolds, 1.5));
  r.kv = std::min(k, 1.0);
  return r;
}

}  // namespace qxequip
