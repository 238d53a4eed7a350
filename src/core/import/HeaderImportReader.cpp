#include "import/HeaderImportReader.h"

#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

constexpr std::string_view DefineWord = "define";
// A line comment is cut at most this many characters long, "//" included.
constexpr size_t CommentCut = 200;

bool IsSeparator(char c) {
    return c == ' ' || c == '\t';
}

size_t FindSeparator(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (IsSeparator(s[i])) return i;
    return std::string_view::npos;
}

size_t SkipSeparators(std::string_view s, size_t i) {
    while (i < s.size() && IsSeparator(s[i]))
        ++i;
    return i;
}

// Where the text after "#define" and its blank or tab begins; npos when the
// line is no define directive. Blanks and tabs may stand before the "#" and
// between it and the word, as preprocessors allow.
size_t DefineBody(std::string_view line) {
    size_t i = SkipSeparators(line, 0);
    if (i >= line.size() || line[i] != '#') return std::string_view::npos;
    i = SkipSeparators(line, i + 1);
    if (line.substr(i, DefineWord.size()) != DefineWord) return std::string_view::npos;
    i += DefineWord.size();
    if (i >= line.size() || !IsSeparator(line[i])) return std::string_view::npos;
    return i + 1;
}

// The length of the C integer suffix at the end of `s` (u, l, ll, ul, lu,
// ull, llu in either case, the two l of ll alike), 0 when there is none.
size_t IntegerSuffixLength(std::string_view s) {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    for (size_t length = 3; length > 0; --length) {
        if (s.size() <= length) continue; // a suffix needs digits before it
        std::string_view suffix = s.substr(s.size() - length);
        std::string folded;
        for (char c : suffix)
            folded.push_back(lower(c));
        if (folded != "u" && folded != "l" && folded != "ll" && folded != "ul" && folded != "lu" &&
            folded != "ull" && folded != "llu")
            continue;
        if (size_t ll = folded.find("ll"); ll != std::string::npos && suffix[ll] != suffix[ll + 1])
            continue;
        return length;
    }
    return 0;
}

} // namespace

std::optional<TDefineRow> ParseDefineLine(std::string_view line) {
    std::string text(line);
    if (size_t comment = text.find("//"); comment != std::string::npos)
        text.erase(comment, CommentCut);
    const size_t body = DefineBody(text);
    if (body == std::string_view::npos) return std::nullopt;
    std::string rest = Trim(std::string_view(text).substr(body));
    size_t nameEnd = FindSeparator(rest);
    if (nameEnd == std::string::npos) return std::nullopt; // a name and no value
    TDefineRow row;
    row.Context = rest.substr(0, nameEnd);
    std::string value = Trim(std::string_view(rest).substr(nameEnd + 1));
    row.MapNumber = value.substr(0, FindSeparator(value));
    // A block comment may follow the value without a blank: 10/* the contents */.
    if (size_t comment = row.MapNumber.find("/*"); comment != std::string::npos)
        row.MapNumber.erase(comment);
    if (row.MapNumber.empty()) return std::nullopt;
    return row;
}

std::vector<TDefineRow> ReadDefines(std::string_view text) {
    std::vector<TDefineRow> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (auto row = ParseDefineLine(text.substr(start, end - start))) rows.push_back(*row);
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return rows;
}

int32_t MapNumberToInt(std::string_view text) {
    std::string_view number = text;
    // One pair of parentheses around the number, as macros often have.
    if (number.size() >= 2 && number.front() == '(' && number.back() == ')')
        number = number.substr(1, number.size() - 2);
    const size_t sign = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    const bool cHex = number.size() > sign + 1 && number[sign] == '0' &&
                      (number[sign + 1] == 'x' || number[sign + 1] == 'X');
    // A sign before a C hexadecimal number makes an expression of it.
    if (cHex && sign > 0) throw EConvertError(InvalidIntegerMessage(text));
    // The suffixes of C integer constants; a Pascal "$" number has none.
    if (number.substr(sign, 1) != "$") number.remove_suffix(IntegerSuffixLength(number));
    // Leading zeros stay decimal: 010 is 10, not octal 8.
    if (auto value = TryStrToInt(number)) return *value;
    throw EConvertError(InvalidIntegerMessage(text));
}

} // namespace taldrin
