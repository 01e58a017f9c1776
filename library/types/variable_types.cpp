#include "types/variable_types.h"

#include "types/registry_impl.h"

#define QX_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL) \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultVALUE, VALUE)                                    \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultLOWER, LOWER)                                    \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultUPPER, UPPER)                                    \
  QX_DEFINE_REAL_DEFAULT(NAME, QX_DefaultSCALE, SCALE)                                    \
  QX_DEFINE_TEXT_DEFAULT(NAME, QX_DefaultPHYSICALQUANTITY, QUANTITY)                      \
  QX_DEFINE_TEXT_DEFAULT(NAME, QX_DefaultBASEUOMNAME, UNIT)                               \
  QX_DEFINE_POSITION(NAME, QX_PQRow, ROW)                                                 \
  QX_DEFINE_POSITION(NAME, QX_PQCol, COL)
#include "types/variable_types.def"
#undef QX_VARIABLE_TYPE

namespace qx::types {

// One registry row per variable type, in table order.
#define QX_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL)     \
  {#NAME, QX_TYPE_VARIABLE, #BASE,                                                            \
   0u QX_CELL_BIT(QX_ANSWER_VALUE, VALUE) QX_CELL_BIT(QX_ANSWER_LOWER, LOWER)                 \
       QX_CELL_BIT(QX_ANSWER_UPPER, UPPER) QX_CELL_BIT(QX_ANSWER_SCALE, SCALE)                \
           QX_CELL_BIT(QX_ANSWER_QUANTITY, QUANTITY) QX_CELL_BIT(QX_ANSWER_UNIT, UNIT)        \
               QX_CELL_BIT(QX_ANSWER_ROW, ROW) QX_CELL_BIT(QX_ANSWER_COLUMN, COL),            \
   kVariableAnswers, &VariableAnswers<NAME>, &ConstructType<NAME>, &DestroyType<NAME>,      \
   sizeof(NAME)},
const QX_TypeEntry kVariableTypes[] = {
#include "types/variable_types.def"
};
#undef QX_VARIABLE_TYPE
const int kVariableTypeCount = static_cast<int>(sizeof(kVariableTypes) / sizeof(kVariableTypes[0]));

}  // namespace qx::types
