#include "qxutil/options.hpp"

#include <algorithm>
#include <cstring>

#include "qxutil/result.hpp"

namespace qxutil {

namespace {
bool isPad(char c) { return c == ' ' || c == '\0' || c == '\t'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string_view trimOption(std::string_view text) {
  while (!text.empty() && isPad(text.front())) text.remove_prefix(1);
  while (!text.empty() && isPad(text.back())) text.remove_suffix(1);
  return text;
}

bool sameOption(std::string_view text, std::string_view option) {
  text = trimOption(text);
  if (text.size() != option.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (lower(text[i]) != lower(option[i])) return false;
  return true;
}

void Status::fail(int code, const char* why, std::string_view text) {
  status = code;
  message = why;
  text = trimOption(text);
  const std::size_t n = std::min(text.size(), kSubjectSize - 1);
  if (n > 0) std::memcpy(subject, text.data(), n);
  subject[n] = '\0';
}

}  // namespace qxutil
