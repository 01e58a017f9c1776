// qxhost check TYPE | --all: each type through its factory, with three
// components and three connections on every multiport, through the checks
// every type passes: the lifecycle in order and out of order, all groups
// against each group, records against residuals, the analytic Jacobian
// against central finite differences, and no allocation in Residuals or
// Jacobian. One line per type, then "N passed, N failed".
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loader.h"
#include "zvt/driver.h"
#include "zvt/flowsheet.h"
#include "zvt/links.h"
#include "zvt/model.h"
#include "zvt/runtime.h"

namespace qxhost {

struct RunOptions {
  std::string type;
  std::vector<std::string> components;
  std::vector<std::string> sets;
  std::vector<std::string> connects;
};
struct Session {
  zvt::Flowsheet flowsheet;
  QX_ModelType* top = nullptr;
  std::unique_ptr<zvt::InstanceDriver> driver;
  std::string error;
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    driver.reset();
    if (top) top->Release();
  }
};
QX_ModelType* MakeInstance(const LoadedLibrary& lib, const std::string& type);
std::vector<std::string> MultiportNames(QX_ModelType& top);
bool Build(const LoadedLibrary& lib, const RunOptions& o, Session& s);
bool Prepare(const LoadedLibrary& lib, const RunOptions& o, Session& s);

