// Flashes of the ideal model: two-phase (vapour-liquid), three-phase with free water,
// bubble and dew points, and the derivatives of the two-phase results.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "eval.hpp"
#include "models.hpp"
#include "qxprop/propcore.hpp"

namespace qxprop {

using namespace detail;

namespace {

// One flash state. T in K.
struct State {
  double T = 0.0, P = 0.0, vf = 0.0, lf2 = 0.0;
  std::vector<double> y, x1, x2;
  explicit State(std::size_t n = 0) : y(n, 0.0), x1(n, 0.0), x2(n, 0.0) {}
};

enum class Mode { TwoPhase, FreeWater };

void normaliseInPlace(std::vector<double>& v) {
  double s = 0.0;
  for (double e : v) s += e;
  if (s > 0.0)
    for (double& e : v) e /= s;
}

// Rachford-Rice: g(v) = sum z (K-1)/(1+v(K-1)) on (0, 1), with g(0) > 0 > g(1) (decreasing).
// Newton steps kept inside a shrinking bracket; bisection when a step leaves it.
double solveRachfordRice(std::size_t n, const double* z, const double* K, double extraOverV = 0.0) {
  auto g = [&](double v, double& dg) {
    double s = 0.0;
    dg = 0.0;
    if (extraOverV > 0.0) {
      s += extraOverV / v;
      dg -= extraOverV / (v * v);
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (z[i] <= 0.0) continue;
      double km1 = K[i] - 1.0, den = 1.0 + v * km1;
      s += z[i] * km1 / den;
      dg -= z[i] * km1 * km1 / (den * den);
    }
    return s;
  };
  double lo = 0.0, hi = 1.0, v = 0.5;
  for (int it = 0; it < 300; ++it) {
    double dg, f = g(v, dg);
    if (f > 0.0) lo = v; else hi = v;
    double next = (dg < 0.0) ? v - f / dg : 0.5 * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::fabs(next - v) <= 1e-15 * std::max(1.0, v) || hi - lo <= 1e-16) return next;
    v = next;
  }
  return v;
}

void kValuesAt(const SetModel& sm, double T, double P, double* K) {
  const double lnP = std::log(P);
  for (std::size_t i = 0; i < sm.comps.size(); ++i) K[i] = std::exp(lnPsat(sm.comps[i], T) - lnP);
}

// Vapour-liquid split of the components in `use` (others stay zero).
void splitVL(std::size_t n, const double* z, const double* K, const std::vector<char>& use, double& vf,
             std::vector<double>& x, std::vector<double>& y) {
  double f0 = 0.0, f1 = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = y[i] = 0.0;
    if (!use[i] || z[i] <= 0.0) continue;
    f0 += z[i] * (K[i] - 1.0);
    f1 += z[i] * (1.0 - 1.0 / K[i]);
  }
  if (f0 <= 0.0) {  // at or below the bubble point: liquid, incipient vapour
    vf = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      if (use[i]) x[i] = z[i], y[i] = K[i] * z[i];
  } else if (f1 >= 0.0) {  // at or above the dew point: vapour, incipient liquid
    vf = 1.0;
    for (std::size_t i = 0; i < n; ++i)
      if (use[i]) y[i] = z[i], x[i] = z[i] / K[i];
  } else {
    Scratch<double> zu(n);
    for (std::size_t i = 0; i < n; ++i) zu[i] = use[i] ? z[i] : 0.0;
    vf = solveRachfordRice(n, zu.data(), K);
    for (std::size_t i = 0; i < n; ++i)
      if (use[i]) {
        x[i] = z[i] / (1.0 + vf * (K[i] - 1.0));
        y[i] = K[i] * x[i];
      }
  }
  normaliseInPlace(x);
  normaliseInPlace(y);
}

// Two-phase flash at T, P.
void tp2(const SetModel& sm, double T, double P, const double* z, State& s) {
  const std::size_t n = sm.comps.size();
  Scratch<double> K(n);
  kValuesAt(sm, T, P, K.data());
  std::vector<char> all(n, 1);
  s.T = T;
  s.P = P;
  s.lf2 = 0.0;
  splitVL(n, z, K.data(), all, s.vf, s.x1, s.y);
  s.x2 = s.x1;
}

