#include "ports/multiport.h"

namespace qx {

MultiportBase::MultiportBase() = default;
MultiportBase::~MultiportBase() = default;

MultiportBase& MultiportBase::operator=(const MultiportBase& other) {
  if (this == &other) return *this;
  QX_PortTypeEx::operator=(other);
  connections_ = other.connections_;
  export_ = other.export_;
  inStep_ = other.inStep_;
  return *this;
}

bool MultiportBase::ContainerDerivesFrom(const char* id) const {
  return (id && zvt::CompareNoCase(QX_ContainerId(), id) == 0) || QX_PortTypeEx::ContainerDerivesFrom(id);
}

int MultiportBase::Follow(int status) {
  if (status < 0) return status;
  const int r = ConnectionsChanged();
  inStep_ = r >= 0;
  return r < 0 ? r : status;
}

int MultiportBase::Assign(const QX_Value& value) {
  if (value.Kind() != QX_Value::ValueKind::Set) return zvt::kAssignWrongKind;
  return Follow(connections_.Assign(value));
}

int MultiportBase::AssignUser(const QX_Value& value) {
  if (value.Kind() != QX_Value::ValueKind::Set) return zvt::kAssignWrongKind;
  return Follow(connections_.AssignUser(value));
}

}  // namespace qx
