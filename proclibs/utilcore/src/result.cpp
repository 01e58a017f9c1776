#include "qxutil/result.hpp"

#include <algorithm>
#include <cstring>

#include "qxutil/options.hpp"

namespace qxutil {

void Status::fail(int code, const char* why, std::string_view text) {
  status = code;
  message = why;
  text = trimOption(text);
  const std::size_t n = std::min(text.size(), kSubjectSize - 1);
  if (n > 0) std::memcpy(subject, text.data(), n);
  subject[n] = '\0';
}

}  // namespace qxutil
