// The simple column stream over a 12-component mixture, both ports
// connected: residual time (the molar-weight procedure answered from its
// cache) and Jacobian time.
#include <benchmark/benchmark.h>

#include <vector>

#include "ports/port_services.h"
#include "streams/materialstreamzul.h"
#include "zvt/driver.h"

namespace {

struct ColumnStreamBench {
  zvt::Flowsheet flowsheet;
  QX_MATERIALSTREAMZUL* stream = nullptr;
  zvt::InstanceDriver* driver = nullptr;
  std::vector<double> residuals, jacobian;

  ColumnStreamBench() {
    stream = MATERIALSTREAMZULFactory();
    stream->SetComponentList(QX_StrSetValue(
        "METHANE\"ETHANE\"PROPANE\"N-BUTANE\"ISOBUTANE\"N-PENTANE\"ISOPENTANE\"N-HEXANE\"N-HEPTANE\"N-OCTANE\""
        "BENZENE\"TOLUENE\""));
    driver = new zvt::InstanceDriver(flowsheet, *stream);
    driver->Bind();
    qx::SetPortConnected(stream->IN_F, true);
    qx::SetPortConnected(stream->OUT_P, true);
    stream->FR.AssignUser(QX_Value::Spec(zvt::kSpecFixed));
    driver->SetDims();
    driver->ExecuteAssignments();
    driver->SetUpEquations();
    driver->JacPattern();
    residuals.resize(static_cast<size_t>(driver->RowCount()));
    jacobian.resize(static_cast<size_t>(driver->EntryCount()));
  }
  ~ColumnStreamBench() {
    delete driver;
    stream->Release();
  }
};

void BM_ColumnStreamResiduals(benchmark::State& state) {
  ColumnStreamBench b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Residuals(b.residuals.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = b.driver->RowCount();
}

void BM_ColumnStreamJacobian(benchmark::State& state) {
  ColumnStreamBench b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.driver->Jacobian(b.jacobian.data(), 0));
    benchmark::ClobberMemory();
  }
  state.counters["entries"] = b.driver->EntryCount();
}

BENCHMARK(BM_ColumnStreamResiduals);
BENCHMARK(BM_ColumnStreamJacobian);

}  // namespace
