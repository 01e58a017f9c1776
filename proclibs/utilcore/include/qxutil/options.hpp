// Option texts as the routines receive them: compared without regard to case
// and to trailing blanks (fixed-width text slots arrive blank-padded).
#pragma once

#include <string_view>

namespace qxutil {

// The text without its trailing blanks and NUL characters.
std::string_view trimOption(std::string_view text);

// True when `text` names `option`, ignoring case and trailing blanks.
bool sameOption(std::string_view text, std::string_view option);

}  // namespace qxutil
