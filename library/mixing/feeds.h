// Reading the feeds of a mixer's input multiport: the port of a connection
// name and its variables, each null when the port (or the element) does not
// exist, so that an equation over a missing feed is refused rather than
// evaluated through null. The reductions a mixer forms over its feeds are
// here too, one form for every mixer.
#pragma once
#include "equations/expr.h"
#include "ports/ports.h"

namespace qx {

template <class Multiport>
struct Feeds {
  Multiport& m;
  // The port of the feed the iterator stands on.
  auto* Port(const QX_StringSetIter& i) const noexcept { return m.PortAt(i.Index(), i.Current()); }
  QX_FLOW_MOL* F(const QX_StringSetIter& i) const noexcept {
    auto* p = Port(i);
    return p ? &p->F : nullptr;
  }
  // The feed's mole fraction of component c, which stands at position k of
  // the model's list: tried at the same position of the port's list first.
  QX_MOLEFRACTION* Z(const QX_StringSetIter& i, const char* c, int k) const noexcept {
    auto* p = Port(i);
    return p ? Element(p->Z, c, k) : nullptr;
  }
  template <class Array>
  static auto* Element(const Array& a, const char* c, int k) noexcept {
    if (k >= 0 && k < a.ElementCount() && a.Dimensions() == 1 &&
        zvt::CompareNoCase(a.DimensionSet(0).StringAt(k), c) == 0)
      return a.Element(k);
    return a.At(c);
  }
  QX_ENTH_MOL* H(const QX_StringSetIter& i) const noexcept {
    auto* p = Port(i);
    return p ? &p->H : nullptr;
  }
  QX_PRESSURE* P(const QX_StringSetIter& i) const noexcept {
    auto* p = Port(i);
    return p ? &p->P : nullptr;
  }

  // Sums over the connected feeds: flow, flow times the mole fraction of
  // the component the iterator stands on, that mole fraction alone, flow
  // times enthalpy, enthalpy alone; and the least feed pressure.
  auto SumF() const {
    return eq::Sum(m.Connections(), [f = *this](QX_StringSetIter& i) { return eq::V(f.F(i)); });
  }
  auto SumFZ(const QX_StringSetIter& comp) const {
    return eq::Sum(m.Connections(), [f = *this, c = comp.Current(), k = comp.Index()](QX_StringSetIter& i) {
      return eq::V(f.F(i)) * eq::V(f.Z(i, c, k));
    });
  }
  auto SumZ(const QX_StringSetIter& comp) const {
    return eq::Sum(m.Connections(), [f = *this, c = comp.Current(), k = comp.Index()](QX_StringSetIter& i) {
      return eq::V(f.Z(i, c, k));
    });
  }
  auto SumFH() const {
    return eq::Sum(m.Connections(), [f = *this](QX_StringSetIter& i) { return eq::V(f.F(i)) * eq::V(f.H(i)); });
  }
  auto SumH() const {
    return eq::Sum(m.Connections(), [f = *this](QX_StringSetIter& i) { return eq::V(f.H(i)); });
  }
  auto MinP() const {
    return eq::MinOf(m.Connections(), [f = *this](QX_StringSetIter& i) { return eq::V(f.P(i)); });
  }
};

// The value of a reduction, or a not-a-number when one of its occurrences
// does not exist.
template <class E>
double ValueOrNaN(const E& e) {
  return e.Valid() ? e.Value() : __builtin_nan("");
}

}  // namespace qx
