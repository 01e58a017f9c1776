// The simple column stream: between an optional inlet and an optional
// outlet material port it passes the material state on unchanged and works
// out its own totals: molar and mass flow (optionally specified), molar
// weight from the component molar weights, molar and mass density, and
// mass fractions. All its rows form one group that exists only while one of
// its ports is connected.
//
// Which rows exist (the block and the flow branch) is decided when the
// equations are set up; an evaluation after the connection flags or the
// SPEC codes of FR and FMR have changed, without a new set-up, answers
// qx::kStreamSetUpStale and writes nothing.
#pragma once
#include "equations/walkers.h"
#include "frame/generated.h"
#include "ports/port_services.h"
#include "ports/ports.h"
#include "ports/solid_ports.h"
#include "procedures/procedure_classes.h"
#include "types/variable_types.h"

namespace qx {
inline constexpr int kStreamSetUpStale = zvt::kModelOutOfOrder;

// The molar-weight procedure over the component list of the stream that
// calls it (the stream answers the list's components).
class StreamMolWeights : public QXProc_PMOLWEIGHTS {
 public:
  StreamMolWeights(bool mode, int n) : QXProc_PMOLWEIGHTS(mode, n, OwnList()) {}
  static QX_COMPONENTLISTNAME* OwnList();
};
}  // namespace qx

#define MATERIALSTREAMZUL_MEMBERS(M)                                                   \
  M(VALUE, FR, QX_FLOW_MOL, "Specified total mole flow", 0, 0)                         \
  M(VALUE, F, QX_FLOW_MOL, "Total mole flow", 0, 0)                                    \
  M(VALUE, FMR, QX_FLOW_MASS, "Specified total mass flow", 0, 0)                       \
  M(VALUE, FM, QX_FLOW_MASS, "Total mass flow", 0, 0)                                  \
  M(VALUE, T, QX_TEMPERATURE, "Temperature", 0, 0)                                     \
  M(VALUE, P, QX_PRESSURE, "Pressure", 0, 0)                                           \
  M(PLAIN, MWC, QX_ARRAY_S<QX_MOLWEIGHT>, "Component molar weight", 0, 0)              \
  M(VALUE, MW, QX_MOLWEIGHT, "Molar weight", 0, 0)                                     \
  M(VALUE, RHO, QX_DENS_MOL, "Molar density", 0, 0)                                    \
  M(VALUE, RHOM, QX_DENS_MASS, "Mass density", 0, 0)                                   \
  M(PLAIN, ZN, QX_ARRAY_S<QX_MOLEFRACTION>, "Mole fraction", 0, 0)                     \
  M(PLAIN, ZMN, QX_ARRAY_S<QX_MASSFRACTION>, "Mass fraction", 0, 0)                    \
  M(PORT, IN_F, QX_MATERIALPORT, "Input, (Optional)", 4, 0)                            \
  M(PORT, OUT_P, QX_MATERIALPORT, "Output, (Optional)", 8, 0)

class QX_MATERIALSTREAMZUL : public QX_GENERICSTREAM {
  QX_GENERATED_SHAPE(QX_MATERIALSTREAMZUL, QX_GENERICSTREAM, "Model", "MATERIALSTREAMZUL", MATERIALSTREAMZUL_MEMBERS)

  // The call site of the molar-weight procedure.
  static constexpr int kMolWeightCall = 306068600;
  enum class Branch { None, A, B, C };

  int SetDims() override;
  int ExecuteAssignments(int first, int second) override;

  // The conditions as they stand now.
  bool BlockHolds() const noexcept;
  Branch FlowBranch() const noexcept;
  // The conditions decided at the last set-up.
  bool DecidedBlock() const noexcept { return block_; }
  Branch DecidedBranch() const noexcept { return branch_; }

  // Set reductions.
  double Sigma306069064();
  double Sigma306070312();
  double Sigma306076184(QX_StringSetIter& i);
  double Sigma306076984(QX_StringSetIter& i);


 private:
  // The element of a component array for the component the iterator stands
  // on: found at the iterator's position when the array is sized over the
  // same list, else by name.
  template <class A>
  static auto* Elem(const A& a, const QX_StringSetIter& it) noexcept {
    const int k = it.Index();
    if (k >= 0 && k < a.ElementCount() && a.Dimensions() == 1 &&
        zvt::CompareNoCase(a.DimensionSet(0).StringAt(k), it.Current()) == 0)
      return a.Element(k);
    return a.At(it.Current());
  }
  // The component lists of the ports.
  const QX_SetValue& InList() const noexcept { return IN_F.ComponentList(); }
  const QX_SetValue& OutList() const noexcept { return OUT_P.ComponentList(); }
  // Decides the rows: the conditions and the three intersections.
  void Decide();
  bool StillDecided() const noexcept { return BlockHolds() == block_ && (!block_ || FlowBranch() == branch_); }

