#include "types/parameter_types.h"

#include "types/registry_impl.h"

namespace {

constexpr const char* kValidName = "VALID";

bool IsValidName(const char* name) { return name != nullptr && zvt::CompareNoCase(name, kValidName) == 0; }

}  // namespace

// The valid set: parsed on the first request, the set built before the value
// that wraps it, both kept until unload.
#define QX_DEFINE_VALID_PROPERTY(NAME, VALID_SET)                                  \
  QX_Value* NAME::QX_DefaultVALID() const {                                        \
    static QX_IntSetValue Value(VALID_SET);                                        \
    static QX_Value Default(static_cast<const QX_SetValue&>(Value), 0u);           \
    return &Default;                                                               \
  }                                                                                \
  QX_SetVarParamProp& NAME::VALID() { return GetSetProperty(kValidName, QX_DefaultVALID()); } \
  const QX_SetValue& NAME::QX_VALIDValue() { return VALID().fv(); }                \
  QX_Containable* NAME::FindProperty(const char* name) {                          \
    if (IsValidName(name)) return &VALID();                                        \
    return QX_INTEGERPARAMETER::FindProperty(name);                                \
  }                                                                                \
  /* VALID is id 1; the runtime's property k is id k + 1. Ids below 1 name  */     \
  /* nothing.                                                               */     \
  QX_Containable* NAME::FindPropertyById(int id) {                                \
    if (id < 1) return nullptr;                                                    \
    if (id == 1) return &VALID();                                                  \
    return QX_INTEGERPARAMETER::FindPropertyById(id - 1);                          \
  }                                                                                \
  /* Adds this type's one property to the caller's count; a name that is   */      \
  /* found nowhere leaves the caller's id as it was.                        */     \
  bool NAME::PropertyNameToId(const char* name, int& id) {                         \
    const int given = id;                                                          \
    id = given + 1;                                                                \
    if (IsValidName(name)) return true;                                            \
    const bool found = QX_INTEGERPARAMETER::PropertyNameToId(name, id);            \
    if (!found) id = given;                                                        \
    return found;                                                                  \
  }

#define QX_INTEGER_PARAMETER(NAME, VALUE, LOWER, UPPER, VALID_SET)    \
  QX_DEFINE_INTEGER_DEFAULT(NAME, QX_DefaultVALUE, VALUE)             \
  QX_DEFINE_INTEGER_DEFAULT(NAME, QX_DefaultLOWER, LOWER)             \
  QX_DEFINE_INTEGER_DEFAULT(NAME, QX_DefaultUPPER, UPPER)             \
  QX_IF_CELL(QX_DEFINE_VALID_PROPERTY(NAME, VALID_SET), VALID_SET)
#define QX_REAL_PARAMETER(NAME, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL, DESCRIPTION) \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultVALUE, VALUE)                                      \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultLOWER, LOWER)                                      \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultUPPER, UPPER)                                      \
  QX_DEFINE_TEXT_DEFAULT(NAME, QX_DefaultPHYSICALQUANTITY, QUANTITY)                        \
  QX_DEFINE_TEXT_DEFAULT(NAME, QX_DefaultBASEUOMNAME, UNIT)                                 \
  QX_DEFINE_POSITION(NAME, QX_PQRow, ROW)                                                   \
  QX_DEFINE_POSITION(NAME, QX_PQCol, COL)                                                   \
  QX_IF_CELL(const char* NAME::QX_DefaultDESCRIPTION() const { return DESCRIPTION; }, DESCRIPTION)
#define QX_LOGICAL_PARAMETER(NAME, VALUE) QX_DEFINE_LOGICAL_DEFAULT(NAME, QX_DefaultVALUE, VALUE)
#include "types/parameter_types.def"
#undef QX_INTEGER_PARAMETER
#undef QX_REAL_PARAMETER
#undef QX_LOGICAL_PARAMETER

