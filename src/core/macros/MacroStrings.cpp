/*
 * Each function returns a new string: the input without leading or without trailing space
 * characters, or with every given character replaced.
 */
#include "macros/MacroStrings.h"

namespace taldrin {

std::string StripLeadingBlanks(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return std::string(s.substr(b));
}

std::string StripTrailingBlanks(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(0, e));
}

std::string ReplaceChar(std::string_view s, char from, char to) {
    std::string r(s);
    for (char& c : r)
        if (c == from) c = to;
    return r;
}

} // namespace taldrin