namespace {

double Sentinel() {
  const std::uint64_t bits = 0x7ff4dead0000beefULL;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Outcome {
  std::vector<std::string> failures;
  void Fail(std::string f) { failures.push_back(std::move(f)); }
};

// The default case of a type: three components, three feeds on each
// multiport.
RunOptions DefaultCase(const LoadedLibrary& lib, const std::string& type, bool& hasExternals) {
  RunOptions o;
  o.type = type;
  o.components = {"A", "B", "C"};
  hasExternals = false;
  if (QX_ModelType* probe = MakeInstance(lib, type)) {
    for (const std::string& mp : MultiportNames(*probe))
      for (const char* n : {"S1", "S2", "S3"}) o.connects.push_back(mp + "=" + n);
    for (int i = 0; i < probe->MemberCount(); ++i)
      hasExternals = hasExternals || dynamic_cast<QX_ExternalBase*>(probe->Member(i)) != nullptr;
    probe->Release();
  }
  return o;
}

// Moves every real variable of the pattern off its default, so that no two
// feeds tie and no value sits on a kink.
void SpreadValues(Session& s) {
  int k = 0;
  for (QX_ModelType* m : s.driver->Instances())
    for (const QX_VarParam* v : m->Columns())
      if (auto* x = dynamic_cast<QX_REALVARIABLE*>(const_cast<QX_VarParam*>(v))) x->SetValue(x->Value() + 0.0137 * ++k);
}

void CheckOrder(const LoadedLibrary& lib, const RunOptions& o, Outcome& out) {
  Session s;
  if (!Build(lib, o, s)) return out.Fail("lifecycle: " + s.error);
  std::vector<double> buf(64, Sentinel());
  auto untouched = [&] {
    for (double v : buf)
      if (!SameBits(v, Sentinel())) return false;
    return true;
  };
  for (QX_ModelType* m : s.driver->Instances()) {
    if (m->Residuals(buf.data(), 0, 0) >= 0 || !untouched()) out.Fail("Residuals before SetUpEquations answered");
    if (m->Jacobian(buf.data(), 0, 0) >= 0 || !untouched()) out.Fail("Jacobian before SetUpEquations answered");
  }
  if (s.driver->SetUpEquations() < 0) return out.Fail("SetUpEquations failed");
  for (QX_ModelType* m : s.driver->Instances()) {
    buf.assign(static_cast<size_t>(m->RowCount() + m->NonZeroCount() + 8), Sentinel());
    if (m->Jacobian(buf.data(), 0, 0) >= 0 || !untouched()) out.Fail("Jacobian before JacPattern answered");
  }
  if (s.driver->JacPattern() < 0) return out.Fail("JacPattern failed");
}

void CheckGroups(Session& s, Outcome& out) {
  zvt::InstanceDriver& d = *s.driver;
  const auto& inst = d.Instances();
  const size_t nr = static_cast<size_t>(d.RowCount()), ne = static_cast<size_t>(d.EntryCount());
  std::vector<double> allR(nr, Sentinel()), allJ(ne, Sentinel());
  if (d.Residuals(allR.data(), 0) < 0 || d.Jacobian(allJ.data(), 0) < 0) return out.Fail("evaluation failed");
  for (size_t n = 0; n < inst.size(); ++n) {
    QX_ModelType* m = inst[n];
    for (int g : m->RegisteredGroups()) {
      std::vector<double> gr(nr, Sentinel()), gj(ne, Sentinel());
      const int i = static_cast<int>(n);
      if (m->Residuals(gr.data(), g, d.RowStart(i)) != d.RowStart(i) + m->RowCount())
        out.Fail("Residuals of group " + std::to_string(g) + " returned another end");
      if (m->Jacobian(gj.data(), g, d.EntryStart(i)) != d.EntryStart(i) + m->EntryCount())
        out.Fail("Jacobian of group " + std::to_string(g) + " returned another end");
      for (const zvt::RecordedEquation& e : m->RecordedEquations()) {
        const size_t row = static_cast<size_t>(d.RowStart(i) + e.row);
        const bool mine = e.group == g;
        if (mine != !SameBits(gr[row], Sentinel()) || (mine && !SameBits(gr[row], allR[row])))
          out.Fail("group " + std::to_string(g) + ": row " + std::to_string(row) + " differs");
        for (int k = e.entryBegin; k < e.entryEnd; ++k) {
          const size_t at = static_cast<size_t>(d.EntryStart(i) + k);
          if (mine ? !SameBits(gj[at], allJ[at]) : !SameBits(gj[at], Sentinel()))
            out.Fail("group " + std::to_string(g) + ": entry " + std::to_string(at) + " differs");
        }
      }
    }
  }
}

void CheckRecords(Session& s, Outcome& out) {
  zvt::InstanceDriver& d = *s.driver;
  std::vector<double> r(static_cast<size_t>(d.RowCount()) + 1);
  if (d.Residuals(r.data(), 0) < 0) return out.Fail("Residuals failed");
  const auto& inst = d.Instances();
  for (size_t n = 0; n < inst.size(); ++n)
    for (int row = 0; row < inst[n]->RowCount(); ++row) {
      int status = 0;
      const double v = inst[n]->EvaluateRow(row, &status);
      if (status != 0 || !SameBits(v, r[static_cast<size_t>(d.RowStart(static_cast<int>(n)) + row)]))
        out.Fail("row " + std::to_string(row) + ": its record does not give its residual");
    }
}

void CheckFiniteDifferences(Session& s, Outcome& out) {
  zvt::InstanceDriver& d = *s.driver;
  const size_t nr = static_cast<size_t>(d.RowCount());
  std::vector<double> jv(static_cast<size_t>(d.EntryCount()) + 1, Sentinel()), up(nr + 1), down(nr + 1);
  if (d.Jacobian(jv.data(), 0) < 0) return out.Fail("Jacobian failed");
  const auto& inst = d.Instances();
  for (QX_ModelType* owner : inst)
    for (const QX_VarParam* cv : owner->Columns()) {
      auto* var = dynamic_cast<QX_REALVARIABLE*>(const_cast<QX_VarParam*>(cv));
      if (!var) continue;
      const double x = var->Value(), h = 1e-6 * std::fmax(1.0, std::fabs(x));
      var->SetValue(x + h);
      d.Residuals(up.data(), 0);
      var->SetValue(x - h);
      d.Residuals(down.data(), 0);
      var->SetValue(x);
      std::vector<double> analytic(nr, 0.0);
      for (size_t n = 0; n < inst.size(); ++n) {
        const auto& entries = inst[n]->Entries();
        for (size_t k = 0; k < entries.size(); ++k) {
          const double v = jv[static_cast<size_t>(d.EntryStart(static_cast<int>(n))) + k];
          if (entries[k].var == cv && !SameBits(v, Sentinel()))
            analytic[static_cast<size_t>(d.RowStart(static_cast<int>(n)) + entries[k].row)] += v;
        }
      }
      for (size_t row = 0; row < nr; ++row) {
        const double fd = (up[row] - down[row]) / (2.0 * h);
        const double scale = std::fmax(1.0, std::fmax(std::fabs(fd), std::fabs(analytic[row])));
        const double rounding = 4.0 * DBL_EPSILON * std::fmax(std::fabs(up[row]), std::fabs(down[row])) / (2.0 * h);
        if (rounding <= 1e-6 * scale && std::fabs(fd - analytic[row]) > 1e-6 * scale)
          out.Fail("d(row " + std::to_string(row) + ")/d(" + cv->Name() + ") differs from finite differences");
      }
    }
}

void CheckNoAllocation(Session& s, Outcome& out) {
  zvt::InstanceDriver& d = *s.driver;
  std::vector<double> r(static_cast<size_t>(d.RowCount()) + 1), j(static_cast<size_t>(d.EntryCount()) + 1);
  d.Residuals(r.data(), 0);
  d.Jacobian(j.data(), 0);
  const auto before = zvt::AllocationCount();
  d.Residuals(r.data(), 0);
  const auto mid = zvt::AllocationCount();
  d.Jacobian(j.data(), 0);
  const auto after = zvt::AllocationCount();
  if (mid != before) out.Fail("Residuals allocated");
  if (after != mid) out.Fail("Jacobian allocated");
}

// 1 passed, 0 failed, -1 skipped.
int CheckType(const LoadedLibrary& lib, const std::string& type) {
  bool hasExternals = false;
  const RunOptions o = DefaultCase(lib, type, hasExternals);
  if (hasExternals) {
    std::printf("%-22s skipped: a sub-model bound to its holder's members\n", type.c_str());
    return -1;
  }
  Outcome out;
  CheckOrder(lib, o, out);
  Session s;
  if (!Prepare(lib, o, s)) {
    out.Fail(s.error);
  } else {
    SpreadValues(s);
    CheckGroups(s, out);
    CheckRecords(s, out);
    CheckFiniteDifferences(s, out);
    CheckNoAllocation(s, out);
  }
  if (out.failures.empty()) {
    std::printf("%-22s passed (%d rows, %d entries)\n", type.c_str(), s.driver ? s.driver->RowCount() : 0,
                s.driver ? s.driver->EntryCount() : 0);
    return 1;
  }
  std::printf("%-22s FAILED: %s", type.c_str(), out.failures.front().c_str());
  if (out.failures.size() > 1) std::printf(" (and %zu more)", out.failures.size() - 1);
  std::printf("\n");
  return 0;
}

}  // namespace

int CheckCommand(const LoadedLibrary& lib, const std::string& type, bool all) {
  std::vector<std::string> types;
  if (all) {
    for (std::string f : ExportedSymbols(lib.path, "Factory")) types.push_back(f.substr(0, f.size() - 7));
  } else if (!type.empty()) {
    types.push_back(type);
  } else {
    std::fprintf(stderr, "qxhost check: name a type or give --all\n");
    return 2;
  }
  int passed = 0, failed = 0;
  for (const std::string& t : types) {
    const int r = CheckType(lib, t);
    if (r > 0) ++passed;
    else if (r == 0) ++failed;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace qxhost
