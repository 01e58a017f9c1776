#include "ports/polymer_si_port.h"

int QX_MATERIALPORTRP_SI::SetDims() {
  int r = 0;
  if ((r = Z.SetDim(ComponentList())) < 0) return r;
  if ((r = POLSCALAR.SetDim(ATTS.v())) < 0) return r;
  if ((r = POLSEG.SetDim(SEGMENTS.v(), SEGATTS.v())) < 0) return r;
  if ((r = POLSITE.SetDim(SITES.v(), SITEATTS.v())) < 0) return r;
  if ((r = POLSITESEG.SetDim(SEGMENTS.v(), SITES.v(), SITESEGATTS.v())) < 0) return r;
  if ((r = CATSCALAR.SetDim(CATATTS.v())) < 0) return r;
  if ((r = CATSITE.SetDim(SITES.v(), CATSITEATTS.v())) < 0) return r;
  return QX_GENERICPORT::SetDims();
}

namespace {
template <class E>
void Fix(E* e, int second, int first, int statement) {
  if (e) qx::AssignSpec(*e, zvt::kSpecFixed, second, first, statement);
}
}  // namespace

int QX_MATERIALPORTRP_SI::ExecuteAssignments(int first, int second) {
  const int result = QX_GENERICPORT::ExecuteAssignments(first - 1, second);
  qx::Assign(EXPORTAS, "MoleFractionPort", second, first, 1);
  Fix(&F, second, first, 2);
  Fix(&T, second, first, 3);
  Fix(&P, second, first, 4);
  Fix(&H, second, first, 5);
  Fix(&V, second, first, 6);
  for (QX_StringSetIter c(ComponentList()); c.Next();) Fix(Z.At(*c), second, first, 7);
  for (QX_StringSetIter x(ATTS.v()); x.Next();) Fix(POLSCALAR.At(*x), second, first, 8);
  for (QX_StringSetIter s(SEGMENTS.v()); s.Next();)
    for (QX_StringSetIter x(SEGATTS.v()); x.Next();) Fix(POLSEG.At(*s, *x), second, first, 9);
  for (QX_IntegerSetIter i(SITES.v()); i.Next();)
    for (QX_StringSetIter x(SITEATTS.v()); x.Next();) Fix(POLSITE.At(*i, *x), second, first, 10);
  for (QX_StringSetIter s(SEGMENTS.v()); s.Next();)
    for (QX_IntegerSetIter i(SITES.v()); i.Next();)
      for (QX_StringSetIter x(SITESEGATTS.v()); x.Next();) Fix(POLSITESEG.At(*s, *i, *x), second, first, 11);
  for (QX_StringSetIter x(CATATTS.v()); x.Next();) Fix(CATSCALAR.At(*x), second, first, 12);
  for (QX_IntegerSetIter i(SITES.v()); i.Next();)
    for (QX_StringSetIter x(CATSITEATTS.v()); x.Next();) Fix(CATSITE.At(*i, *x), second, first, 13);
  return result;
}
