// What every procedure-library stand-in shares: the services the runtime
// attaches, failure with a reason, the calling procedure's component set,
// the argument buffer as a routine sees it, and the common shape of the
// 14-argument routines. Header-only; each library has its own copy (hidden).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "qxprop/propcore.hpp"
#include "qxproc/abi.h"

#define QXPROC_EXPORT extern "C" __attribute__((visibility("default")))

namespace qxproc_lib {

inline const QxProcServices* g_services = nullptr;

// The status of a routine: 0 or a failure with its reason.
inline int Fail(int status, const std::string& why) {
  if (g_services) g_services->failureMessage(why.c_str());
  return status;
}

inline constexpr int kFailData = 2;       // the property model lacks what is asked
inline constexpr int kFailInput = 3;      // the inputs do not fit
inline constexpr int kFailProperty = 4;   // the property model reported a failure

// The component set of the calling procedure's list, rebuilt only when the
// list changes.
struct Components {
  std::vector<std::string> names;
  qxprop::ComponentSet set;
  bool ok = false;
  std::string why;
};

inline const Components& Current() {
  static thread_local Components c;
  const int n = g_services ? g_services->componentCount() : 0;
  bool same = c.ok || !c.why.empty();
  same = same && static_cast<int>(c.names.size()) == n;
  for (int i = 0; same && i < n; ++i) {
    const char* name = g_services->componentName(i);
    same = name && c.names[static_cast<std::size_t>(i)] == name;
  }
  if (same) return c;
  c = Components{};
  for (int i = 0; i < n; ++i) {
    const char* name = g_services->componentName(i);
    c.names.emplace_back(name ? name : "");
  }
  auto made = qxprop::ComponentSet::make(std::span<const std::string>(c.names));
  if (!made.status.ok()) {
    c.why = made.status.message;
    return c;
  }
  c.set = made.set;
  c.ok = true;
  return c;
}

inline const qxprop::ComponentSet& Water() {
  static const qxprop::ComponentSet w = qxprop::ComponentSet::make({"WATER"}).set;
  return w;
}

// The argument buffer as a routine sees it.
struct Args {
  double* buf;
  const int* inDims;
  const int* inOff;
  const int* outOff;
  double In(int k) const { return buf[inOff[k] - QXPROC_BASE_INDEX]; }
  const double* InArray(int k) const { return &buf[inOff[k] - QXPROC_BASE_INDEX]; }
  double& Out(int k) const { return buf[outOff[k] - QXPROC_BASE_INDEX]; }
  std::string Text(int k) const {
    const char* s = reinterpret_cast<const char*>(&buf[inOff[k] - QXPROC_BASE_INDEX]);
    std::size_t n = QXPROC_STRING_SLOT;
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return std::string(s, n);
  }
};

// The composition of argument k against the procedure's component list.
inline int Composition(const Args& a, int k, int n, const Components*& comps, qxprop::Fractions& x) {
  const Components& c = Current();
  if (!c.ok)
    return Fail(kFailInput, c.why.empty() ? "the procedure has no component list" : c.why);
  if (static_cast<int>(c.set.size()) != n)
    return Fail(kFailInput, "the composition has " + std::to_string(n) + " elements but the component list " +
                                std::to_string(c.set.size()));
  comps = &c;
  x = qxprop::Fractions(a.InArray(k), static_cast<std::size_t>(n));
  return 0;
}

}  // namespace qxproc_lib

// The common shape of the 14-argument routines.
#define QXPROC_ROUTINE(NAME)                                                                                    \
  static int NAME##_body(const qxproc_lib::Args& a, double* d, int type);                                                  \
  QXPROC_EXPORT void WQ55IF_##NAME(double* in, const int* inDims, double*, const int*, const int* inOff,        \
                                 const int* outOff, int* ifail, int*, double*, int*, double* d, const int*,    \
                                 const int*, const int* type) {                                                \
    const qxproc_lib::Args a{in, inDims, inOff, outOff};                                                                   \
    *ifail = (*type == QXPROC_CALL_PRECALL || *type == QXPROC_CALL_POSTCALL) ? 0 : NAME##_body(a, d, *type);   \
  }                                                                                                            \
  static int NAME##_body(const qxproc_lib::Args& a, double* d, int type)

