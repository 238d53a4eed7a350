#pragma once
// Small string helpers of the macro checker, also used by the dialogs that
// edit macros. "Blank" here is the space character only: a tab is kept.
#include <string>
#include <string_view>

namespace taldrin {

std::string StripLeadingBlanks(std::string_view s);
std::string StripTrailingBlanks(std::string_view s);

// Every `from` in `s` replaced by `to`.
std::string ReplaceChar(std::string_view s, char from, char to);

} // namespace taldrin