// Three-phase flash at T, P with water as an immiscible pure second liquid.
void tp3(const SetModel& sm, double T, double P, const double* z, State& s) {
  const std::size_t n = sm.comps.size();
  const std::size_t w = static_cast<std::size_t>(sm.water);
  Scratch<double> K(n);
  kValuesAt(sm, T, P, K.data());
  s.T = T;
  s.P = P;
  std::fill(s.x2.begin(), s.x2.end(), 0.0);
  s.x2[w] = 1.0;
  s.lf2 = 0.0;
  const double zw = z[w], zo = 1.0 - zw;
  std::vector<char> organic(n, 1);
  organic[w] = 0;
  bool anyOrganic = false;
  for (std::size_t i = 0; i < n; ++i)
    if (i != w && z[i] > 0.0) anyOrganic = true;

  if (zw <= 0.0) {  // no water: an ordinary two-phase split
    splitVL(n, z, K.data(), organic, s.vf, s.x1, s.y);
    return;
  }
  const double kw = K[w];
  // First suppose no free water: water only in the vapour (it does not dissolve in
  // the organic liquid).
  {
    double f1 = zw;
    for (std::size_t i = 0; i < n; ++i)
      if (i != w && z[i] > 0.0) f1 += z[i] * (1.0 - 1.0 / K[i]);
    double v = 1.0;
    if (f1 < 0.0) {
      Scratch<double> zu(n);
      for (std::size_t i = 0; i < n; ++i) zu[i] = i == w ? 0.0 : z[i];
      v = solveRachfordRice(n, zu.data(), K.data(), zw);
    }
    if (zw / v <= kw) {
      s.vf = v;
      for (std::size_t i = 0; i < n; ++i) {
        s.x1[i] = 0.0;
        s.y[i] = 0.0;
        if (i == w || z[i] <= 0.0) continue;
        s.x1[i] = v < 1.0 ? z[i] / (1.0 + v * (K[i] - 1.0)) : z[i] / K[i];
        s.y[i] = v < 1.0 ? K[i] * s.x1[i] : z[i];
      }
      s.y[w] = zw / v;
      if (!anyOrganic) s.x1 = s.x2;  // no organic liquid can form; report water
      normaliseInPlace(s.x1);
      normaliseInPlace(s.y);
      return;
    }
  }
  // Free water is present: the vapour holds water at its vapour pressure, and the
  // organics split between the vapour and the organic liquid with K' = Psat/(P - Psat_w).
  if (!anyOrganic) {
    s.vf = 0.0;
    s.lf2 = 1.0;
    s.x1 = s.x2;
    std::fill(s.y.begin(), s.y.end(), 0.0);
    s.y[w] = 1.0;
    return;
  }
  Scratch<double> kp(n), zp(n);
  for (std::size_t i = 0; i < n; ++i) {
    kp[i] = K[i] / (1.0 - kw);
    zp[i] = i == w ? 0.0 : z[i] / zo;
  }
  double beta;
  splitVL(n, zp.data(), kp.data(), organic, beta, s.x1, s.y);
  // splitVL normalised y over the organics; the vapour also holds water at y_w = kw.
  for (std::size_t i = 0; i < n; ++i) s.y[i] *= (1.0 - kw);
  s.y[w] = kw;
  s.vf = beta * zo / (1.0 - kw);
  s.lf2 = std::max(zw - s.vf * kw, 0.0);
  if (s.vf > 1.0) s.vf = 1.0;
  normaliseInPlace(s.y);
}

void flashTP(const SetModel& sm, Mode mode, double T, double P, const double* z, State& s) {
  if (mode == Mode::FreeWater)
    tp3(sm, T, P, z, s);
  else
    tp2(sm, T, P, z, s);
}

