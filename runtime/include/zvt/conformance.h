// The checks every model type passes, over a top-level instance and every
// instance it contains:
//   1. the lifecycle in order succeeds; out of order each operation answers
//      a negative code and writes nothing;
//   2. Residuals and Jacobian for all groups equal the per-group calls at
//      the same positions, and every instance returns its end;
//   3. every recorded row, evaluated from its record, equals its residual
//      bit for bit;
//   4. the analytic Jacobian, summed per variable, matches central finite
//      differences;
//   5. no allocation inside Residuals and Jacobian.
// A type joins the suite with one Case (how to make it, how to set it up).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zvt/driver.h"
#include "zvt/flowsheet.h"
#include "zvt/model.h"

namespace qxcheck {

struct Case {
  std::string name;
  // A new top-level instance (through the type's factory), reference held.
  std::function<QX_ModelType*()> make;
  // User values, option values and variable values before the lifecycle
  // runs (called after binding, before SetDims), and after the
  // assignments (values of the variables at the evaluation point).
  std::function<void(QX_ModelType&, zvt::Flowsheet&)> configure;
  std::function<void(QX_ModelType&)> values;
  double fdRelative = 1e-6;
};

struct Result {
  std::vector<std::string> failures;
  bool Ok() const { return failures.empty(); }
  std::string Text() const;
  void Fail(std::string what) { failures.push_back(std::move(what)); }
};

// An instance under test, driven through its lifecycle.
class Subject {
 public:
  explicit Subject(const Case& c);
  ~Subject();
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  int Prepare();  // the lifecycle in order; 0 or the first negative code
  zvt::Flowsheet& Flowsheet() { return flowsheet_; }
  zvt::InstanceDriver& Driver() { return *driver_; }
  QX_ModelType& Top() { return *top_; }
  QX_ModelType* TopPointer() { return top_; }

 private:
  const Case& case_;
  zvt::Flowsheet flowsheet_;
  QX_ModelType* top_ = nullptr;
  std::unique_ptr<zvt::InstanceDriver> driver_;
};

Result CheckLifecycleOrder(const Case& c);
Result CheckGroups(Subject& s);
Result CheckRecords(Subject& s);
Result CheckFiniteDifferences(Subject& s, double relative);
Result CheckNoAllocation(Subject& s);
// Every check on a fresh instance of the case.
Result CheckAll(const Case& c);

// The record of an equation, token by token: an operator as "@code", a
// variable or parameter by its name, an integer constant "i:1", a real
// "r:1.5" (shortest exact form), a text "t:Yes", a loop index "idx:2".
std::vector<std::string> RecordTokens(const QX_ModelType& m, int equation);
std::vector<std::string> ConditionTokens(const QX_ModelType& m, int condition);
// The index of the n-th recorded equation of that name, or -1.
int FindEquation(const QX_ModelType& m, const char* name, int occurrence = 0);
// The maker of a library type through its exported factory ("INLETMIXER"
// finds INLETMIXERFactory); an empty function when the library has none.
std::function<QX_ModelType*()> FactoryByName(const char* typeName);

// Splits "a b c" into tokens (for expected listings written as one text).
std::vector<std::string> Tokens(const char* text);

}  // namespace qxcheck
