#include "ports/material_ports.h"

namespace qx {

void AssignUniform(QX_ARRAY_S<QX_MOLEFRACTION>& z, const QX_SetValue& components, int second, int first,
                   int statement) {
  for (QX_StringSetIter c(components); c.Next();) {
    const int n = SetSize(components);
    if (QX_MOLEFRACTION* e = z.At(*c)) Assign(*e, 1.0 / static_cast<double>(n), second, first, statement);
  }
}

}  // namespace qx

// ---------------------------------------------------------------- main port
int QX_MAINPORT::SetDims() {
  const int r = Z.SetDim(ComponentList());
  if (r < 0) return r;
  return QX_GENERICPORT::SetDims();
}

int QX_MAINPORT::ExecuteAssignments(int first, int second) {
  const int result = QX_GENERICPORT::ExecuteAssignments(first - 1, second);
  qx::AssignUniform(Z, ComponentList(), second, first, 1);
  return result;
}

// ------------------------------------------------------- mole-fraction port
int QX_MOLEFRACTIONPORT::SetDims() { return QX_MAINPORT::SetDims(); }

int QX_MOLEFRACTIONPORT::ExecuteAssignments(int first, int second) {
  return QX_MAINPORT::ExecuteAssignments(first - 1, second);
}

// ------------------------------------------------------------ material port
int QX_MATERIALPORT::SetDims() { return QX_MOLEFRACTIONPORT::SetDims(); }

int QX_MATERIALPORT::ExecuteAssignments(int first, int second) {
  const int result = QX_MOLEFRACTIONPORT::ExecuteAssignments(first - 1, second);
  qx::Assign(AV, 1.0, second, first, 1);
  return result;
}

// ------------------------------------------------------- slip material port
int QX_MATERIALPORTR::SetDims() { return QX_MATERIALPORT::SetDims(); }

int QX_MATERIALPORTR::ExecuteAssignments(int first, int second) {
  const int result = QX_MATERIALPORT::ExecuteAssignments(first - 1, second);
  qx::Assign(SLIP, 1.0, second, first, 1);
  return result;
}

// ---------------------------------------------------- reverse-flow ports
int QX_MATERIALPORTREV::SetDims() {
  const int r = ZREV.SetDim(ComponentList());
  if (r < 0) return r;
  return QX_MATERIALPORT::SetDims();
}

int QX_MATERIALPORTREV::ExecuteAssignments(int first, int second) {
  const int result = QX_MATERIALPORT::ExecuteAssignments(first - 1, second);
  qx::AssignReverseFlow(*this, first, second);
  return result;
}

int QX_MATERIALPORTRREV::SetDims() {
  const int r = ZREV.SetDim(ComponentList());
  if (r < 0) return r;
  return QX_MATERIALPORTR::SetDims();
}

int QX_MATERIALPORTRREV::ExecuteAssignments(int first, int second) {
  const int result = QX_MATERIALPORTR::ExecuteAssignments(first - 1, second);
  qx::AssignReverseFlow(*this, first, second);
  return result;
}

// ---------------------------------------------------- polymer material ports
int QX_MATERIALPORTRP::SetDims() {
  int r = 0;
  if ((r = POLSCALAR.SetDim(ATTS.v())) < 0) return r;
  if ((r = POLSEG.SetDim(SEGMENTS.v(), SEGATTS.v())) < 0) return r;
  if ((r = POLSITE.SetDim(SITES.v(), SITEATTS.v())) < 0) return r;
  if ((r = POLSITESEG.SetDim(SEGMENTS.v(), SITES.v(), SITESEGATTS.v())) < 0) return r;
  if ((r = CATSCALAR.SetDim(CATATTS.v())) < 0) return r;
  if ((r = CATSITE.SetDim(SITES.v(), CATSITEATTS.v())) < 0) return r;
  if ((r = W.SetDim(RSET.v())) < 0) return r;
  return QX_MATERIALPORTR::SetDims();
}

int QX_MATERIALPORTRP::ExecuteAssignments(int first, int second) {
  const int result = QX_MATERIALPORTR::ExecuteAssignments(first - 1, second);
  for (QX_IntegerSetIter r(RSET.v()); r.Next();)
    if (QX_POS_LARGE* w = W.At(*r)) qx::AssignBound(*w, "LOWER", -1, second, first, 1);
  return result;
}

int QX_MATERIALPORTRPREV::SetDims() {
  const int r = ZREV.SetDim(ComponentList());
  if (r < 0) return r;
  return QX_MATERIALPORTRP::SetDims();
}

int QX_MATERIALPORTRPREV::ExecuteAssignments(int first, int second) {
  const int result = QX_MATERIALPORTRP::ExecuteAssignments(first - 1, second);
  qx::AssignReverseFlow(*this, first, second);
  return result;
}
