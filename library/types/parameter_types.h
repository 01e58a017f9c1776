// The library's typed parameters: integer, real and logical parameters of the
// runtime that answer the defaults, bounds, quantity, unit and valid set their
// row in parameter_types.def sets. The two integer types with a valid set also
// carry it as their property VALID, placed before the runtime's own
// properties.
#pragma once
#include "types/type_macros.h"
#include "zvt/runtime.h"

#define QX_PARAMETER_CLASS_HEAD(NAME, BASE)              \
  class NAME : public BASE {                             \
   public:                                               \
    explicit NAME(bool init = true) : BASE(false) {      \
      if (init) InitializeSystemAttributes();            \
    }                                                    \
    NAME(const NAME&) = default;                         \
    NAME& operator=(const NAME&) = default;              \
    ~NAME() override = default;                          \
    NAME& operator*() { return *this; }

// The property VALID: first of the type's properties; the runtime's own
// properties follow it, each one position further on.
#define QX_VALID_PROPERTY_MEMBERS                                     \
  QX_SetVarParamProp& VALID();                                        \
  const QX_SetValue& QX_VALIDValue();                                 \
  QX_Value* QX_DefaultVALID() const override;                         \
  QX_Containable* FindProperty(const char* name) override;            \
  QX_Containable* FindPropertyById(int id) override;                  \
  bool PropertyNameToId(const char* name, int& id) override;

#define QX_INTEGER_PARAMETER(NAME, VALUE, LOWER, UPPER, VALID_SET) \
  QX_PARAMETER_CLASS_HEAD(NAME, QX_INTEGERPARAMETER)               \
  QX_DECLARE_DEFAULT(QX_DefaultVALUE, VALUE)                       \
  QX_DECLARE_DEFAULT(QX_DefaultLOWER, LOWER)                       \
  QX_DECLARE_DEFAULT(QX_DefaultUPPER, UPPER)                       \
  QX_IF_CELL(QX_VALID_PROPERTY_MEMBERS, VALID_SET)                 \
  };

#define QX_REAL_PARAMETER(NAME, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL, DESCRIPTION) \
  QX_PARAMETER_CLASS_HEAD(NAME, QX_REALPARAMETER)                                           \
  QX_DECLARE_DEFAULT(QX_DefaultVALUE, VALUE)                                                \
  QX_DECLARE_DEFAULT(QX_DefaultLOWER, LOWER)                                                \
  QX_DECLARE_DEFAULT(QX_DefaultUPPER, UPPER)                                                \
  QX_DECLARE_DEFAULT(QX_DefaultPHYSICALQUANTITY, QUANTITY)                                  \
  QX_DECLARE_DEFAULT(QX_DefaultBASEUOMNAME, UNIT)                                           \
  QX_DECLARE_POSITION(QX_PQRow, ROW)                                                        \
  QX_DECLARE_POSITION(QX_PQCol, COL)                                                        \
  QX_IF_CELL(const char* QX_DefaultDESCRIPTION() const override;, DESCRIPTION)              \
  };

#define QX_LOGICAL_PARAMETER(NAME, VALUE)            \
  QX_PARAMETER_CLASS_HEAD(NAME, QX_LOGICALPARAMETER) \
  QX_DECLARE_DEFAULT(QX_DefaultVALUE, VALUE)         \
  };

#include "types/parameter_types.def"
#undef QX_INTEGER_PARAMETER
#undef QX_REAL_PARAMETER
#undef QX_LOGICAL_PARAMETER
