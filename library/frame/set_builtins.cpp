#include "frame/set_builtins.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// atoi without its undefined overflow: leading blanks, a sign and digits;
// 0 when there are none; values beyond int clamp to its limits.
int TextToInt(const char* text) {
  if (!text) return 0;
  const int saved = errno;
  long v = std::strtol(text, nullptr, 10);
  errno = saved;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}
}  // namespace

int SetSize(const QX_SetValue& set) { return set.Size(); }

int SetSize(const WQValue& value) { return value.SetSize(); }

int ElementInSet(const char* element, const WQValue& set) { return set >= element; }

int ElementInSet(int element, const WQValue& set) { return set >= element; }

int ElementInSet(const char* element, const QX_SetValue& set) { return set.Contains(element) ? 1 : 0; }

int ElementInSet(int element, const QX_SetValue& set) { return set.Contains(element) ? 1 : 0; }

int IntegerFromValue(const WQValue& value) {
  const int type = value.ValueType();
  if ((type & WQValue::kSetBit) != 0 && value.SetSize() > 0) {
    if ((type & (1 | 4)) != 0) return TextToInt(value.String(0));
    return value.Integer(0);
  }
  if (type == WQValue::kText) return TextToInt(value.String());
  if (type == WQValue::kInteger) return value.Integer();
  return 0;
}
