#pragma once
// Macros kept one a line: a button's macros and the project's startup
// macros are held as lines joined with CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

// Splits at CR LF, LF or CR; empty lines are dropped.
std::vector<std::string> SplitMacroLines(std::string_view text);
// Joins with CR LF, without one after the last line.
std::string JoinMacroLines(const std::vector<std::string>& lines);

} // namespace taldrin
