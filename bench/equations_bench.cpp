// Residual and Jacobian time of the equation layer's test model over 20
// components, with a finite-difference Jacobian beside them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/equations/test_model.h"
#include "zvt/driver.h"

namespace {

struct Bench {
  zvt::Flowsheet flowsheet;
  qxtest::QX_EQTEST* model = nullptr;
  zvt::InstanceDriver* driver = nullptr;
  std::vector<double> residuals, jacobian;

  explicit Bench(int components) {
    model = new qxtest::QX_EQTEST(true);
    model->AddRef();
    driver = new zvt::InstanceDriver(flowsheet, *model);
    driver->Bind();
    QX_StrSetValue comps;
    for (int i = 0; i < components; ++i) comps.Add(("C" + std::to_string(i + 1)).c_str());
    model->COMPS.AssignUser(QX_Value(comps));
    model->NSET.AssignUser(QX_Value(QX_IntSetValue(1, components)));
    model->OPT.AssignUser(QX_Value("Yes"));
    driver->SetDims();
    driver->ExecuteAssignments();
    model->A.SetValue(1.7);
    model->B.SetValue(0.6);
    model->C.SetValue(2.3);
    model->DD.SetValue(0.4);
    model->F.SetValue(0.9);
    model->H.SetValue(-0.35);
    model->K.SetValue(1.25);
    double x = 0.31;
    for (QX_Type* e : model->X) static_cast<QX_REALVARIABLE*>(e)->SetValue(x += 0.01);
    driver->SetUpEquations();
    driver->JacPattern();
    residuals.resize(static_cast<size_t>(driver->RowCount()));
    jacobian.resize(static_cast<size_t>(driver->EntryCount()));
  }
  ~Bench() {
    delete driver;
    model->Release();
  }
};

void BM_Residuals(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Residuals(b.residuals.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = b.driver->RowCount();
}

void BM_Jacobian(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Jacobian(b.jacobian.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["entries"] = b.driver->EntryCount();
}

// Central differences over every variable of the pattern: what the analytic
// Jacobian saves.
void BM_FiniteDifferenceJacobian(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  std::vector<QX_REALVARIABLE*> vars;
  for (const QX_VarParam* v : b.model->Columns())
    if (auto* r = dynamic_cast<QX_REALVARIABLE*>(const_cast<QX_VarParam*>(v))) vars.push_back(r);
  std::vector<double> up(b.residuals.size()), down(b.residuals.size());
  for (auto _ : state) {
    for (QX_REALVARIABLE* v : vars) {
      const double x = v->Value();
      v->SetValue(x + 1e-6);
      b.driver->Residuals(up.data(), 0);
      v->SetValue(x - 1e-6);
      b.driver->Residuals(down.data(), 0);
      v->SetValue(x);
    }
    benchmark::ClobberMemory();
  }
  state.counters["variables"] = static_cast<double>(vars.size());
}

BENCHMARK(BM_Residuals)->Arg(20);
BENCHMARK(BM_Jacobian)->Arg(20);
BENCHMARK(BM_FiniteDifferenceJacobian)->Arg(20);

}  // namespace
