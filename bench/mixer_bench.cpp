// The multi-feed mixer with 10 feeds of a 20-component mixture: residual
// time, Jacobian time and their ratio, and a finite-difference Jacobian
// beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "mixing/inletmixer.h"
#include "zvt/driver.h"

namespace {

struct MixerBench {
  zvt::Flowsheet flowsheet;
  QX_INLETMIXER* mixer = nullptr;
  zvt::InstanceDriver* driver = nullptr;
  std::vector<double> residuals, jacobian;

  MixerBench(int feeds, int components) {
    mixer = INLETMIXERFactory();
    QX_StrSetValue comps;
    for (int i = 0; i < components; ++i) comps.Add(("C" + std::to_string(i + 1)).c_str());
    mixer->SetComponentList(comps);
    for (int k = 0; k < feeds; ++k) mixer->IN_F.CreateConnectionPort(("S" + std::to_string(k + 1)).c_str(), 0);
    driver = new zvt::InstanceDriver(flowsheet, *mixer);
    driver->Bind();
    driver->SetDims();
    driver->ExecuteAssignments();
    int k = 0;
    for (QX_StringSetIter i(mixer->IN_F.Connections()); i.Next(); ++k) {
      QX_MATERIALPORTRPREV* p = mixer->IN_F.CONNECTION.At(*i);
      p->F.SetValue(1.0 + 0.3 * k);
      p->P.SetValue(2.0 + 0.1 * k);
      p->H.SetValue(-0.1 + 0.02 * k);
    }
    mixer->FIN.SetValue(25.0);
    driver->SetUpEquations();
    driver->JacPattern();
    residuals.resize(static_cast<size_t>(driver->RowCount()));
    jacobian.resize(static_cast<size_t>(driver->EntryCount()));
  }
  ~MixerBench() {
    delete driver;
    mixer->Release();
  }
};

void BM_MixerResiduals(benchmark::State& state) {
  MixerBench b(10, 20);
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Residuals(b.residuals.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = b.driver->RowCount();
}

void BM_MixerJacobian(benchmark::State& state) {
  MixerBench b(10, 20);
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Jacobian(b.jacobian.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["entries"] = b.driver->EntryCount();
}

// Both evaluations timed side by side; the counter is Jacobian time over
// residual time.
void BM_MixerJacobianOverResiduals(benchmark::State& state) {
  MixerBench b(10, 20);
  using Clock = std::chrono::steady_clock;
  double residualTime = 0.0, jacobianTime = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(b.driver->Residuals(b.residuals.data(), 0));
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(b.driver->Jacobian(b.jacobian.data(), 0));
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    residualTime += std::chrono::duration<double>(t1 - t0).count();
    jacobianTime += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["jacobian/residuals"] = residualTime > 0.0 ? jacobianTime / residualTime : 0.0;
}

// Central differences over every variable of the pattern.
void BM_MixerFiniteDifferenceJacobian(benchmark::State& state) {
  MixerBench b(10, 20);
  std::vector<QX_REALVARIABLE*> vars;
  for (QX_ModelType* m : b.driver->Instances())
    for (const QX_VarParam* v : m->Columns())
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

BENCHMARK(BM_MixerResiduals);
BENCHMARK(BM_MixerJacobian);
BENCHMARK(BM_MixerJacobianOverResiduals);
BENCHMARK(BM_MixerFiniteDifferenceJacobian);

}  // namespace
