#include "ports/multiport.h"

namespace qx {

MultiportBase::MultiportBase() = default;
MultiportBase::~MultiportBase() = default;

MultiportBase& MultiportBase::operator=(const MultiportBase& other) {
  if (this == &other) return *this;
  QX_PortTypeEx::operator=(other);
  connections_ = other.connections_;
  export_ = other.export_;
  return *this;
}

bool MultiportBase::ContainerDerivesFrom(const char* id) const {
  return (id && zvt::CompareNoCase(QX_ContainerId(), id) == 0) || QX_PortTypeEx::ContainerDerivesFrom(id);
}

}  // namespace qx
