// The library's variable types: each a real solver variable of the runtime
// that answers the runtime's requests for its default value, bounds, scale,
// physical quantity, base unit and the quantity's row and column. A type
// answers only what its row in variable_types.def sets; everything else comes
// from its base type (the very same object) or from the runtime.
#pragma once
#include "types/type_macros.h"
#include "zvt/runtime.h"

// Construction: the base part is built with false; with the flag true the
// runtime then reads the type's answers through the finished table, once, at
// the most derived level. A throw there destroys the base part and passes on.
#define QX_VARIABLE_TYPE(NAME, BASE, VALUE, LOWER, UPPER, SCALE, QUANTITY, UNIT, ROW, COL) \
  class NAME : public BASE {                                                              \
   public:                                                                                \
    explicit NAME(bool init = true) : BASE(false) {                                       \
      if (init) InitializeSystemAttributes();                                             \
    }                                                                                     \
    NAME(const NAME&) = default;                                                          \
    NAME& operator=(const NAME&) = default;                                               \
    ~NAME() override = default;                                                           \
    NAME& operator*() { return *this; }                                                   \
    QX_DECLARE_DEFAULT(QX_DefaultVALUE, VALUE)                                            \
    QX_DECLARE_DEFAULT(QX_DefaultLOWER, LOWER)                                            \
    QX_DECLARE_DEFAULT(QX_DefaultUPPER, UPPER)                                            \
    QX_DECLARE_DEFAULT(QX_DefaultSCALE, SCALE)                                            \
    QX_DECLARE_DEFAULT(QX_DefaultPHYSICALQUANTITY, QUANTITY)                              \
    QX_DECLARE_DEFAULT(QX_DefaultBASEUOMNAME, UNIT)                                       \
    QX_DECLARE_POSITION(QX_PQRow, ROW)                                                    \
    QX_DECLARE_POSITION(QX_PQCol, COL)                                                    \
  };
#include "types/variable_types.def"
#undef QX_VARIABLE_TYPE