double liquid1Fraction(const State& s) { return std::max(1.0 - s.vf - s.lf2, 0.0); }

double stateEnthalpy(const SetModel& sm, const State& s) {  // GJ/kmol
  double h = s.vf * mixEnthalpy(sm, false, s.T, s.y.data()) + liquid1Fraction(s) * mixEnthalpy(sm, true, s.T, s.x1.data());
  if (s.lf2 > 0.0) h += s.lf2 * mixEnthalpy(sm, true, s.T, s.x2.data());
  return h * kKJPerKmolToGJPerKmol;
}

double stateEntropy(const SetModel& sm, const State& s) {  // kJ/kmol/K
  double v = s.vf * mixEntropy(sm, false, s.T, s.P, s.y.data()) +
             liquid1Fraction(s) * mixEntropy(sm, true, s.T, s.P, s.x1.data());
  if (s.lf2 > 0.0) v += s.lf2 * mixEntropy(sm, true, s.T, s.P, s.x2.data());
  return v;
}

// Lever rule between two states at (practically) the same T and P: w of b, 1-w of a.
void mixStates(const State& a, const State& b, double w, State& out) {
  const std::size_t n = a.y.size();
  out.T = b.T;
  out.P = b.P;
  auto blend = [&](double fa, const std::vector<double>& ca, double fb, const std::vector<double>& cb,
                   std::vector<double>& co, double& f) {
    f = (1.0 - w) * fa + w * fb;
    for (std::size_t i = 0; i < n; ++i) co[i] = (1.0 - w) * fa * ca[i] + w * fb * cb[i];
    if (f > 0.0)
      for (std::size_t i = 0; i < n; ++i) co[i] /= f;
    else
      co = w < 0.5 ? ca : cb;
  };
  double l1;
  blend(a.vf, a.y, b.vf, b.y, out.y, out.vf);
  blend(liquid1Fraction(a), a.x1, liquid1Fraction(b), b.x1, out.x1, l1);
  blend(a.lf2, a.x2, b.lf2, b.x2, out.x2, out.lf2);
}

// Finds x where the nondecreasing g(x) meets target. lowerFlat: the target is the value
// of a flat stretch below the answer (answer = its upper end). Returns false if the
// bracket does not hold the target.
// upperFlat: the target is the value of a flat stretch above the answer (answer = its
// lower end). On flat targets only bisection finds the end of the stretch.
template <class Eval>
bool solveMonotone(double lo, double hi, double target, bool lowerFlat, bool upperFlat, double scale, Eval eval,
                   State& sLo, State& sHi, double& gLo, double& gHi) {
  const bool flat = lowerFlat || upperFlat;
  auto below = [&](double g) { return lowerFlat ? g <= target : g < target; };
  gLo = eval(lo, sLo);
  gHi = eval(hi, sHi);
  if (!below(gLo) || below(gHi)) return false;
  State sMid(sLo.y.size());
  for (int it = 0; it < 400; ++it) {
    if (hi - lo <= 1e-14 * std::max(std::fabs(lo), std::fabs(hi)) + 1e-300) break;
    double mid;
    if (!flat && (it % 3 != 2) && gHi > gLo) {
      mid = lo + (target - gLo) * (hi - lo) / (gHi - gLo);  // regula falsi, bisection every third step
      double margin = 1e-3 * (hi - lo);
      mid = std::clamp(mid, lo + margin, hi - margin);
    } else {
      mid = 0.5 * (lo + hi);
    }
    double g = eval(mid, sMid);
    if (below(g)) {
      lo = mid;
      gLo = g;
      std::swap(sLo, sMid);
    } else {
      hi = mid;
      gHi = g;
      std::swap(sHi, sMid);
    }
    if (!flat && std::fabs(g - target) <= 1e-13 * scale) {
      if (below(g)) sHi = sLo, gHi = gLo;
      else sLo = sHi, gLo = gHi;
      break;
    }
  }
  return true;
}

enum class Quantity { VapourFraction, Enthalpy, Entropy };

