// Building blocks of the type registry, shared by the type tables.
#pragma once
#include <new>

#include "types/registry.h"
#include "zvt/runtime.h"

namespace qx::types {

constexpr unsigned Bit(int answer) { return 1u << answer; }

constexpr unsigned kVariableAnswers = Bit(QX_ANSWER_VALUE) | Bit(QX_ANSWER_LOWER) | Bit(QX_ANSWER_UPPER) |
                                      Bit(QX_ANSWER_SCALE) | Bit(QX_ANSWER_QUANTITY) | Bit(QX_ANSWER_UNIT) |
                                      Bit(QX_ANSWER_ROW) | Bit(QX_ANSWER_COLUMN);
constexpr unsigned kOptionListAnswers = Bit(QX_ANSWER_VALUE) | Bit(QX_ANSWER_VALID);
constexpr unsigned kIntegerAnswers = Bit(QX_ANSWER_VALUE) | Bit(QX_ANSWER_LOWER) | Bit(QX_ANSWER_UPPER);
constexpr unsigned kIntegerValidAnswers = kIntegerAnswers | Bit(QX_ANSWER_VALID);
constexpr unsigned kRealAnswers = Bit(QX_ANSWER_VALUE) | Bit(QX_ANSWER_LOWER) | Bit(QX_ANSWER_UPPER) |
                                  Bit(QX_ANSWER_QUANTITY) | Bit(QX_ANSWER_UNIT) | Bit(QX_ANSWER_ROW) |
                                  Bit(QX_ANSWER_COLUMN) | Bit(QX_ANSWER_DESCRIPTION);
constexpr unsigned kLogicalAnswers = Bit(QX_ANSWER_VALUE);

// The tables, defined beside each kind of type.
extern const QX_TypeEntry kVariableTypes[];
extern const int kVariableTypeCount;
extern const QX_TypeEntry kOptionLists[];
extern const int kOptionListCount;
extern const QX_TypeEntry kParameterTypes[];
extern const int kParameterTypeCount;

inline void ClearAnswers(QX_TypeAnswers* out) {
  for (auto& object : out->object) object = nullptr;
  out->row = 0;
  out->column = 0;
  out->description = nullptr;
}

// The answers are asked of an instance built with false: it carries the
// type's table but has not been through the runtime's initialisation.
template <class T>
void VariableAnswers(QX_TypeAnswers* out) {
  ClearAnswers(out);
  const T probe(false);
  const QX_REALVARIABLE& v = probe;
  out->object[QX_ANSWER_VALUE] = v.QX_DefaultVALUE();
  out->object[QX_ANSWER_LOWER] = v.QX_DefaultLOWER();
  out->object[QX_ANSWER_UPPER] = v.QX_DefaultUPPER();
  out->object[QX_ANSWER_SCALE] = v.QX_DefaultSCALE();
  out->object[QX_ANSWER_QUANTITY] = v.QX_DefaultPHYSICALQUANTITY();
  out->object[QX_ANSWER_UNIT] = v.QX_DefaultBASEUOMNAME();
  out->row = v.QX_PQRow();
  out->column = v.QX_PQCol();
}

template <class T>
void OptionListAnswers(QX_TypeAnswers* out) {
  ClearAnswers(out);
  const T probe(false);
  const QX_STRINGPARAMETER& p = probe;
  out->object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
  out->object[QX_ANSWER_VALID] = p.QX_DefaultVALID();
}

template <class T>
QX_Type* ConstructType(void* storage) {
  return ::new (storage) T(true);
}

template <class T>
void DestroyType(void* instance) {
  static_cast<T*>(instance)->~T();
}

}  // namespace qx::types
