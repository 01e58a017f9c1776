// Flashes at temperature and enthalpy (two and three phases, with or without
// key components) and bubble and dew temperatures of the "vexl" library, on
// the ideal property model's own flashes.
//
// Three-phase rigour: "DECANT" treats water as a free-water second liquid,
// "FULL" looks for two liquids (an ideal solution never splits, so the second
// liquid is then absent). The liquid-identification method is "Density" or
// "Key components"; with key components every key named must be a component
// of the list.
#include <cmath>
#include <string>
#include <vector>

#include "qxproc/routine_support.h"

namespace {
using namespace qxproc_lib;

int Rigour(const std::string& text, qxprop::ThreePhaseMode& mode) {
  const std::string u = Upper(text);
  if (u == "DECANT") {
    mode = qxprop::ThreePhaseMode::FreeWater;
    return 0;
  }
  if (u == "FULL") {
    mode = qxprop::ThreePhaseMode::Full;
    return 0;
  }
  return Fail(kFailInput, "the rigour option \"" + text + "\" is neither \"DECANT\" nor \"FULL\"");
}

// The ideal model's phase enthalpies do not depend on pressure, so a single
// phase (or liquids alone) at a given temperature and enthalpy fixes no
// pressure: such a flash has no answer.
int PressureFixed(const qxprop::FlashResult& f) {
  if (f.vf > 0.0 && f.vf < 1.0) return 0;
  return Fail(kFailInput,
              "at this temperature and enthalpy the mixture is a single phase or liquids alone, "
              "whose enthalpy does not determine the pressure");
}

void Copy(const std::vector<double>& from, double* to) {
  for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i];
}

// The three-phase flash at (T, H) and its outputs P, VF, Y, X1, X2, LF2, HV, HL1, HL2.
int Flash3TH(const Args& a, qxprop::ThreePhaseMode mode) {
  const Components* comps = nullptr;
  qxprop::Fractions z;
  if (int s = Composition(a, 2, a.inDims[0], comps, z)) return s;
  if (int s = a.OutputsSized(3, a.inDims[0])) return s;
  const qxprop::FlashResult f = qxprop::flash3(comps->set, qxprop::FlashSpec::TH, a.In(0), a.In(1), z, mode);
  if (!f.status.ok()) return Fail(kFailProperty, f.status.message);
  if (int s = PressureFixed(f)) return s;
  a.Out(0) = f.p;
  a.Out(1) = f.vf;
  Copy(f.y, &a.Out(2));
  Copy(f.x1, &a.Out(3));
  Copy(f.x2, &a.Out(4));
  a.Out(5) = f.lf2;
  a.Out(6) = f.hv;
  a.Out(7) = f.hl1;
  a.Out(8) = f.hl2;
  return 0;
}

// Bubble or dew temperature at pressure P (argument 0) of the composition (argument 1).
int PointTemperature(const Args& a, bool bubble) {
  const Components* comps = nullptr;
  qxprop::Fractions x;
  if (int s = Composition(a, 1, a.inDims[0], comps, x)) return s;
  const qxprop::FlashResult f =
      bubble ? qxprop::bubbleTemperature(comps->set, a.In(0), x) : qxprop::dewTemperature(comps->set, a.In(0), x);
  if (!f.status.ok()) return Fail(kFailProperty, f.status.message);
  a.Out(0) = f.t;
  return 0;
}

}  // namespace

// Two-phase flash at (T, H, z): P, VF, Y, X, HV, HL.
QXPROC_ROUTINE(gpi2th) {
  (void)d;
  (void)type;
  const Components* comps = nullptr;
  qxprop::Fractions z;
  if (int s = Composition(a, 2, a.inDims[0], comps, z)) return s;
  if (int s = a.OutputsSized(2, a.inDims[0])) return s;
  const qxprop::FlashResult f = qxprop::flash2(comps->set, qxprop::FlashSpec::TH, a.In(0), a.In(1), z);
  if (!f.status.ok()) return Fail(kFailProperty, f.status.message);
  if (int s = PressureFixed(f)) return s;
  a.Out(0) = f.p;
  a.Out(1) = f.vf;
  Copy(f.y, &a.Out(2));
  Copy(f.x1, &a.Out(3));
  a.Out(4) = f.hv;
  a.Out(5) = f.hl1;
  return 0;
}

// Three-phase flash at (T, H, z, rigour).
QXPROC_ROUTINE(gpi3th) {
  (void)d;
  (void)type;
  qxprop::ThreePhaseMode mode{};
  if (int s = Rigour(a.Text(3), mode)) return s;
  return Flash3TH(a, mode);
}

// Three-phase flash at (T, H, z, rigour, liquid identification, key components).
QXPROC_ROUTINE(gpi3thkc) {
  (void)d;
  (void)type;
  qxprop::ThreePhaseMode mode{};
  if (int s = Rigour(a.Text(3), mode)) return s;
  const std::string method = a.Text(4);
  const std::string um = Upper(method);
  if (um != "DENSITY" && um != "KEY COMPONENTS")
    return Fail(kFailInput,
                "the liquid identification \"" + method + "\" is neither \"Density\" nor \"Key components\"");
  const Components* comps = nullptr;
  qxprop::Fractions z;
  if (int s = Composition(a, 2, a.inDims[0], comps, z)) return s;
  const int keys = a.inDims[1];
  int named = 0;
  for (int e = 0; e < keys; ++e) {
    const std::string key = a.TextAt(5, e);
    if (key.empty()) continue;
    if (comps->set.index(key) < 0) return Fail(kFailInput, "the key component \"" + key + "\" is not in the list");
    ++named;
  }
  if (um == "KEY COMPONENTS" && named == 0)
    return Fail(kFailInput, "liquid identification by key components names no key component");
  return Flash3TH(a, mode);
}

// Bubble and dew temperatures (C) at a pressure (bar).
QXPROC_ROUTINE(gpibtx) {
  (void)d;
  (void)type;
  return PointTemperature(a, true);
}
QXPROC_ROUTINE(gpidtx) {
  (void)d;
  (void)type;
  return PointTemperature(a, false);
}