double quantityOf(const SetModel& sm, Quantity q, const State& s) {
  switch (q) {
    case Quantity::VapourFraction: return s.vf;
    case Quantity::Enthalpy: return stateEnthalpy(sm, s);
    case Quantity::Entropy: return stateEntropy(sm, s);
  }
  return 0.0;
}

// After solveMonotone: pick the end that meets the target, or the lever-rule mixture of
// both ends where the quantity jumps (a pure component boiling, a heteroazeotrope).
void settle(double target, bool lowerFlat, bool upperFlat, State& sLo, State& sHi, double gLo, double gHi,
            State& out) {
  if (lowerFlat) { out = sLo; return; }
  if (upperFlat) { out = sHi; return; }
  double span = gHi - gLo;
  double tol = 1e-9 * std::max({1.0, std::fabs(gLo), std::fabs(gHi)});
  if (span <= tol) {
    out = std::fabs(gLo - target) <= std::fabs(gHi - target) ? sLo : sHi;
    return;
  }
  mixStates(sLo, sHi, std::clamp((target - gLo) / span, 0.0, 1.0), out);
}

constexpr double kTmin = 1.0, kTmax = 1e5;  // K: the widest temperature search

// Solve for T at fixed P so that quantity q meets target.
Status solveForT(const SetModel& sm, Mode mode, double P, Quantity q, double target, const double* z, State& out) {
  const std::size_t n = sm.comps.size();
  State sLo(n), sHi(n);
  auto eval = [&](double T, State& s) {
    flashTP(sm, mode, T, P, z, s);
    return quantityOf(sm, q, s);
  };
  bool lowerFlat = q == Quantity::VapourFraction && target <= 0.0;
  bool upperFlat = q == Quantity::VapourFraction && target >= 1.0;
  double lo = 50.0, hi = 3000.0;
  // Widen the bracket until it holds the target.
  for (;;) {
    State s(n);
    double g = eval(lo, s);
    bool ok = lowerFlat ? g <= target : g < target;
    if (ok || lo <= kTmin) break;
    lo = std::max(lo * 0.5, kTmin);
  }
  for (;;) {
    State s(n);
    double g = eval(hi, s);
    bool ok = lowerFlat ? g > target : g >= target;
    if (ok || hi >= kTmax) break;
    hi = std::min(hi * 2.0, kTmax);
  }
  double gLo, gHi, scale = std::max(1.0, std::fabs(target));
  if (!solveMonotone(lo, hi, target, lowerFlat, upperFlat, scale, eval, sLo, sHi, gLo, gHi))
    return fail(kBadSpecification, "no temperature between " + fmt(toCelsius(lo)) + " and " + fmt(toCelsius(hi)) +
                                       " C meets the specification at " + fmt(P) + " bar");
  settle(target, lowerFlat, upperFlat, sLo, sHi, gLo, gHi, out);
  return {};
}

// Solve for P at fixed T; works in -ln P so that the quantity does not decrease.
Status solveForP(const SetModel& sm, Mode mode, double T, Quantity q, double target, const double* z, State& out) {
  const std::size_t n = sm.comps.size();
  double pmin = 1e300, psum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (z[i] <= 0.0) continue;
    double p = std::exp(lnPsat(sm.comps[i], T));
    pmin = std::min(pmin, p);
    psum += p;
  }
  double lo = -std::log(2.0 * psum), hi = -std::log(0.5 * pmin);
  State sLo(n), sHi(n);
  auto eval = [&](double mlnp, State& s) {
    flashTP(sm, mode, T, std::exp(-mlnp), z, s);
    return quantityOf(sm, q, s);
  };
  bool lowerFlat = q == Quantity::VapourFraction && target <= 0.0;
  bool upperFlat = q == Quantity::VapourFraction && target >= 1.0;
  double gLo, gHi, scale = std::max(1.0, std::fabs(target));
  if (!solveMonotone(lo, hi, target, lowerFlat, upperFlat, scale, eval, sLo, sHi, gLo, gHi)) {
    if (q == Quantity::Enthalpy)
      return fail(kBadSpecification, "enthalpy " + fmt(target) + " GJ/kmol lies outside the two-phase range at " +
                                         fmt(toCelsius(T)) + " C: the pressure is not determined");
    return fail(kBadSpecification, "no pressure meets the specification at " + fmt(toCelsius(T)) + " C");
  }
  settle(target, lowerFlat, upperFlat, sLo, sHi, gLo, gHi, out);
  return {};
}

