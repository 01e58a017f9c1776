#include "qxutil/options.hpp"

#include <cstddef>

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

}  // namespace qxutil
