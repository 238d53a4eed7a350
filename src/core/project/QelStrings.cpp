/*
 * Keeps a list of text lines and treats each line containing '=' as a name=value pair, the name
 * being everything before the first '='. Every lookup goes through IndexOfName, a linear scan that
 * returns the first match, so with duplicate names the later lines are never read or set. Text and
 * SetText convert between the list and one CR LF separated string.
 */
#include "project/QelStrings.h"

#include "util/Convert.h"

namespace taldrin {

int TQelStrings::IndexOfName(std::string_view name) const {
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::string& line = Lines[i];
        // Only the first '=' splits: "a=b=c" has name "a" and value "b=c". A line without '='
        // never matches.
        size_t eq = line.find('=');
        if (eq != std::string::npos && std::string_view(line).substr(0, eq) == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string TQelStrings::Values(std::string_view name) const {
    int i = IndexOfName(name);
    if (i < 0) return {};
    const std::string& line = Lines[static_cast<size_t>(i)];
    // The find cannot fail here, because IndexOfName only returns lines holding '='.
    return line.substr(line.find('=') + 1);
}

std::string_view TQelStrings::ValueView(std::string_view name) const {
    int i = IndexOfName(name);
    if (i < 0) return {};
    // The view points into the stored line, so it is invalid once that line or Lines changes.
    std::string_view line = Lines[static_cast<size_t>(i)];
    return line.substr(line.find('=') + 1);
}

void TQelStrings::SetValues(std::string_view name, std::string_view value) {
    std::string line = std::string(name) + "=" + std::string(value);
    int i = IndexOfName(name);
    if (i < 0)
        Lines.push_back(std::move(line));
    else
        Lines[static_cast<size_t>(i)] = std::move(line);
}

int32_t TQelStrings::GetInteger(std::string_view name) const {
    std::string v = Values(name);
    // An empty value gives 0 without calling StrToInt, so "Name=" is not a conversion error.
    if (v.empty()) return 0;
    return StrToInt(v);
}

void TQelStrings::SetInteger(std::string_view name, int32_t value) {
    SetValues(name, IntToStr(value));
}

std::string TQelStrings::Text() const {
    std::string r;
    for (const std::string& line : Lines) {
        r += line;
        r += "\r\n";
    }
    return r;
}

void TQelStrings::SetText(std::string_view text) {
    Lines.clear();
    size_t i = 0;
    // "a\r\nb\n\nc" yields "a", "b", "", "c"; an empty text yields no lines.
    while (i < text.size()) {
        size_t e = i;
        while (e < text.size() && text[e] != '\r' && text[e] != '\n') ++e;
        Lines.emplace_back(text.substr(i, e - i));
        // CR LF is taken as a single break, and a lone CR counts as one break too.
        if (e < text.size() && text[e] == '\r') {
            ++e;
            if (e < text.size() && text[e] == '\n') ++e;
        } else if (e < text.size()) {
            ++e;
        }
        i = e;
    }
}

} // namespace taldrin
