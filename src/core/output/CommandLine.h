#pragma once
// Splitting a command line into arguments without a shell: blanks and tabs
// separate arguments, double quotes group blanks into one argument and are
// removed, two double quotes inside a quoted part stand for one. Backslashes
// are ordinary characters, so Windows paths pass unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The argument as it would stand in a command line: in double quotes when it
// is empty or holds a blank, a tab or a double quote (inner quotes doubled).
std::string QuoteArgument(std::string_view argument);

} // namespace taldrin