  auto SumMwcInZ() {
    using namespace qx::eq;
    return Sum(clIn_, [this](QX_StringSetIter& i) { return V(Elem(MWC, i)) * V(Elem(IN_F.Z, i)); });
  }
  auto SumInZ() {
    using namespace qx::eq;
    return Sum(InList(), [this](QX_StringSetIter& j) { return V(Elem(IN_F.Z, j)); });
  }
  auto SumMwcZn() {
    using namespace qx::eq;
    return Sum(ComponentList(), [this](QX_StringSetIter& j) { return V(Elem(MWC, j)) * V(Elem(ZN, j)); });
  }
  auto SumZn() {
    using namespace qx::eq;
    return Sum(ComponentList(), [this](QX_StringSetIter& j) { return V(Elem(ZN, j)); });
  }

 public:
  template <class Walker>
  void Equations(Walker& w) {
    using namespace qx::eq;
    if (!block_) return;
    const QX_SetValue& cl = ComponentList();
    w.Group(1, [&] {
      // Over an empty list the call has no rows: there is nothing to call.
      if (SetSize(cl) > 0)
        w.template Call<qx::StreamMolWeights>(kMolWeightCall, "QX_Eqn1", [&](qx::StreamMolWeights& p) {
          p.Argument();
          p.SetDimensionSize(SetSize(cl));
          for (QX_StringSetIter i(cl); i.Next();)
            if (QX_MOLWEIGHT* m = Elem(MWC, i)) p.Element(*m);
        });
      w.Row("QX_Eqn2", V(MW) - (SumMwcInZ() + 75.0 * Max(1 - SumInZ(), 0)));
      w.Row("QX_Eqn3", V(FM) - V(F) * V(MW));
      w.Row("QX_Eqn4", 1.0 - V(RHO) * V(IN_F.V));
      w.Row("QX_Eqn5", V(RHOM) - V(RHO) * V(MW));
      if (branch_ == Branch::A) {
        w.Row("QX_Eqn6", V(FR) * V(IN_F.AV) - V(F));
        w.Row("QX_Eqn7", V(FMR) - V(FM));
      } else if (branch_ == Branch::B) {
        w.Row("QX_Eqn8", V(FMR) * V(IN_F.AV) - V(FM));
        w.Row("QX_Eqn9", V(FR) - V(F));
      } else {
        w.Row("QX_Eqn10", V(FMR) - V(FM));
        w.Row("QX_Eqn11", V(FR) - V(F));
      }
      w.Row("QX_Eqn12", V(OUT_P.F) - V(F));
      for (QX_StringSetIter i(outCl_); i.Next();) w.Row("QX_Eqn13", V(Elem(OUT_P.Z, i)) - V(Elem(ZN, i)));
      w.Row("QX_Eqn14", V(OUT_P.P) - V(P));
      w.Row("QX_Eqn15", V(OUT_P.T) - V(T));
      for (QX_StringSetIter i(cl); i.Next();)
        w.Row("QX_Eqn16", V(Elem(ZMN, i)) * SumMwcZn() - SumZn() * V(Elem(ZN, i)) * V(Elem(MWC, i)));
      w.Row("QX_Eqn17", V(OUT_P.F) - V(IN_F.F));
      w.Row("QX_Eqn18", V(OUT_P.T) - V(IN_F.T));
      w.Row("QX_Eqn19", V(OUT_P.P) - V(IN_F.P));
      for (QX_StringSetIter i(outIn_); i.Next();) w.Row("QX_Eqn20", V(Elem(OUT_P.Z, i)) - V(Elem(IN_F.Z, i)));
      w.Row("QX_Eqn21", V(OUT_P.H) - V(IN_F.H));
      w.Row("QX_Eqn22", V(OUT_P.V) - V(IN_F.V));
      w.Row("QX_Eqn23", V(OUT_P.AV) - V(IN_F.AV));
    });
  }

  int SetUpEquations() override;
  int Residuals(double* values, int group, int index) override;
  int JacPattern(int*& first, int*& second, QX_EquationType** types) override;
  int Jacobian(double* values, int group, int index) override;
  const qx::eq::Level& EquationLevel() const noexcept { return qx_level_; }

 private:
  qx::eq::Level qx_level_;
  bool block_ = false;
  Branch branch_ = Branch::None;
  QX_StrSetValue clIn_;   // CL intersected with IN_F.CL
  QX_StrSetValue outCl_;  // OUT_P.CL intersected with CL
  QX_StrSetValue outIn_;  // OUT_P.CL intersected with IN_F.CL
};

extern "C" QX_MATERIALSTREAMZUL* MATERIALSTREAMZULFactory();
extern "C" int* MATERIALSTREAMZULPropertyInfo();
