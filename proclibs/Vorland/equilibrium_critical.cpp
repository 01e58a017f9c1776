// Critical temperature (C) and pressure (bar) of a component of the calling
// procedure's list, or the pseudo-critical value of a mixture (Kay's rule,
// the mole-fraction average): inputs are the mole fractions over the list and
// an integer selecting the component (from 1) or, with 0, the mixture.
#include <string>
#include <vector>

#include "qxproc/routine_support.h"

using namespace qxproc_lib;

namespace {
int Critical(const Args& a, bool temperature) {
  const Components* c = nullptr;
  qxprop::Fractions x;
  if (int s = Composition(a, 0, a.inDims[0], c, x)) return s;
  const int which = a.Integer(1);
  const std::vector<double> v = temperature ? qxprop::criticalTemperatures(c->set) : qxprop::criticalPressures(c->set);
  const int n = static_cast<int>(v.size());
  if (which < 0 || which > n)
    return Fail(kFailInput, "component number " + std::to_string(which) + " is not in the component list of " +
                                std::to_string(n) + " (0 stands for the mixture)");
  if (which > 0) {
    a.Out(0) = v[static_cast<std::size_t>(which - 1)];
    return 0;
  }
  // The mixture: the fractions are checked through the molar weight, which
  // refuses negative or non-finite fractions and a sum away from one.
  const auto mw = qxprop::molarWeight(c->set, x);
  if (!mw.status.ok()) return Fail(kFailProperty, mw.status.message);
  double sum = 0.0, acc = 0.0;
  for (int i = 0; i < n; ++i) {
    const double xi = x[static_cast<std::size_t>(i)] > 0.0 ? x[static_cast<std::size_t>(i)] : 0.0;
    sum += xi;
    acc += xi * v[static_cast<std::size_t>(i)];
  }
  if (!(sum > 0.0)) return Fail(kFailInput, "the mixture has no components");
  a.Out(0) = acc / sum;
  return 0;
}
}  // namespace

QXPROC_ROUTINE(GPICRT) {
  (void)d, (void)type;
  return Critical(a, true);
}
QXPROC_ROUTINE(GPICRP) {
  (void)d, (void)type;
  return Critical(a, false);
}
