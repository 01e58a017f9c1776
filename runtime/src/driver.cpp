#include "zvt/driver.h"

#include "zvt/array.h"
#include "zvt/links.h"

namespace zvt {

InstanceDriver::InstanceDriver(Flowsheet& flowsheet, QX_ModelType& top) : flowsheet_(flowsheet), top_(top) {}

void InstanceDriver::CollectFrom(QX_ModelType* instance, QX_ModelType* holder, int depth) {
  instances_.push_back(instance);
  holders_.push_back(holder);
  depths_.push_back(depth);
  for (int i = 0; i < instance->MemberCount(); ++i) {
    QX_Containable* member = instance->Member(i);
    if (auto* sub = dynamic_cast<QX_ModelType*>(member)) {
      CollectFrom(sub, instance, depth + 1);  // sub-models, ports and multiports
    } else if (auto* array = dynamic_cast<QX_Matrix*>(member)) {
      for (QX_Type* element : *array)
        if (auto* sub = dynamic_cast<QX_ModelType*>(element)) CollectFrom(sub, instance, depth + 1);
    } else if (auto* virt = dynamic_cast<QX_VirtualBase*>(member)) {
      if (auto* sub = dynamic_cast<QX_ModelType*>(virt->VirtualLink())) CollectFrom(sub, instance, depth + 1);
    }
  }
}

void InstanceDriver::Collect() {
  instances_.clear();
  holders_.clear();
  depths_.clear();
  CollectFrom(&top_, nullptr, 0);
}

int InstanceDriver::BindInstance(size_t n) {
  QX_ModelType* instance = instances_[n];
  QX_ModelType* holder = holders_[n];
  // A contained instance works on its holder's components.
  if (holder) instance->SetComponentList(holder->ComponentList());
  if (instance->IsBound()) return 0;
  for (int i = 0; i < instance->MemberCount(); ++i) {
    QX_Containable* member = instance->Member(i);
    if (auto* global = dynamic_cast<QX_GlobalBase*>(member)) {
      if (flowsheet_.BindGlobal(*global) != Flowsheet::kOk) return kModelMissing;
    } else if (auto* ref = dynamic_cast<QX_GlobalStructureRefBase*>(member)) {
      if (flowsheet_.BindStructure(*ref) != Flowsheet::kOk && ref->BindDummy() != 0) return kModelMissing;
    } else if (auto* external = dynamic_cast<QX_ExternalBase*>(member)) {
      // An external member names a member of its holder.
      QX_Containable* target = holder ? holder->FindMember(external->Name()) : nullptr;
      if (!target || external->Bind(target) != 0) return kModelMissing;
    } else if (auto* virt = dynamic_cast<QX_VirtualBase*>(member)) {
      if (virt->Instantiate() != 0) return kModelMissing;
    }
  }
  instance->MarkBound();
  return 0;
}

int InstanceDriver::Bind() {
  Collect();
  for (size_t n = 0; n < instances_.size(); ++n) {
    const bool fresh = !instances_[n]->IsBound();
    const int r = BindInstance(n);
    if (r < 0) return r;
    if (fresh) Collect();  // replaceable members may have made instances (they follow n)
  }
  return 0;
}

int InstanceDriver::SetDims() {
  // A holder sizes its arrays before the elements exist; the elements (and
  // the sub-models it makes there) follow it in the walk and are bound,
  // given its components and sized after it.
  Collect();
  for (size_t n = 0; n < instances_.size(); ++n) {
    const bool fresh = !instances_[n]->IsBound();
    int r = BindInstance(n);
    if (r < 0) return r;
    if (fresh) Collect();
    r = instances_[n]->SetDims();
    if (r < 0) return r;
    Collect();
  }
  return 0;
}

int InstanceDriver::ExecuteAssignments() {
  // The tags rank the assignments: depth below the top (an enclosing
  // instance outranks its sub-model), level within the instance.
  for (size_t n = 0; n < instances_.size(); ++n) {
    const int r = instances_[n]->ExecuteAssignments(0, depths_[n]);
    if (r < 0) return r;
  }
  return 0;
}

int InstanceDriver::SetUpEquations() {
  QX_ModelType::m_stLastGroup = 0;
  rowStart_.assign(instances_.size(), 0);
  rows_ = 0;
  for (size_t n = 0; n < instances_.size(); ++n) {
    const int r = instances_[n]->SetUpEquations();
    if (r < 0) return r;
    rowStart_[n] = rows_;
    rows_ += r;
  }
  return 0;
}

int InstanceDriver::JacPattern() {
  entryStart_.assign(instances_.size(), 0);
  patternRows_.assign(instances_.size(), {});
  patternColumns_.assign(instances_.size(), {});
  entries_ = 0;
  for (size_t n = 0; n < instances_.size(); ++n) {
    QX_ModelType* instance = instances_[n];
    std::vector<int>& rows = patternRows_[n];
    std::vector<int>& columns = patternColumns_[n];
    rows.assign(static_cast<size_t>(instance->NonZeroCount()), 0);
    columns.assign(rows.size(), 0);
    int* first = rows.data();
    int* second = columns.data();
    const int r = instance->JacPattern(first, second, nullptr);
    if (r < 0) return r;
    if (r != instance->RowCount()) return kModelPattern;
    rows.resize(static_cast<size_t>(first - rows.data()));
    columns.resize(rows.size());
    entryStart_[n] = entries_;
    entries_ += instance->EntryCount();
  }
  return 0;
}

int InstanceDriver::Prepare() {
  int r = Bind();
  if (r >= 0) r = SetDims();
  if (r >= 0) r = ExecuteAssignments();
  if (r >= 0) r = SetUpEquations();
  if (r >= 0) r = JacPattern();
  return r < 0 ? r : 0;
}

int InstanceDriver::Residuals(double* values, int group) {
  if (rowStart_.size() != instances_.size()) return kModelOutOfOrder;
  for (size_t n = 0; n < instances_.size(); ++n) {
    const int r = instances_[n]->Residuals(values, group, rowStart_[n]);
    if (r < 0) return r;
  }
  return rows_;
}

int InstanceDriver::Jacobian(double* values, int group) {
  if (entryStart_.size() != instances_.size()) return kModelOutOfOrder;
  for (size_t n = 0; n < instances_.size(); ++n) {
    const int r = instances_[n]->Jacobian(values, group, entryStart_[n]);
    if (r < 0) return r;
  }
  return entries_;
}

}  // namespace zvt
