#include "qxequip/common.hpp"

#include <algorithm>
#include <cctype>

namespace qxequip {

namespace {
std::size_t append(char* buf, std::size_t pos, std::size_t cap, std::string_view s) {
  const std::size_t n = std::min(s.size(), cap - 1 - pos);
  std::copy_n(s.data(), n, buf + pos);
  return pos + n;
}
}  // namespace

void Status::fail(int code, std::string_view text) {
  status = code;
  const std::size_t end = append(message, 0, sizeof message, text);
  message[end] = '\0';
}

void Status::failNamed(int code, std::string_view prefix, std::string_view name,
                       std::string_view suffix) {
  status = code;
  std::size_t pos = append(message, 0, sizeof message, prefix);
  pos = append(message, pos, sizeof message, "\"");
  pos = append(message, pos, sizeof message, name);
  pos = append(message, pos, sizeof message, "\"");
  pos = append(message, pos, sizeof message, suffix);
  message[pos] = '\0';
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace qxequip
