#include "qxequip/tray.hpp"

#include <cmath>

namespace qxequip {

namespace {

// Chord (weir) length of a circular segment that covers `fraction` of the
// circle's area, over the diameter.
double chordOverDiameter(double fraction) {
  double lo = 0.0, hi = kPi;
  for (int i = 0; i < 100; ++i) {
    const double th = 0.5 * (lo + hi);
    ((th - std::sin(th)) / (2.0 * kPi) < fraction ? lo : hi) = th;
  }
  return std::sin(0.25 * (lo + hi));
}

}  // namespace

TrayResult trayHydraulics(const TrayInput& in, const TrayGeometry& g) {
  TrayResult r;
  const int n = in.passes == 0 ? 1 : in.passes;
  if (n < 1 || n > 4) {
    r.fail(kBadInput, "tray hydraulics: the tray type must give 1 to 4 passes");
    return r;
  }
  if (!(in.diameter > 0.0)) {
    r.fail(kBadInput, "tray hydraulics: the diameter must be positive");
    return r;
  }
  if (!(in.liquidFlow >= 0.0) || !(in.vapourFlow >= 0.0)) {
    r.fail(kBadInput, "tray hydraulics: the flows must not be negative");
    return r;
  }
  const double rhoL = in.liquidDensity * in.liquidMolarMass;  // kg/m3
  const double rhoV = in.vapourDensity * in.vapourMolarMass;
  if (!(rhoV > 0.0) || !(rhoL > rhoV)) {
    r.fail(kBadInput, "tray hydraulics: the densities must be positive with the liquid denser than the vapour");
    return r;
  }
  if (!(in.surfaceTension > 0.0)) {
    r.fail(kBadInput, "tray hydraulics: the surface tension must be positive");
    return r;
  }
  if (!(g.downcomerFraction > 0.0 && g.downcomerFraction < 0.5) || !(g.holeAreaFraction > 0.0) ||
      !(g.weirHeight > g.apronGap) || !(g.traySpacing > 0.0) || !(g.orificeCoefficient > 0.0)) {
    r.fail(kBadInput, "tray hydraulics: the tray geometry is not consistent");
    return r;
  }

  const double ac = 0.25 * kPi * in.diameter * in.diameter;
  const double ad = g.downcomerFraction * ac;
  const double an = ac - ad;        // net area
  const double aa = ac - 2.0 * ad;  // active area
  const double ah = g.holeAreaFraction * aa;
  const double lw = chordOverDiameter(g.downcomerFraction) * in.diameter;

  const double lMass = in.liquidFlow * in.liquidMolarMass / 3600.0;  // kg/s
  const double vMass = in.vapourFlow * in.vapourMolarMass / 3600.0;
  const double vVol = vMass / rhoV;  // m3/s

  // Flooding.
  const double flv = vMass > 0.0 ? (lMass / vMass) * std::sqrt(rhoV / rhoL) : INFINITY;
  const double tmm = g.traySpacing * 1000.0;
  const double k1 = (0.0105 + 8.127e-4 * std::pow(tmm, 0.755) * std::exp(-1.463 * std::pow(flv, 0.842))) *
                    std::pow(in.surfaceTension / 0.02, 0.2);
  const double uf = k1 * std::sqrt((rhoL - rhoV) / rhoV);
  const double flood = (vVol / an) / uf;

  // Pressure drop (mm of liquid), with the liquid split evenly over the passes.
  const double uh = vVol / ah;
  const double hd = 51.0 * std::pow(uh / g.orificeCoefficient, 2.0) * rhoV / rhoL;
  const double hr = 12.5e3 / rhoL;
  const double hw = g.weirHeight * 1000.0;
  const double lPass = lMass / n;
  const double how = 750.0 * std::pow(lPass / (rhoL * lw), 2.0 / 3.0);
  const double ht = hd + hw + how + hr;
  r.pressureDrop = 9.81e-3 * ht * rhoL / kPaPerBar;

  // Downcomer backup.
  const double am = (g.weirHeight - g.apronGap) * lw;
  const double hdc = 166.0 * std::pow(lPass / (rhoL * am), 2.0);
  const double hb = (hw + how + ht + hdc) / 1000.0;  // m
  for (int k = 0; k < n; ++k) {
    r.flooding[k] = flood;
    r.backup[k] = hb;
  }
  r.liquidVolume = (hw + how) / 1000.0 * aa + hb * ad;
  return r;
}

}  // namespace qxequip