// ------------------------------------------------------------------------------------
// Derivatives of the two-phase flash by the implicit-function theorem.
//
// Unknowns u = (T, P, vf, y[n], x[n]); parameters (spec1, spec2, z[n]). The equations
// are those of the region the answer lies in: two-phase (mass balances, y = K x,
// sum y = sum x), liquid (x = z, incipient y) or vapour (y = z, incipient x), and the
// two specifications.

enum class Region { TwoPhase, Liquid, Vapour };

template <class S>
void flashResiduals(const SetModel& sm, Region region, FlashSpec spec, const S* u, const double* z, double s1,
                    double s2, S* R) {
  using std::exp;
  using std::log;
  const std::size_t n = sm.comps.size();
  const S& T = u[0];
  const S& P = u[1];
  const S& vf = u[2];
  const S* y = u + 3;
  const S* x = u + 3 + n;
  Scratch<S> K(n);
  for (std::size_t i = 0; i < n; ++i) K[i] = exp(lnPsat(sm.comps[i], T) - log(P));
  switch (region) {
    case Region::TwoPhase: {
      S sy(0.0), sx(0.0);
      for (std::size_t i = 0; i < n; ++i) {
        R[i] = z[i] - (1.0 - vf) * x[i] - vf * y[i];
        R[n + i] = y[i] - K[i] * x[i];
        sy += y[i];
        sx += x[i];
      }
      R[2 * n] = sy - sx;
      break;
    }
    case Region::Liquid: {
      S kx(0.0);
      for (std::size_t i = 0; i < n; ++i) kx += K[i] * x[i];
      for (std::size_t i = 0; i < n; ++i) {
        R[i] = x[i] - z[i];
        R[n + i] = y[i] * kx - K[i] * x[i];
      }
      R[2 * n] = vf;
      break;
    }
    case Region::Vapour: {
      S yk(0.0);
      for (std::size_t i = 0; i < n; ++i) yk += y[i] / K[i];
      for (std::size_t i = 0; i < n; ++i) {
        R[i] = y[i] - z[i];
        R[n + i] = x[i] * yk - y[i] / K[i];
      }
      R[2 * n] = vf - 1.0;
      break;
    }
  }
  auto h = [&]() {
    return ((1.0 - vf) * mixEnthalpy(sm, true, T, x) + vf * mixEnthalpy(sm, false, T, y)) * kKJPerKmolToGJPerKmol;
  };
  auto s = [&]() { return (1.0 - vf) * mixEntropy(sm, true, T, P, x) + vf * mixEntropy(sm, false, T, P, y); };
  S& r1 = R[2 * n + 1];
  S& r2 = R[2 * n + 2];
  switch (spec) {
    case FlashSpec::TP: r1 = T - toKelvin(s1); r2 = P - s2; break;
    case FlashSpec::PH: r1 = P - s1; r2 = h() - s2; break;
    case FlashSpec::PV: r1 = P - s1; r2 = vf - s2; break;
    case FlashSpec::TV: r1 = T - toKelvin(s1); r2 = vf - s2; break;
    case FlashSpec::TH: r1 = T - toKelvin(s1); r2 = h() - s2; break;
    case FlashSpec::PS: r1 = P - s1; r2 = s() - s2; break;
  }
}

