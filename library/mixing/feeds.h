// Reading the feeds of a mixer's input multiport: the port of a connection
// name and its variables, each null when the port (or the element) does not
// exist, so that an equation over a missing feed is refused rather than
// evaluated through null.
#pragma once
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
  QX_MOLEFRACTION* Z(const QX_StringSetIter& i, const char* c) const noexcept {
    auto* p = Port(i);
    return p ? p->Z.At(c) : nullptr;
  }
  QX_ENTH_MOL* H(const QX_StringSetIter& i) const noexcept {
    auto* p = Port(i);
    return p ? &p->H : nullptr;
  }
  QX_PRESSURE* P(const QX_StringSetIter& i) const noexcept {
    auto* p = Port(i);
    return p ? &p->P : nullptr;
  }
};

// The value of a reduction, or a not-a-number when one of its occurrences
// does not exist.
template <class E>
double ValueOrNaN(const E& e) {
  return e.Valid() ? e.Value() : __builtin_nan("");
}

}  // namespace qx
