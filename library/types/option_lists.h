// The library's option lists: string parameters whose value is one of a fixed
// list of texts (compared without regard to case) and which, all but three,
// start from a default text. Each list's row in option_lists.def gives both.
#pragma once
#include "types/type_macros.h"
#include "zvt/runtime.h"

// Construction as for the variable types: the base part with false, then, with
// the flag true, the runtime's initialisation through the finished table.
#define QX_OPTION_LIST(NAME, DEFAULT, VALID)            \
  class NAME : public QX_STRINGPARAMETER {              \
   public:                                              \
    explicit NAME(bool init = true) : QX_STRINGPARAMETER(false) { \
      if (init) InitializeSystemAttributes();           \
    }                                                   \
    NAME(const NAME&) = default;                        \
    NAME& operator=(const NAME&) = default;             \
    ~NAME() override = default;                         \
    NAME& operator*() { return *this; }                 \
    QX_Value* QX_DefaultVALID() const override;         \
    QX_DECLARE_DEFAULT(QX_DefaultVALUE, DEFAULT)        \
  };
#include "types/option_lists.def"
#undef QX_OPTION_LIST
