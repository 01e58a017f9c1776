#include "frame/textfields.h"

#include <cstddef>
#include <cstring>

namespace {
char g_text[kTrimmedTextRoom];
}  // namespace

char* BlankPad(char* field, int length) {
  if (!field || length <= 0) return field;
  void* zero = std::memchr(field, '\0', static_cast<std::size_t>(length));
  if (!zero) return field;
  char* from = static_cast<char*>(zero);
  std::memset(from, ' ', static_cast<std::size_t>(field + length - from));
  return field;
}

char* BlankPadArray(char* fields, int fieldLength, int count) {
  if (!fields || fieldLength <= 0) return fields;
  for (int i = count - 1; i >= 0; --i) {
    BlankPad(fields + static_cast<std::size_t>(i) * static_cast<std::size_t>(fieldLength), fieldLength);
  }
  return fields;
}

const char* TrimmedCString(const char* field, int length) {
  int end = (field && length > 0) ? length : 0;
  while (end > 0 && field[end - 1] == ' ') --end;
  if (end > kTrimmedTextRoom - 1) end = kTrimmedTextRoom - 1;
  if (end > 0) std::memmove(g_text, field, static_cast<std::size_t>(end));
  g_text[end] = '\0';
  return g_text;
}

const char* TrimmedElementCString(const char* fields, int index, int fieldLength) {
  if (!fields || index < 0 || fieldLength <= 0) return TrimmedCString(nullptr, 0);
  return TrimmedCString(fields + static_cast<std::size_t>(index) * static_cast<std::size_t>(fieldLength),
                        fieldLength);
}
