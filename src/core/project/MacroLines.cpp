/*
 * Converts between macro text joined with CR LF and a vector of non-empty lines.
 */
#include "project/MacroLines.h"

namespace taldrin {

std::vector<std::string> SplitMacroLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        // A CR directly followed by LF counts as one break, so "a\r\n\r\nb" gives "a" and "b";
        // empty text gives no lines.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// An empty line comes out as nothing between two CR LF pairs, which SplitMacroLines then drops.
std::string JoinMacroLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

} // namespace taldrin
