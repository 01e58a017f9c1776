#include "qxutil/vessel.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "dual.hpp"
#include "qxutil/options.hpp"

namespace qxutil {

namespace {

constexpr double kPi = std::numbers::pi;

// Depth of one head as a fraction of the diameter.
double headDepthRatio(HeadType head) {
  switch (head) {
    case HeadType::Elliptical: return 0.25;
    case HeadType::Hemispherical: return 0.5;
    case HeadType::Flat: return 0.0;
  }
  return 0.0;
}

// Gauss-Legendre rule on [-1, 1], computed once.
constexpr int kNodes = 24;
struct Rule {
  std::array<double, kNodes> x{}, w{};
  std::array<double, kNodes> sin2{};  // sin^2 of the nodes mapped onto [0, pi/2]
};

const Rule& gaussLegendre() {
  static const Rule rule = [] {
    Rule r;
    for (int i = 0; i < kNodes; ++i) {
      double x = std::cos(kPi * (i + 0.75) / (kNodes + 0.5));
      double dp = 1.0;
      for (int it = 0; it < 100; ++it) {
        double p0 = 1.0, p1 = x;
        for (int k = 2; k <= kNodes; ++k) {
          const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        dp = kNodes * (x * p1 - p0) / (x * x - 1.0);
        const double step = p1 / dp;
        x -= step;
        if (std::fabs(step) < 1e-16) break;
      }
      r.x[i] = x;
      r.w[i] = 2.0 / ((1.0 - x * x) * dp * dp);
      const double st = std::sin(0.25 * kPi * (x + 1.0));
      r.sin2[i] = st * st;
    }
    return r;
  }();
  return rule;
}

// ---- standing vessel -------------------------------------------------------

// Volume of an ellipsoidal head (depth k D) filled to depth s from its pole,
// with its derivatives in s and D.
struct Part3 {
  double v = 0.0, ds = 0.0, dD = 0.0;
};

Part3 capVolume(double s, double D, double k) {
  const double c = kPi / (4.0 * k * k);
  return {c * (k * D * s * s - s * s * s / 3.0), c * (2.0 * k * D * s - s * s),
          kPi * s * s / (4.0 * k)};
}

// Wall area of an ellipsoidal head (depth k D, k <= 1/2) from its pole down to
// depth s, and its derivative in s.
struct Part2 {
  double a = 0.0, ds = 0.0;
};

Part2 capArea(double s, double D, double k) {
  const double R = 0.5 * D;
  if (k == 0.5) return {kPi * D * s, kPi * D};  // sphere zone
  const double h = k * D;
  const double c = std::sqrt(R * R - h * h) / (h * h);
  auto G = [c](double u) {
    return 0.5 * (u * std::sqrt(1.0 + c * c * u * u) + std::asinh(c * u) / c);
  };
  const double u = h - s;
  return {2.0 * kPi * R * (G(h) - G(u)), 2.0 * kPi * R * std::sqrt(1.0 + c * c * u * u)};
}

// ---- lying vessel ----------------------------------------------------------

// Circular segment of a circle of diameter D below a chord at height z:
// half-angle theta, half chord w.
struct Segment {
  double theta, w, area;
};

Segment segment(double z, double D) {
  const double R = 0.5 * D;
  double c = (R - z) / R;
  c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
  const double theta = std::acos(c);
  const double w2 = z * (D - z);
  const double w = w2 > 0.0 ? std::sqrt(w2) : 0.0;
  return {theta, w, R * R * theta - (R - z) * w};
}

// Wetted area of one ellipsoidal head of a lying vessel per unit rise of the
// level at height s: 2 h times the integral over [0, pi/2] of
// sqrt(1 + q sin^2 t), q = m s (D - s) / D^2.
double lyingHeadSlope(double s, double D, double k) {
  const Rule& g = gaussLegendre();
  const double m = (1.0 - 4.0 * k * k) / (k * k);
  const double q = m * s * (D - s) / (D * D);
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) sum += g.w[i] * std::sqrt(1.0 + q * g.sin2[i]);
  return 2.0 * k * D * 0.25 * kPi * sum;
}

// Wetted area of one ellipsoidal head of a lying vessel below level z: the
// slope integrated from the bottom (it is smooth over the whole diameter).
Part2 lyingHeadArea(double z, double D, double k) {
  const Rule& g = gaussLegendre();
  double sum = 0.0;
  for (int i = 0; i < kNodes; ++i) sum += g.w[i] * lyingHeadSlope(0.5 * z * (g.x[i] + 1.0), D, k);
  return {0.5 * z * sum, lyingHeadSlope(z, D, k)};
}

// ---- checks ----------------------------------------------------------------

template <class R>
bool checkVessel(R& r, double length, double diameter, HeadType head) {
  if (!detail::allFinite(length, diameter)) {
    r.fail(kInvalidArgument, "vessel: the length or the diameter is not a finite number");
    return false;
  }
  if (!(diameter > 0.0)) {
    r.fail(kInvalidArgument, "vessel: the diameter must be positive");
    return false;
  }
  if (length < 0.0) {
    r.fail(kInvalidArgument, "vessel: the length must not be negative");
    return false;
  }
  if (head == HeadType::Flat && length == 0.0) {
    r.fail(kInvalidArgument, "vessel: a vessel with flat heads and no length holds nothing");
    return false;
  }
  return true;
}

template <class R>
bool checkLevel(R& r, double level, double height) {
  if (!std::isfinite(level)) {
    r.fail(kInvalidArgument, "vessel: the level is not a finite number");
    return false;
  }
  if (level < 0.0) {
    r.fail(kInvalidArgument, "vessel: the level lies below the bottom of the vessel");
    return false;
  }
  if (level > height) {
    r.fail(kInvalidArgument, "vessel: the level lies above the top of the vessel");
    return false;
  }
  return true;
}

template <class R>
bool parseBoth(R& r, std::string_view orientation, std::string_view head, Orientation& o,
               HeadType& h) {
  Status s = parseOrientation(orientation, o);
  if (s.ok()) s = parseHeadType(head, h);
  if (!s.ok()) static_cast<Status&>(r) = s;
  return s.ok();
}

}  // namespace

Status parseOrientation(std::string_view text, Orientation& out) {
  Status s;
  if (sameOption(text, "Horizontal"))
    out = Orientation::Horizontal;
  else if (sameOption(text, "Vertical"))
    out = Orientation::Vertical;
  else
    s.fail(kInvalidArgument,
           "vessel: unknown orientation (expected \"Horizontal\" or \"Vertical\")", text);
  return s;
}

Status parseHeadType(std::string_view text, HeadType& out) {
  Status s;
  if (sameOption(text, "Elliptical"))
    out = HeadType::Elliptical;
  else if (sameOption(text, "Flat"))
    out = HeadType::Flat;
  else if (sameOption(text, "Hemispherical"))
    out = HeadType::Hemispherical;
  else
    s.fail(kInvalidArgument,
           "vessel: unknown head type (expected \"Elliptical\", \"Flat\" or \"Hemispherical\")",
           text);
  return s;
}

double vesselHeight(double length, double diameter, Orientation orientation, HeadType head) {
  if (orientation == Orientation::Horizontal) return diameter;
  return length + 2.0 * headDepthRatio(head) * diameter;
}

Derivs<1, 5> levelVolume(double level, double length, double diameter,
                         Orientation orientation, HeadType head) {
  Derivs<1, 5> r;
  if (!checkVessel(r, length, diameter, head) ||
      !checkLevel(r, level, vesselHeight(length, diameter, orientation, head)))
    return r;
  const double z = level, L = length, D = diameter, k = headDepthRatio(head);
  double v = 0.0, vz = 0.0, vL = 0.0, vD = 0.0;
  if (orientation == Orientation::Horizontal) {
    const Segment sg = segment(z, D);
    const double R = 0.5 * D;
    v = L * sg.area + kPi * k / 3.0 * z * z * (3.0 * D - 2.0 * z);
    vz = 2.0 * L * sg.w + 2.0 * kPi * k * z * (D - z);
    vL = sg.area;
    vD = L * (R * sg.theta - sg.w) + kPi * k * z * z;
  } else {
    const double h = k * D, A = 0.25 * kPi * D * D;
    const double vh = kPi * k * D * D * D / 6.0;
    if (k > 0.0 && z <= h) {
      const Part3 c = capVolume(z, D, k);
      v = c.v, vz = c.ds, vD = c.dD;
    } else if (z <= h + L) {
      v = vh + A * (z - h);
      vz = A;
      vD = 0.5 * kPi * k * D * D + 0.5 * kPi * D * (z - h) - A * k;
    } else {
      const double s = 2.0 * h + L - z;
      const Part3 c = capVolume(s, D, k);
      v = 2.0 * vh + A * L - c.v;
      vz = c.ds;
      vL = A - c.ds;
      vD = kPi * k * D * D + 0.5 * kPi * D * L - c.dD - 2.0 * k * c.ds;
    }
  }
  r.value[0] = v;
  r.d[0][0] = vz;
  r.d[0][1] = vL;
  r.d[0][2] = vD;
  return r;
}

Derivs<1, 5> levelVolume(double level, double length, double diameter,
                         std::string_view orientation, std::string_view head) {
  Derivs<1, 5> r;
  Orientation o;
  HeadType h;
  if (!parseBoth(r, orientation, head, o, h)) return r;
  return levelVolume(level, length, diameter, o, h);
}

Derivs<1, 3> totalVolume(double length, double diameter, HeadType head) {
  Derivs<1, 3> r;
  if (!checkVessel(r, length, diameter, head)) return r;
  const double L = length, D = diameter, k = headDepthRatio(head);
  r.value[0] = 0.25 * kPi * D * D * L + kPi * k * D * D * D / 3.0;
  r.d[0][0] = 0.25 * kPi * D * D;
  r.d[0][1] = 0.5 * kPi * D * L + kPi * k * D * D;
  return r;
}

Derivs<1, 3> totalVolume(double length, double diameter, std::string_view head) {
  Derivs<1, 3> r;
  HeadType h;
  const Status s = parseHeadType(head, h);
  if (!s.ok()) {
    static_cast<Status&>(r) = s;
    return r;
  }
  return totalVolume(length, diameter, h);
}

Derivs<1, 5> wettedArea(double level, double length, double diameter,
                        Orientation orientation, HeadType head) {
  Derivs<1, 5> r;
  const double height = vesselHeight(length, diameter, orientation, head);
  if (!checkVessel(r, length, diameter, head) || !checkLevel(r, level, height)) return r;
  const double z = level, L = length, D = diameter, k = headDepthRatio(head);
  double a = 0.0, az = 0.0, aL = 0.0;
  if (orientation == Orientation::Horizontal) {
    const Segment sg = segment(z, D);
    if (L > 0.0 && sg.w == 0.0) {
      // The wetted shell grows with the square root of the distance from the
      // bottom (or the top): its slope has no finite value there.
      r.fail(kDomainError,
             "vessel: the wetted area of a lying vessel has no finite slope when empty or full");
      return r;
    }
    a = L * D * sg.theta;
    az = L > 0.0 ? L * D / sg.w : 0.0;
    aL = D * sg.theta;
    Part2 hd;
    switch (head) {
      case HeadType::Flat: hd = {sg.area, 2.0 * sg.w}; break;
      case HeadType::Hemispherical: hd = {0.5 * kPi * D * z, 0.5 * kPi * D}; break;
      case HeadType::Elliptical: hd = lyingHeadArea(z, D, k); break;
    }
    a += 2.0 * hd.a;
    az += 2.0 * hd.ds;
  } else if (k == 0.0) {
    const double disc = 0.25 * kPi * D * D;
    a = (z > 0.0 ? disc : 0.0) + kPi * D * z + (z >= L ? disc : 0.0);
    az = kPi * D;
  } else {
    const double h = k * D;
    const Part2 full = capArea(h, D, k);
    if (z <= h) {
      const Part2 c = capArea(z, D, k);
      a = c.a, az = c.ds;
    } else if (z <= h + L) {
      a = full.a + kPi * D * (z - h);
      az = kPi * D;
    } else {
      const Part2 c = capArea(2.0 * h + L - z, D, k);
      a = 2.0 * full.a + kPi * D * L - c.a;
      az = c.ds;
      aL = kPi * D - c.ds;
    }
  }
  r.value[0] = a;
  r.d[0][0] = az;
  r.d[0][1] = aL;
  // The area scales with the square of the size: D dA/dD = 2A - z dA/dz - L dA/dL.
  r.d[0][2] = (2.0 * a - z * az - L * aL) / D;
  return r;
}

Derivs<1, 5> wettedArea(double level, double length, double diameter,
                        std::string_view orientation, std::string_view head) {
  Derivs<1, 5> r;
  Orientation o;
  HeadType h;
  if (!parseBoth(r, orientation, head, o, h)) return r;
  return wettedArea(level, length, diameter, o, h);
}

}  // namespace qxutil
