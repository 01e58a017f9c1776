#include "mixing/blend.h"

#include "frame/set_builtins.h"

int QX_BLEND::SetDims() {
  const QX_SetValue& comps = ComponentList();
  int r = 0;
  if ((r = ZN.SetDim(comps)) < 0) return r;
  if ((r = ZMN.SetDim(comps)) < 0) return r;
  if ((r = ZVLSTDN.SetDim(comps)) < 0) return r;
  return QX_GENERICMODEL::SetDims();
}

int QX_BLEND::ExecuteAssignments(int first, int second) {
  const int result = QX_GENERICMODEL::ExecuteAssignments(first - 1, second);
  for (QX_StringSetIter k(ComponentList()); k.Next();)
    if (QX_MOLEFRACTION* z = ZN.At(*k)) qx::Assign(*z, 0.0, second, first, 1);
  for (QX_StringSetIter k(ComponentList()); k.Next();)
    if (QX_MOLEFRACTION* z = ZN.At(*k)) qx::AssignSpec(*z, zvt::kSpecFixed, second, first, 2);
  return result;
}

bool QX_BLEND::StdVolBasis() const noexcept {
  // The composition bases on standard liquid volume, in the form option
  // lists give their values; built once.
  static const QX_StrSetValue kStdVolBases("StdVol-Flow\"StdVol-Frac\"");
  const QX_STRINGPARAMETER* flow = FLOWBASIS.Get();
  if (flow && zvt::CompareNoCase(flow->Text(), "StdVol") == 0) return true;  // as WQValue::CompareCI, without a copy
  const QX_STRINGPARAMETER* comp = COMPBASIS.Get();
  return comp && ElementInSet(comp->Text(), kStdVolBases) != 0;
}

double QX_BLEND::Sigma292226368(QX_StringSetIter&) { return qx::ValueOrNaN(SumMwZ()); }
double QX_BLEND::Sigma292227168(QX_StringSetIter&) { return qx::ValueOrNaN(SumZ()); }
double QX_BLEND::Sigma292228608(QX_StringSetIter&) { return qx::ValueOrNaN(SumZVl()); }
double QX_BLEND::Sigma292229416(QX_StringSetIter&) { return qx::ValueOrNaN(SumZ()); }

QX_EXPORT_TYPE(QX_BLEND, BLEND)
template class QX_External<QX_BLEND>;
template class QX_Virtual<QX_BLEND>;
template class QX_ARRAY_S<QX_BLEND>;
template class QX_External<QX_ARRAY_S<QX_BLEND>>;
template class QX_Virtual<QX_ARRAY_S<QX_BLEND>>;
