// What a model instance and a procedure binding see of each other.
//
// A model that calls an external procedure in an equation hands the binding
// its services through `zvt::ProcedureHost` (the model side of the runtime
// implements it); from then on the model reaches the binding through
// `zvt::ProcedureBinding`. The interface only grows by addition.
#pragma once

class QX_VarParam;               // a bound variable or parameter (the runtime's)
class QX_COMPONENTLISTNAME;      // a model's component-list member (the runtime's)
class QX_ProcedureEquationType;  // one procedure equation row (zvt/procedure.h)

namespace zvt {

// A registered procedure call as the model sees it. Reference counted: the
// model's host holds one reference from `AddProcCall` on; the last `Release`
// destroys the binding.
class ProcedureBinding {
 public:
  // Writes one residual per output element from values[index] on and
  // advances index past them. Negative: the failure code (nothing written,
  // index still advanced).
  virtual int Residuals(double* values, int& index) = 0;
  // Writes the call's Jacobian entries in pattern order from values[index]
  // on and advances index past them. Negative: the failure code.
  virtual int Jacobian(double* values, int& index) = 0;
  virtual int AddRef() = 0;
  virtual int Release() = 0;

 protected:
  virtual ~ProcedureBinding() = default;
};

// The model-instance services a binding uses. Every member handed in is one
// the model bound with `Argument`.
class ProcedureHost {
 public:
  // ---- set-up and pattern ----
  // Opens the group for the rows that follow.
  virtual void SetGroupLimits(int group) = 0;
  // Registers one occurrence of a member in the current row.
  virtual void AddNonZero(QX_VarParam& member) = 0;
  // Takes the procedure equation (the host owns it from now on, and releases
  // it with `delete`) and records it as row `count` of `group`; advances count.
  virtual void AddEquation(QX_ProcedureEquationType* equation, int& count, int group) = 0;
  // The symbolic record of a procedure equation: output element `element`
  // (from 1) of `binding`, recorded at row `row` under the calling equation's name.
  virtual void AddProcExpression(ProcedureBinding* binding, int element, int row, const char* name) = 0;
  // One non-zero of row `row`: the member's column; advances the pattern cursors.
  virtual void AddTerm(QX_VarParam& member, int*& rows, int*& columns, int row) = 0;
  // Holds the binding (takes a reference) as the next procedure call of
  // `group`; a null binding is a call that yields no equation.
  virtual void AddProcCall(ProcedureBinding* binding, int group) = 0;

  // ---- bound members ----
  virtual double Real(const QX_VarParam& member) const = 0;
  virtual int Integer(const QX_VarParam& member) const = 0;
  // Null when the member holds no text.
  virtual const char* String(const QX_VarParam& member) const = 0;
  virtual double LowerBound(const QX_VarParam& member) const = 0;
  virtual double UpperBound(const QX_VarParam& member) const = 0;
  // Whether the solver moves the member (a free variable).
  virtual bool IsSolverVariable(const QX_VarParam& member) const = 0;
  // Whether the member's value comes from a default assignment.
  virtual bool IsDefaultAssignment(const QX_VarParam& member) const = 0;
  // Writes a value into a bound member: as an assignment of the library when
  // `assign` is true (the member held a default assignment), else as its
  // current value. Negative on failure.
  virtual int SetReal(QX_VarParam& member, double value, bool assign) = 0;
  virtual int SetString(QX_VarParam& member, const char* text, bool assign) = 0;
  // Tells the runtime's update controller that a routine changed an input.
  virtual void InputChanged(QX_VarParam& member) = 0;

  // ---- component lists ----
  // The components of a list, in the list's order (names from 0).
  virtual int ComponentCount(const QX_COMPONENTLISTNAME* list) const = 0;
  virtual const char* ComponentName(const QX_COMPONENTLISTNAME* list, int i) const = 0;

 protected:
  ~ProcedureHost() = default;
};

}  // namespace zvt