// Dense LU with partial pivoting; solves A X = B in place (B: m x k, row-major).
bool luSolve(std::size_t m, std::vector<double>& A, std::vector<double>& B, std::size_t k) {
  double big = 0.0;
  for (double a : A) big = std::max(big, std::fabs(a));
  for (std::size_t c = 0; c < m; ++c) {
    std::size_t piv = c;
    for (std::size_t r = c + 1; r < m; ++r)
      if (std::fabs(A[r * m + c]) > std::fabs(A[piv * m + c])) piv = r;
    if (!(std::fabs(A[piv * m + c]) > 1e-300 + 1e-14 * big)) return false;
    if (piv != c) {
      for (std::size_t j = 0; j < m; ++j) std::swap(A[c * m + j], A[piv * m + j]);
      for (std::size_t j = 0; j < k; ++j) std::swap(B[c * k + j], B[piv * k + j]);
    }
    for (std::size_t r = c + 1; r < m; ++r) {
      double f = A[r * m + c] / A[c * m + c];
      if (f == 0.0) continue;
      for (std::size_t j = c; j < m; ++j) A[r * m + j] -= f * A[c * m + j];
      for (std::size_t j = 0; j < k; ++j) B[r * k + j] -= f * B[c * k + j];
    }
  }
  for (std::size_t c = m; c-- > 0;) {
    for (std::size_t j = 0; j < k; ++j) {
      double v = B[c * k + j];
      for (std::size_t i = c + 1; i < m; ++i) v -= A[c * m + i] * B[i * k + j];
      B[c * k + j] = v / A[c * m + c];
    }
  }
  return true;
}

Status flashDerivatives(const SetModel& sm, FlashSpec spec, double s1, double s2, const double* zRaw, double zSum,
                        const double* z, const State& st, FlashResult& r) {
  const std::size_t n = sm.comps.size(), m = 2 * n + 3, np = n + 2;
  Region region = Region::TwoPhase;
  if (spec != FlashSpec::PV && spec != FlashSpec::TV) {
    if (st.vf <= 0.0) region = Region::Liquid;
    else if (st.vf >= 1.0) region = Region::Vapour;
  }
  std::vector<double> u(m);
  u[0] = st.T;
  u[1] = st.P;
  u[2] = st.vf;
  for (std::size_t i = 0; i < n; ++i) u[3 + i] = st.y[i], u[3 + n + i] = st.x1[i];

  // J = dR/du by dual numbers, one column per unknown.
  std::vector<double> J(m * m);
  {
    std::vector<Dual> ud(m), Rd(m);
    for (std::size_t k = 0; k < m; ++k) {
      for (std::size_t j = 0; j < m; ++j) ud[j] = Dual(u[j], j == k ? 1.0 : 0.0);
      flashResiduals(sm, region, spec, ud.data(), z, s1, s2, Rd.data());
      for (std::size_t i = 0; i < m; ++i) J[i * m + k] = Rd[i].d;
    }
  }
  // B = -dR/dp for the normalised feed, then chained through the normalisation.
  std::vector<double> B(m * np, 0.0);
  B[(2 * n + 1) * np + 0] = 1.0;
  B[(2 * n + 2) * np + 1] = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    switch (region) {
      case Region::TwoPhase: B[i * np + 2 + i] = -1.0; break;
      case Region::Liquid: B[i * np + 2 + i] = 1.0; break;
      case Region::Vapour: B[i * np + 2 + i] = 1.0; break;
    }
  }
  if (!luSolve(m, J, B, np))
    return fail(kSingularDerivatives, "the flash derivatives are not defined at this state");
  // du/dzRaw_k = sum_j du/dz_j (delta_jk - z_j) / zSum
  std::vector<double> du(m * np);
  for (std::size_t i = 0; i < m; ++i) {
    du[i * np + 0] = B[i * np + 0];
    du[i * np + 1] = B[i * np + 1];
    double dot = 0.0;
    for (std::size_t j = 0; j < n; ++j) dot += B[i * np + 2 + j] * z[j];
    for (std::size_t k = 0; k < n; ++k) du[i * np + 2 + k] = (B[i * np + 2 + k] - dot) / zSum;
  }
  (void)zRaw;
  // Outputs: T, P, vf, y, x straight from u; hv(T, y) and hl(T, x) by the chain rule.
  FlashRow rows{n};
  r.columns = np;
  r.jacobian.assign(rows.count() * np, 0.0);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t c = 0; c < np; ++c) r.jacobian[i * np + c] = du[i * np + c];
  auto chain = [&](bool liquid, std::size_t row, std::size_t off) {
    // gradient of the phase enthalpy with respect to T and its composition
    std::vector<Dual> cd(n);
    std::vector<double> grad(n + 1);
    const std::vector<double>& comp = liquid ? st.x1 : st.y;
    for (std::size_t k = 0; k <= n; ++k) {
      for (std::size_t j = 0; j < n; ++j) cd[j] = Dual(comp[j], k == j + 1 ? 1.0 : 0.0);
      Dual Td(st.T, k == 0 ? 1.0 : 0.0);
      grad[k] = mixEnthalpy(sm, liquid, Td, cd.data()).d * kKJPerKmolToGJPerKmol;
    }
    for (std::size_t c = 0; c < np; ++c) {
      double v = grad[0] * du[0 * np + c];
      for (std::size_t j = 0; j < n; ++j) v += grad[j + 1] * du[(off + j) * np + c];
      r.jacobian[row * np + c] = v;
    }
  };
  chain(false, rows.hv(), 3);
  chain(true, rows.hl(), 3 + n);
  return {};
}

