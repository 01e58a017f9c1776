#include "zvt/variable.h"

#include <stdexcept>

namespace {
const QX_Value kFree = QX_Value::Spec(zvt::kSpecFree);

template <class P>
P& Typed(QX_ValueProperty& p) {
  auto* typed = dynamic_cast<P*>(&p);
  if (!typed) throw std::logic_error("property holds values of another kind");
  return *typed;
}
}  // namespace

QX_IntVarParamProp& QX_Variable::SPEC() {
  return Typed<QX_IntVarParamProp>(EnsureProperty("SPEC", QX_Value::ValueKind::Spec, &kFree));
}

int QX_Variable::Spec() const noexcept {
  QX_ValueProperty* p = Property("SPEC");
  return p ? p->v().SpecCode() : zvt::kSpecFree;
}

int QX_Variable::Assign(const QX_Value& value) {
  if (value.Kind() == QX_Value::ValueKind::Spec) return SPEC().Assign(value);
  return QX_VarParam::Assign(value);
}

int QX_Variable::AssignUser(const QX_Value& value) {
  if (value.Kind() == QX_Value::ValueKind::Spec) return SPEC().AssignUser(value);
  return QX_VarParam::AssignUser(value);
}

QX_REALVARIABLE::QX_REALVARIABLE(bool init) : QX_Variable(QX_Value::ValueKind::Real) {
  if (init) InitializeSystemAttributes();
}

QX_REALVARIABLE::~QX_REALVARIABLE() = default;
QX_PARTIALDERIVATIVE::~QX_PARTIALDERIVATIVE() = default;

const char* QX_REALVARIABLE::QX_ContainerId() { return "RealVariable"; }

QX_Value* QX_REALVARIABLE::QX_DefaultVALUE() const {
  static QX_Value value(0.0, 0u);
  return &value;
}
QX_Value* QX_REALVARIABLE::QX_DefaultLOWER() const {
  static QX_Value value(zvt::kRuntimeLower, 0u);
  return &value;
}
QX_Value* QX_REALVARIABLE::QX_DefaultUPPER() const {
  static QX_Value value(zvt::kRuntimeUpper, 0u);
  return &value;
}
QX_Value* QX_REALVARIABLE::QX_DefaultSCALE() const {
  static QX_Value value(1.0, 0u);
  return &value;
}
QX_Value* QX_REALVARIABLE::QX_DefaultPHYSICALQUANTITY() const {
  static QX_Value value("", 0u);
  return &value;
}
QX_Value* QX_REALVARIABLE::QX_DefaultBASEUOMNAME() const {
  static QX_Value value("", 0u);
  return &value;
}

void QX_REALVARIABLE::InitializeSystemAttributes() {
  if (const QX_Value* v = QX_DefaultVALUE()) ValueSlot().SetDefault(*v);
  DefaultProperty("LOWER", QX_Value::ValueKind::Real, QX_DefaultLOWER());
  DefaultProperty("UPPER", QX_Value::ValueKind::Real, QX_DefaultUPPER());
  DefaultProperty("SCALE", QX_Value::ValueKind::Real, QX_DefaultSCALE());
  DefaultProperty("SPEC", QX_Value::ValueKind::Spec, &kFree);
  DefaultProperty("PHYSICALQUANTITY", QX_Value::ValueKind::Text, QX_DefaultPHYSICALQUANTITY());
  DefaultProperty("BASEUOMNAME", QX_Value::ValueKind::Text, QX_DefaultBASEUOMNAME());
}

double QX_REALVARIABLE::RealProperty(const char* name, double fallback) const noexcept {
  QX_ValueProperty* p = Property(name);
  return p && p->v().Kind() != QX_Value::ValueKind::None ? p->v().Real() : fallback;
}

double QX_REALVARIABLE::Lower() const noexcept { return RealProperty("LOWER", zvt::kRuntimeLower); }
double QX_REALVARIABLE::Upper() const noexcept { return RealProperty("UPPER", zvt::kRuntimeUpper); }
double QX_REALVARIABLE::Scale() const noexcept { return RealProperty("SCALE", 1.0); }

const char* QX_REALVARIABLE::PhysicalQuantity() const noexcept {
  QX_ValueProperty* p = Property("PHYSICALQUANTITY");
  return p ? p->v().Text() : "";
}

const char* QX_REALVARIABLE::BaseUnit() const noexcept {
  QX_ValueProperty* p = Property("BASEUOMNAME");
  return p ? p->v().Text() : "";
}

QX_RealVarParamProp& QX_REALVARIABLE::LOWER() {
  return Typed<QX_RealVarParamProp>(EnsureProperty("LOWER", QX_Value::ValueKind::Real, QX_DefaultLOWER()));
}
QX_RealVarParamProp& QX_REALVARIABLE::UPPER() {
  return Typed<QX_RealVarParamProp>(EnsureProperty("UPPER", QX_Value::ValueKind::Real, QX_DefaultUPPER()));
}
QX_RealVarParamProp& QX_REALVARIABLE::SCALE() {
  return Typed<QX_RealVarParamProp>(EnsureProperty("SCALE", QX_Value::ValueKind::Real, QX_DefaultSCALE()));
}
