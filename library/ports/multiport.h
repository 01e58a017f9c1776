// Multiports: a port member holding one port of type T per named connection,
// kept in its member CONNECTION ("Active Multiport connections") and reached
// by connection name. The input, output and input-output classes of a port
// type behave alike and differ only in their type identity.
//
// The multiport is driven like any port instance: the runtime walks into it
// and from its CONNECTION array into every connected port, so it is a port
// type of the runtime holding its set of connection names itself.
#pragma once
#include "frame/arrays.h"
#include "frame/wrappers.h"
#include "zvt/model.h"
#include "zvt/runtime.h"

namespace qx {

class MultiportBase : public QX_PortTypeEx {
 public:
  MultiportBase();
  MultiportBase& operator=(const MultiportBase& other);
  ~MultiportBase() override;

  // The multiport's container id is the runtime's multiport id.
  static const char* QX_ContainerId() { return QX_MULTIPORT_BaseType::QX_ContainerId(); }
  const char* QX_DefaultDESCRIPTION() const override { return QX_ContainerId(); }
  bool ContainerDerivesFrom(const char* id) const override;

  // The connection-name set: the names in the order of connection.
  const QX_SetValue& Connections() const noexcept { return connections_.v(); }
  // True while CONNECTION holds one port per name in the set's order, so
  // that the port of the k-th name is element k.
  bool InStep() const noexcept { return inStep_; }

  // The multiport's value is its connection-name set: a set of names
  // assigned to the multiport replaces the set, and CONNECTION follows it
  // at once (one port per name). Anything else is refused.
  int Assign(const QX_Value& value) override;
  int AssignUser(const QX_Value& value) override;
  const QX_Value* CurrentValue() const noexcept override { return connections_.CurrentValue(); }

  // Export state of the multiport and the host port type its holder gave it.
  bool IsToBeExported() const noexcept { return export_; }
  void UnsetIsToBeExported() noexcept { export_ = false; }

 protected:
  // Sizes the ports over the connection-name set; 0 or a negative code.
  virtual int ConnectionsChanged() = 0;

 private:
  int Follow(int status);
  QX_STRINGSET connections_{true};
  bool export_ = true;
  bool inStep_ = true;
};

// Status codes of the connection operations.
enum : int { kConnectNoName = -1, kConnectNoPort = -2 };

}  // namespace qx

template <class T>
class QX_MULTIPORT : public qx::MultiportBase {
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
    qx::MultiportBase::operator=(other);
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

 protected:
  int ConnectionsChanged() override { return CONNECTION.SetDim(Connections()) < 0 ? qx::kConnectNoPort : 0; }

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
