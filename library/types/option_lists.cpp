#include "types/option_lists.h"

#include "types/registry_impl.h"

// The valid set is parsed from the list's text on the first request, then
// wrapped in the value the runtime receives; both live until unload, the set
// built first and destroyed last. A list without values answers an empty set.
#define QX_OPTION_LIST(NAME, DEFAULT, VALID)                  \
  QX_Value* NAME::QX_DefaultVALID() const {                   \
    static QX_StrSetValue Value(QX_CELL_OR_NULL(VALID));      \
    static QX_Value Default(static_cast<const QX_SetValue&>(Value), 0u); \
    return &Default;                                          \
  }                                                           \
  QX_DEFINE_TEXT_DEFAULT(NAME, QX_DefaultVALUE, DEFAULT)
#include "types/option_lists.def"
#undef QX_OPTION_LIST

namespace qx::types {

#define QX_OPTION_LIST(NAME, DEFAULT, VALID)                                                  \
  {#NAME, QX_TYPE_OPTION_LIST, "QX_STRINGPARAMETER",                                          \
   Bit(QX_ANSWER_VALID) QX_CELL_BIT(QX_ANSWER_VALUE, DEFAULT), kOptionListAnswers,            \
   &OptionListAnswers<NAME>, &ConstructType<NAME>, &DestroyType<NAME>, sizeof(NAME)},
const QX_TypeEntry kOptionLists[] = {
#include "types/option_lists.def"
};
#undef QX_OPTION_LIST
const int kOptionListCount = static_cast<int>(sizeof(kOptionLists) / sizeof(kOptionLists[0]));

}  // namespace qx::types
