// Option texts as the routines receive them: compared without regard to case
// and to surrounding blanks (fixed-width text slots arrive blank-padded).
#pragma once

#include <string_view>

namespace qxutil {

// The text without leading and trailing blanks, tabs and NUL characters.
std::string_view trimOption(std::string_view text);

// True when `text` names `option`, ignoring case and surrounding blanks.
bool sameOption(std::string_view text, std::string_view option);

}  // namespace qxutil
