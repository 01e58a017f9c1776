// The table of the library's variable and parameter types, for hosts that
// load the library with dlopen: every type's name, kind and base, which
// answers it sets itself, and what it answers.
//
//   using RegistryFn = const QX_TypeEntry* (*)(int* count);
//   auto registry = reinterpret_cast<RegistryFn>(dlsym(handle, "QX_TypeRegistry"));
#pragma once
#include <cstddef>

class QX_Type;
class QX_Value;

extern "C" {

enum QX_TypeKind {
  QX_TYPE_VARIABLE = 1,           // on the runtime's real variable
  QX_TYPE_OPTION_LIST = 2,        // on the runtime's string parameter
  QX_TYPE_INTEGER_PARAMETER = 3,  // on the runtime's integer parameter
  QX_TYPE_REAL_PARAMETER = 4,     // on the runtime's real parameter
  QX_TYPE_LOGICAL_PARAMETER = 5,  // on the runtime's logical parameter
};

// The answers a type gives the runtime.
enum QX_TypeAnswerId {
  QX_ANSWER_VALUE = 0,
  QX_ANSWER_LOWER,
  QX_ANSWER_UPPER,
  QX_ANSWER_SCALE,
  QX_ANSWER_QUANTITY,  // physical quantity
  QX_ANSWER_UNIT,      // base unit of measurement
  QX_ANSWER_ROW,       // row of the quantity in the runtime's table
  QX_ANSWER_COLUMN,    // column of the quantity
  QX_ANSWER_VALID,     // valid values
  QX_ANSWER_DESCRIPTION,
  QX_ANSWER_COUNT
};

// What a type answers, asked through its table of operations (so an answer
// it does not set comes from its base type or the runtime). `object` holds the
// answered value objects (null where the answer is no value object or none is
// given); `row`, `column` and `description` hold the answers of those kinds.
struct QX_TypeAnswers {
  QX_Value* object[QX_ANSWER_COUNT];
  int row;
  int column;
  const char* description;
};

struct QX_TypeEntry {
  const char* name;   // class name, e.g. "QX_FLOW_MOL_LIQ_REV"
  int kind;           // QX_TypeKind
  const char* base;   // the base class's name (a runtime class ends the chain)
  unsigned own;       // bit (1u << QX_TypeAnswerId) for each answer the type sets itself
  unsigned answers;   // bit for each answer that types of this kind give
  void (*ask)(QX_TypeAnswers* out);
  // The default-construction entry: builds an instance with the flag true in
  // storage of `size` bytes (aligned for any object) that the caller provides
  // and answers it; `destroy` runs its destructor without freeing the storage.
  QX_Type* (*construct)(void* storage);
  void (*destroy)(void* instance);
  std::size_t size;
};

// All types, variable types first (in the order of their tables); `count`
// receives their number when not null.
const QX_TypeEntry* QX_TypeRegistry(int* count);

// The type of that name (case-insensitive), or null.
const QX_TypeEntry* QX_FindType(const char* name);

// The text of one answer of a type, written to `buffer` (always terminated
// when size > 0, cut to fit): reals in their shortest exact form, texts as
// they are, sets as their items separated by ", ". Returns the length of the
// full text (0 when the type gives no such answer), or a negative code:
// -1 no type, -2 no buffer or size below 1, -3 unknown answer id.
int QX_TypeAnswerText(const QX_TypeEntry* type, int answer, char* buffer, int size);

}  // extern "C"