namespace qx::types {
namespace {

template <class T>
void IntegerAnswers(QX_TypeAnswers* out) {
  ClearAnswers(out);
  const T probe(false);
  const QX_INTEGERPARAMETER& p = probe;
  out->object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
  out->object[QX_ANSWER_LOWER] = p.QX_DefaultLOWER();
  out->object[QX_ANSWER_UPPER] = p.QX_DefaultUPPER();
  out->object[QX_ANSWER_VALID] = p.QX_DefaultVALID();
}

template <class T>
void RealAnswers(QX_TypeAnswers* out) {
  ClearAnswers(out);
  const T probe(false);
  const QX_REALPARAMETER& p = probe;
  out->object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
  out->object[QX_ANSWER_LOWER] = p.QX_DefaultLOWER();
  out->object[QX_ANSWER_UPPER] = p.QX_DefaultUPPER();
  out->object[QX_ANSWER_QUANTITY] = p.QX_DefaultPHYSICALQUANTITY();
  out->object[QX_ANSWER_UNIT] = p.QX_DefaultBASEUOMNAME();
  out->description = p.QX_DefaultDESCRIPTION();
  out->row = p.QX_PQRow();
  out->column = p.QX_PQCol();
}

template <class T>
void LogicalAnswers(QX_TypeAnswers* out) {
  ClearAnswers(out);
  const T probe(false);
  const QX_LOGICALPARAMETER& p = probe;
  out->object[QX_ANSWER_VALUE] = p.QX_DefaultVALUE();
}

}  // namespace

#define QX_INTEGER_PARAMETER(NAME, VALUE, LOWER, UPPER, VALID_SET)                                  \
  {#NAME, QX_TYPE_INTEGER_PARAMETER, "QX_INTEGERPARAMETER",                                         \
   0u QX_CELL_BIT(QX_ANSWER_VALUE, VALUE) QX_CELL_BIT(QX_ANSWER_LOWER, LOWER)                       \
       QX_CELL_BIT(QX_ANSWER_UPPER, UPPER) QX_CELL_BIT(QX_ANSWER_VALID, VALID_SET),                 \
   kIntegerAnswers QX_CELL_BIT(QX_ANSWER_VALID, VALID_SET), &IntegerAnswers<NAME>,                  \
   &ConstructType<NAME>, &DestroyType<NAME>, sizeof(NAME)},
#define QX_REAL_PARAMETER(NAME, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL, DESCRIPTION)          \
  {#NAME, QX_TYPE_REAL_PARAMETER, "QX_REALPARAMETER",                                               \
   0u QX_CELL_BIT(QX_ANSWER_VALUE, VALUE) QX_CELL_BIT(QX_ANSWER_LOWER, LOWER)                       \
       QX_CELL_BIT(QX_ANSWER_UPPER, UPPER) QX_CELL_BIT(QX_ANSWER_QUANTITY, QUANTITY)                \
           QX_CELL_BIT(QX_ANSWER_UNIT, UNIT) QX_CELL_BIT(QX_ANSWER_ROW, ROW)                        \
               QX_CELL_BIT(QX_ANSWER_COLUMN, COL) QX_CELL_BIT(QX_ANSWER_DESCRIPTION, DESCRIPTION),  \
   kRealAnswers, &RealAnswers<NAME>, &ConstructType<NAME>, &DestroyType<NAME>, sizeof(NAME)},
#define QX_LOGICAL_PARAMETER(NAME, VALUE)                                                            \
  {#NAME, QX_TYPE_LOGICAL_PARAMETER, "QX_LOGICALPARAMETER", 0u QX_CELL_BIT(QX_ANSWER_VALUE, VALUE),  \
   kLogicalAnswers, &LogicalAnswers<NAME>, &ConstructType<NAME>, &DestroyType<NAME>, sizeof(NAME)},
const QX_TypeEntry kParameterTypes[] = {
#include "types/parameter_types.def"
};
#undef QX_INTEGER_PARAMETER
#undef QX_REAL_PARAMETER
#undef QX_LOGICAL_PARAMETER
const int kParameterTypeCount = static_cast<int>(sizeof(kParameterTypes) / sizeof(kParameterTypes[0]));

}  // namespace qx::types