// ------------------------------------------------------------------------------------

Status checkSpec(FlashSpec spec, double s1, double s2) {
  auto finite = [](double v, const char* what) -> Status {
    if (!std::isfinite(v)) return fail(kBadSpecification, std::string(what) + " is not a finite number");
    return {};
  };
  auto vfOk = [](double v) -> Status {
    if (!std::isfinite(v) || v < 0.0 || v > 1.0)
      return fail(kBadSpecification, "vapour fraction " + fmt(v) + " is outside 0 to 1");
    return {};
  };
  switch (spec) {
    case FlashSpec::TP:
      if (Status s = checkTemperature(s1); !s.ok()) return s;
      return checkPressure(s2);
    case FlashSpec::PH:
      if (Status s = checkPressure(s1); !s.ok()) return s;
      return finite(s2, "enthalpy");
    case FlashSpec::PV:
      if (Status s = checkPressure(s1); !s.ok()) return s;
      return vfOk(s2);
    case FlashSpec::TV:
      if (Status s = checkTemperature(s1); !s.ok()) return s;
      return vfOk(s2);
    case FlashSpec::TH:
      if (Status s = checkTemperature(s1); !s.ok()) return s;
      return finite(s2, "enthalpy");
    case FlashSpec::PS:
      if (Status s = checkPressure(s1); !s.ok()) return s;
      return finite(s2, "entropy");
  }
  return fail(kBadSpecification, "unknown flash specification");
}

Status runFlash(const SetModel& sm, Mode mode, FlashSpec spec, double s1, double s2, const double* z, State& st) {
  switch (spec) {
    case FlashSpec::TP: flashTP(sm, mode, toKelvin(s1), s2, z, st); return {};
    case FlashSpec::PH: return solveForT(sm, mode, s1, Quantity::Enthalpy, s2, z, st);
    case FlashSpec::PS: return solveForT(sm, mode, s1, Quantity::Entropy, s2, z, st);
    case FlashSpec::PV: return solveForT(sm, mode, s1, Quantity::VapourFraction, s2, z, st);
    case FlashSpec::TV: return solveForP(sm, mode, toKelvin(s1), Quantity::VapourFraction, s2, z, st);
    case FlashSpec::TH: return solveForP(sm, mode, toKelvin(s1), Quantity::Enthalpy, s2, z, st);
  }
  return fail(kBadSpecification, "unknown flash specification");
}

