// Multiports: a port member holding one port of type T per named connection,
// kept in its member CONNECTION ("Active Multiport connections") and reached
// by connection name. The runtime's multiport base holds the connection-name
// set and keeps CONNECTION in step with it; the driver reaches the ports
// through CONNECTION. The input, output and input-output classes of a port
// type behave alike and differ only in their type identity.
#pragma once
#include "frame/arrays.h"
#include "frame/wrappers.h"
#include "zvt/model.h"
#include "zvt/runtime.h"

template <class T>
class QX_MULTIPORT : public QX_MULTIPORT_BaseType {
 public:
  QX_ARRAY_S<T> CONNECTION;

  // Builds the empty array, registers it at once and sizes it over the
  // connection-name set. The flag is accepted (and ignored) so that the
  // library's default-instance maker can build a multiport like any member.
  explicit QX_MULTIPORT(bool = true) {
    CONNECTION.QX_Type::AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
    CONNECTION.SetDim(Connections());
  }
  QX_MULTIPORT(const QX_MULTIPORT&) = delete;
  QX_MULTIPORT& operator=(const QX_MULTIPORT& other) {
    if (this == &other) return *this;
    QX_MULTIPORT_BaseType::operator=(other);
    CONNECTION = other.CONNECTION;
    return *this;
  }
  ~QX_MULTIPORT() override = default;
  QX_MULTIPORT& operator*() { return *this; }

  // A new connection of that name: direction and export state go to
  // CONNECTION, the name is added to the connection-name set (tagged), the
  // array grows by the new port, which is answered (null when no port could
  // be made, or for a null name).
  T* CreateConnectionPort(const char* name, unsigned tag) {
    if (!name || !*name) return nullptr;
    CONNECTION.SetDirection(Direction());
    if (IsToBeExported()) connectionHostPortType_ = HostPortTypeValue();
    else exportedArray_ = false;
    QX_StrSetValue s;
    s.UnionWith(Connections());
    s.Add(name);
    if (Assign(QX_Value(s, tag)) < 0) return nullptr;
    return CONNECTION.At(name);
  }
  // The port of the connection at position k of the set with that name:
  // by position while the array is in step with the set, else by name.
  T* PortAt(int k, const char* name) const noexcept {
    if (InStep()) return CONNECTION.Element(k);
    return name ? CONNECTION.At(name) : nullptr;
  }
  // The port of a connection name, or null.
  T* FindConnectionPort(const char* name) const noexcept { return name ? CONNECTION.At(name) : nullptr; }
  // The multiport itself, then its ports.
  int PortCount(bool) const noexcept { return CONNECTION.ElementCount() + 1; }
  QX_Type* GetPort(int& index, bool) {
    index = index - 1;
    if (index < 0) return this;
    return index < CONNECTION.ElementCount() ? CONNECTION.ElementAt(index) : nullptr;
  }
  // Whether the ports of CONNECTION are exported with the multiport.
  bool ConnectionsExported() const noexcept { return exportedArray_; }
  // The host port type handed to the ports of CONNECTION.
  int ConnectionHostPortType() const noexcept { return connectionHostPortType_; }

 private:
  bool exportedArray_ = true;
  int connectionHostPortType_ = 0;
};

// The input, output and input-output multiport classes of a port type.
#define QX_DEFINE_MULTIPORTS(PORT)                                            \
  class QX_QX_MI##PORT : public QX_MULTIPORT<QX_##PORT> {                     \
   public:                                                                    \
    using QX_MULTIPORT<QX_##PORT>::QX_MULTIPORT;                              \
    QX_QX_MI##PORT& operator*() { return *this; }                             \
  };                                                                          \
  class QX_QX_MO##PORT : public QX_MULTIPORT<QX_##PORT> {                     \
   public:                                                                    \
    using QX_MULTIPORT<QX_##PORT>::QX_MULTIPORT;                              \
    QX_QX_MO##PORT& operator*() { return *this; }                             \
  };                                                                          \
  class QX_QX_MIO##PORT : public QX_MULTIPORT<QX_##PORT> {                    \
   public:                                                                    \
    using QX_MULTIPORT<QX_##PORT>::QX_MULTIPORT;                              \
    QX_QX_MIO##PORT& operator*() { return *this; }                            \
  };
