// Real solver variables.
#pragma once
#include "zvt/containable.h"

namespace zvt {
// Codes of a variable's SPEC: free, initial, fixed, and 8.
enum SpecCode : int { kSpecFree = 1, kSpecInitial = 2, kSpecFixed = 4, kSpecRateInitial = 8 };
// The runtime's own default bounds of a real.
inline constexpr double kRuntimeLower = -1e37;
inline constexpr double kRuntimeUpper = 1e37;
}  // namespace zvt

// A variable: a var-param with a SPEC code.
class QX_Variable : public QX_VarParam {
 public:
  // Sets the instance's system attributes from the type's defaults, read
  // through the virtual table: value, LOWER, UPPER, SCALE, SPEC,
  // PHYSICALQUANTITY, BASEUOMNAME. Runs once per instance built with true,
  // at the most derived level; running it again restores the defaults.
  virtual void InitializeSystemAttributes() = 0;

  // Its SPEC property (created free when missing) and its code.
  QX_IntVarParamProp& SPEC();
  int Spec() const noexcept;
  // A SPEC-code value goes to SPEC, any other value to the variable.
  int Assign(const QX_Value& value) override;
  int AssignUser(const QX_Value& value) override;

 protected:
  explicit QX_Variable(QX_Value::ValueKind kind) : QX_VarParam(kind) {}
  QX_Variable(const QX_Variable&) = default;
};

// The runtime's real variable, base of every variable type. Built with true
// it initialises its system attributes; a derived type builds it with false
// and initialises at its own level.
class QX_REALVARIABLE : public QX_Variable {
 public:
  explicit QX_REALVARIABLE(bool init = true);
  QX_REALVARIABLE(const QX_REALVARIABLE& other) = default;
  QX_REALVARIABLE& operator=(const QX_REALVARIABLE& other) = default;
  ~QX_REALVARIABLE() override;
  QX_REALVARIABLE& operator*() { return *this; }

  static const char* QX_ContainerId();

  void InitializeSystemAttributes() override;

  // The runtime's answers where no type sets its own: value 0, bounds
  // -1e37 and 1e37 (wide enough to admit every default a type gives, 1e35
  // among them), scale 1, no quantity and no unit (""), row and column 0.
  QX_Value* QX_DefaultVALUE() const override;
  QX_Value* QX_DefaultLOWER() const override;
  QX_Value* QX_DefaultUPPER() const override;
  QX_Value* QX_DefaultSCALE() const override;
  QX_Value* QX_DefaultPHYSICALQUANTITY() const override;
  QX_Value* QX_DefaultBASEUOMNAME() const override;
  int QX_PQRow() const override { return 0; }
  int QX_PQCol() const override { return 0; }

  // State. Value() is the value in force; SetValue writes it directly (the
  // solver's write, not an assignment).
  double Value() const noexcept { return ValueSlot().Current().Real(); }
  double v() const noexcept { return Value(); }
  void SetValue(double value) { ValueSlot().Overwrite(QX_Value(value)); }
  double Lower() const noexcept;
  double Upper() const noexcept;
  double Scale() const noexcept;
  const char* PhysicalQuantity() const noexcept;
  const char* BaseUnit() const noexcept;

  // The bound and scale properties (created from the defaults when missing).
  QX_RealVarParamProp& LOWER();
  QX_RealVarParamProp& UPPER();
  QX_RealVarParamProp& SCALE();

 private:
  double RealProperty(const char* name, double fallback) const noexcept;
};

// The runtime's partial-derivative variable.
class QX_PARTIALDERIVATIVE : public QX_REALVARIABLE {
 public:
  explicit QX_PARTIALDERIVATIVE(bool init = true) : QX_REALVARIABLE(false) {
    if (init) InitializeSystemAttributes();
  }
  ~QX_PARTIALDERIVATIVE() override;
};