void fillResult(const SetModel& sm, const State& st, bool three, FlashResult& r) {
  r.t = toCelsius(st.T);
  r.p = st.P;
  r.vf = st.vf;
  r.lf2 = st.lf2;
  r.y = st.y;
  r.x1 = st.x1;
  if (three) r.x2 = st.x2;
  r.hv = mixEnthalpy(sm, false, st.T, st.y.data()) * kKJPerKmolToGJPerKmol;
  r.hl1 = mixEnthalpy(sm, true, st.T, st.x1.data()) * kKJPerKmolToGJPerKmol;
  r.hl2 = three ? mixEnthalpy(sm, true, st.T, st.x2.data()) * kKJPerKmolToGJPerKmol : 0.0;
  r.h = stateEnthalpy(sm, st);
  r.s = stateEntropy(sm, st);
  r.liquidPhases = (liquid1Fraction(st) > 0.0 ? 1 : 0) + (st.lf2 > 0.0 ? 1 : 0);
}

}  // namespace

FlashResult flash2(const ComponentSet& cs, FlashSpec spec, double s1, double s2, Fractions zIn, bool derivs) {
  FlashResult r;
  const std::size_t n = cs.size();
  std::vector<double> zRaw(n), z(n);
  if (Status s = checkSpec(spec, s1, s2); !s.ok()) return r.status = std::move(s), r;
  if (Status s = checkFractions(cs, zIn, "feed mole fractions", zRaw.data()); !s.ok()) return r.status = std::move(s), r;
  double zSum = 0.0;
  for (double v : zRaw) zSum += v;
  for (std::size_t i = 0; i < n; ++i) z[i] = zRaw[i] / zSum;
  const SetModel& sm = cs.model();
  State st(n);
  if (Status s = runFlash(sm, Mode::TwoPhase, spec, s1, s2, z.data(), st); !s.ok()) return r.status = std::move(s), r;
  fillResult(sm, st, false, r);
  if (derivs) r.status = flashDerivatives(sm, spec, s1, s2, zRaw.data(), zSum, z.data(), st, r);
  return r;
}

FlashResult flash3(const ComponentSet& cs, FlashSpec spec, double s1, double s2, Fractions zIn, ThreePhaseMode mode) {
  FlashResult r;
  const std::size_t n = cs.size();
  std::vector<double> z(n);
  if (Status s = checkSpec(spec, s1, s2); !s.ok()) return r.status = std::move(s), r;
  if (Status s = checkFractions(cs, zIn, "feed mole fractions", z.data()); !s.ok()) return r.status = std::move(s), r;
  if (mode == ThreePhaseMode::FreeWater && cs.waterIndex() < 0)
    return r.status = fail(kUnsupported, "a free-water flash needs water in the component list"), r;
  double zSum = 0.0;
  for (double v : z) zSum += v;
  for (double& v : z) v /= zSum;
  const SetModel& sm = cs.model();
  State st(n);
  Mode m = mode == ThreePhaseMode::FreeWater ? Mode::FreeWater : Mode::TwoPhase;
  if (Status s = runFlash(sm, m, spec, s1, s2, z.data(), st); !s.ok()) return r.status = std::move(s), r;
  fillResult(sm, st, true, r);
  if (mode == ThreePhaseMode::Full) {
    r.x2 = r.x1;
    r.lf2 = 0.0;
    r.hl2 = r.hl1;
    r.note = "an ideal solution forms one liquid phase only";
  }
  return r;
}

FlashResult bubbleTemperature(const ComponentSet& cs, double pBar, Fractions x, bool derivs) {
  return flash2(cs, FlashSpec::PV, pBar, 0.0, x, derivs);
}
FlashResult dewTemperature(const ComponentSet& cs, double pBar, Fractions y, bool derivs) {
  return flash2(cs, FlashSpec::PV, pBar, 1.0, y, derivs);
}
FlashResult bubblePressure(const ComponentSet& cs, double tC, Fractions x, bool derivs) {
  return flash2(cs, FlashSpec::TV, tC, 0.0, x, derivs);
}
FlashResult dewPressure(const ComponentSet& cs, double tC, Fractions y, bool derivs) {
  return flash2(cs, FlashSpec::TV, tC, 1.0, y, derivs);
}

}  // namespace qxprop
