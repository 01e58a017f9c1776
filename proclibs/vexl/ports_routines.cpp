// The "vexl" routines that the simple streams call: the molar weight of
// every component of the procedure's list, in the list's order.
#include <string>
#include <vector>

#include "qxproc/routine_support.h"

QXPROC_ROUTINE(gpizw0) {
  (void)d;
  (void)type;
  using namespace qxproc_lib;
  const Components& c = Current();
  if (!c.ok) return Fail(kFailInput, c.why.empty() ? "the procedure has no component list" : c.why);
  const std::vector<double> mw = qxprop::molarWeights(c.set);
  if (mw.size() != c.set.size()) return Fail(kFailProperty, "no molar weight for every component");
  for (std::size_t i = 0; i < mw.size(); ++i) (&a.Out(0))[i] = mw[i];
  return 0;
}
