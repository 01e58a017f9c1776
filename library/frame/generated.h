// The generated shape of model, stream, structure and port types.
//
// A type declares its members once, as a list
//
//   #define MYTYPE_MEMBERS(M) (one line per member, each line continued)
//     M(GLOBAL, EPS, QX_Global<QX_REALPARAMETER>, nullptr, 0, 0)
//     M(VALUE, FIN, QX_FLOW_MOL, "Total molar flow rate of inlet streams", 0, 0)
//     M(PLAIN, ZIN, QX_ARRAY_S<QX_MOLEFRACTION, QX_MOLEFRACTION>, "...", 0, 0)
//     M(MULTIPORT, IN_F, QX_QX_MIMATERIALPORTRPREV, "Feed (Required; one or more)", 4, 1)
//
// (kind, name, class, description or nullptr, direction, host port type),
// globals first in case-insensitive name order, then the type's text order;
// and the members, their construction, registration and copying all come
// from that one list:
//
//   class QX_MYTYPE : public QX_GENERICMODEL {
//     QX_GENERATED_SHAPE(QX_MYTYPE, QX_GENERICMODEL, "Model", "MYTYPE", MYTYPE_MEMBERS)
//     ...SetDims, ExecuteAssignments, Equations...
//     QX_EQUATION_OPERATIONS(QX_GENERICMODEL);
//   };
//   QX_EXPORT_TYPE(QX_MYTYPE, MYTYPE)
//
// Kinds: VALUE (variables, parameters, string sets, single ports and
// sub-models: built with true), PLAIN (integer sets, arrays: default
// construction), PORT (built with true, then HostPortType), MULTIPORT
// (default construction, then HostPortType), GLOBAL, EXTERNAL, VIRTUAL and
// GSTRUCT (the reference kinds, default construction, each registered
// through its own base).
#pragma once
#include "zvt/model.h"

namespace qx {
// Gives a registered port member its host port type.
inline void HostPort(QX_Containable* member, int type) {
  if (auto* m = dynamic_cast<QX_ModelType*>(member)) m->HostPortType(type);
}

// One numbered assignment: value tagged with (second, first, statement).
template <class Target, class V>
inline void Assign(Target& target, V value, int second, int first, int statement) {
  target.Assign(QX_Value(value, second, first, statement));
}
template <class Target>
inline void AssignSpec(Target& target, int code, int second, int first, int statement) {
  target.Assign(QX_Value::Spec(code, second, first, statement));
}
}  // namespace qx

#define QX_MEMBER_INIT_VALUE {true}
#define QX_MEMBER_INIT_PORT {true}
#define QX_MEMBER_INIT_PLAIN {}
#define QX_MEMBER_INIT_MULTIPORT {}
#define QX_MEMBER_INIT_GLOBAL {}
#define QX_MEMBER_INIT_EXTERNAL {}
#define QX_MEMBER_INIT_VIRTUAL {}
#define QX_MEMBER_INIT_GSTRUCT {}

#define QX_MEMBER_DECLARE(kind, name, cls, desc, dir, hpt) cls name QX_MEMBER_INIT_##kind;

#define QX_MEMBER_REG_VALUE(name, desc, dir, hpt) name.QX_Type::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REG_PLAIN(name, desc, dir, hpt) name.QX_Type::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REG_PORT(name, desc, dir, hpt) \
  ::qx::HostPort(name.QX_Type::AddProperty(this, #name, desc, dir, false), hpt);
#define QX_MEMBER_REG_MULTIPORT(name, desc, dir, hpt) \
  ::qx::HostPort(name.QX_Type::AddProperty(this, #name, desc, dir, false), hpt);
#define QX_MEMBER_REG_GLOBAL(name, desc, dir, hpt) name.QX_GlobalBase::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REG_EXTERNAL(name, desc, dir, hpt) \
  name.QX_ExternalBase::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REG_VIRTUAL(name, desc, dir, hpt) name.QX_VirtualBase::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REG_GSTRUCT(name, desc, dir, hpt) \
  name.QX_GlobalStructureRefBase::AddProperty(this, #name, desc, dir, false);
#define QX_MEMBER_REGISTER(kind, name, cls, desc, dir, hpt) QX_MEMBER_REG_##kind(name, desc, dir, hpt)

#define QX_MEMBER_COPY(kind, name, cls, desc, dir, hpt) name = other.name;

// Identity, construction, registration and copying of a generated type.
#define QX_GENERATED_SHAPE(T, Base, KIND, NAME, MEMBERS)                                        \
 public:                                                                                       \
  MEMBERS(QX_MEMBER_DECLARE)                                                                   \
  explicit T(bool construct = true) : Base(false) {                                            \
    if (construct) Construct();                                                                \
  }                                                                                            \
  T(const T&) = delete;                                                                        \
  T& operator=(const T& other) {                                                               \
    if (this == &other) return *this;                                                          \
    Base::operator=(other);                                                                    \
    MEMBERS(QX_MEMBER_COPY)                                                                    \
    qx_level_ = other.qx_level_;                                                               \
    return *this;                                                                              \
  }                                                                                            \
  void Construct() {                                                                           \
    Base::Construct();                                                                         \
    MEMBERS(QX_MEMBER_REGISTER)                                                                \
  }                                                                                            \
  static const char* QX_ContainerId() { return KIND " " NAME "\tV7.0"; }                       \
  const char* QX_DefaultDESCRIPTION() const override { return QX_ContainerId(); }              \
  bool ContainerDerivesFrom(const char* id) const override {                                   \
    return (id && zvt::CompareNoCase(QX_ContainerId(), id) == 0) || Base::ContainerDerivesFrom(id); \
  }                                                                                            \
  T& operator*() { return *this; }

// The exported entry points of a model, stream or structure type.
#define QX_EXPORT_TYPE(T, NAME)                                       \
  extern "C" {                                                        \
  static int qx_propertyInfo_##NAME = 0;                              \
  __attribute__((visibility("default"))) T* NAME##Factory() {         \
    T* instance = new T(true);                                        \
    if (!instance) return nullptr;                                    \
    instance->AddRef();                                               \
    return instance;                                                  \
  }                                                                   \
  __attribute__((visibility("default"))) int* NAME##PropertyInfo() {  \
    return &qx_propertyInfo_##NAME;                                   \
  }                                                                   \
  __attribute__((visibility("default"))) int _Compatibility##NAME = 0; \
  __attribute__((visibility("default"))) int _JacData##NAME = 0;      \
  }
