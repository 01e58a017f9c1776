// Multiports and the matching of connected members.
#include <string>

#include "zvt/array.h"
#include "zvt/model.h"

QX_MULTIPORT_BaseType::QX_MULTIPORT_BaseType() = default;
QX_MULTIPORT_BaseType::QX_MULTIPORT_BaseType(const QX_MULTIPORT_BaseType& other)
    : QX_PortTypeEx(other), connections_(other.connections_), inStep_(false) {}
QX_MULTIPORT_BaseType::~QX_MULTIPORT_BaseType() = default;

// The copy takes the source's connection names; the holder's CONNECTION
// copies its ports after this (and so follows the set).
QX_MULTIPORT_BaseType& QX_MULTIPORT_BaseType::operator=(const QX_MULTIPORT_BaseType& other) {
  if (this == &other) return *this;
  QX_PortTypeEx::operator=(other);
  connections_ = other.connections_;
  Follow(0);
  return *this;
}

const char* QX_MULTIPORT_BaseType::QX_ContainerId() { return "Multiport"; }

bool QX_MULTIPORT_BaseType::ContainerDerivesFrom(const char* id) const {
  return (id && zvt::CompareNoCase(QX_ContainerId(), id) == 0) || QX_PortTypeEx::ContainerDerivesFrom(id);
}

QX_Matrix* QX_MULTIPORT_BaseType::ConnectionArray() const noexcept {
  auto* array = dynamic_cast<QX_Matrix*>(FindMember("CONNECTION"));
  return array && array->Dimensions() == 1 && array->IndexKind(0) == 'S' ? array : nullptr;
}

// Sizes CONNECTION over the set in force: one port per name, the ports of
// names that stay are kept.
int QX_MULTIPORT_BaseType::Follow(int status) {
  if (status < 0) return status;
  QX_Matrix* ports = ConnectionArray();
  if (!ports) {
    inStep_ = true;
    return status;
  }
  const QX_SetValue* sets[] = {&Connections()};
  const int r = ports->SetDimN(sets, 1);
  inStep_ = r == QX_Matrix::kDimOk;
  return r < 0 ? r : status;
}

int QX_MULTIPORT_BaseType::Connect(const char* name) {
  if (!name || !*name || Connections().Contains(name)) return -1;
  QX_StrSetValue names;
  names.UnionWith(Connections());
  names.Add(name);
  connections_.SetValue(names);
  return Follow(0) < 0 ? -2 : 0;
}

int QX_MULTIPORT_BaseType::Disconnect(const char* name) {
  if (!name || !Connections().Contains(name)) return -1;
  QX_StrSetValue rest;
  const QX_SetValue& now = Connections();
  for (int k = 0; k < now.Size(); ++k)
    if (zvt::CompareNoCase(now.StringAt(k), name) != 0) rest.Add(now.StringAt(k));
  connections_.SetValue(rest);
  return Follow(0) < 0 ? -2 : 0;
}

int QX_MULTIPORT_BaseType::Assign(const QX_Value& value) {
  if (value.Kind() != QX_Value::ValueKind::Set) return zvt::kAssignWrongKind;
  return Follow(connections_.Assign(value));
}

int QX_MULTIPORT_BaseType::AssignUser(const QX_Value& value) {
  if (value.Kind() != QX_Value::ValueKind::Set) return zvt::kAssignWrongKind;
  return Follow(connections_.AssignUser(value));
}

int QX_MULTIPORT_BaseType::SetDims() {
  const int r = Follow(0);
  if (r < 0) return r;
  return QX_PortTypeEx::SetDims();
}

namespace zvt {

void MatchConnected(QX_Type& a, QX_Type& b) {
  if (&a == &b) return;
  auto* av = dynamic_cast<QX_VarParam*>(&a);
  auto* bv = dynamic_cast<QX_VarParam*>(&b);
  if (av || bv) {
    if (av && bv) {
      av->SetMatched(true);
      bv->SetMatched(true);
    }
    return;
  }
  auto* am = dynamic_cast<QX_Matrix*>(&a);
  auto* bm = dynamic_cast<QX_Matrix*>(&b);
  if (am || bm) {
    if (!am || !bm || am->Dimensions() != 1 || bm->Dimensions() != 1 || am->IndexKind(0) != bm->IndexKind(0)) return;
    const QX_SetValue& set = am->DimensionSet(0);
    for (int i = 0; i < am->ElementCount(); ++i) {
      QX_Matrix::Index index;
      if (am->IndexKind(0) == 'S') index.s = set.StringAt(i);
      else index.i = set.IntegerAt(i);
      QX_Type* ea = am->ElementAt(i);
      QX_Type* eb = bm->FindN(&index, 1);
      if (ea && eb) MatchConnected(*ea, *eb);
    }
    return;
  }
  auto* ao = dynamic_cast<QX_ModelType*>(&a);
  auto* bo = dynamic_cast<QX_ModelType*>(&b);
  if (!ao || !bo) return;
  for (int i = 0; i < ao->MemberCount(); ++i) {
    auto* ma = dynamic_cast<QX_Type*>(ao->Member(i));
    auto* mb = ma ? dynamic_cast<QX_Type*>(bo->FindMember(ma->Name())) : nullptr;
    if (ma && mb) MatchConnected(*ma, *mb);
  }
}

}  // namespace zvt
