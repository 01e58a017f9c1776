#include "frame/builtins.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int StringToInteger(const char* text) {
  if (!text) return 0;
  // strtol on a long (64 bits here) and then the int range: atoi itself has
  // no defined result for a number that does not fit.
  const int saved = errno;
  long value = std::strtol(text, nullptr, 10);
  errno = saved;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
