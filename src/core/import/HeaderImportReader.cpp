#include "import/HeaderImportReader.h"

#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

constexpr std::string_view DefinePrefix = "#define ";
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

} // namespace

std::optional<TDefineRow> ParseDefineLine(std::string_view line) {
    std::string text(line);
    if (size_t comment = text.find("//"); comment != std::string::npos)
        text.erase(comment, CommentCut);
    if (text.compare(0, DefinePrefix.size(), DefinePrefix) != 0) return std::nullopt;
    std::string rest = Trim(std::string_view(text).substr(DefinePrefix.size()));
    size_t nameEnd = FindSeparator(rest);
    if (nameEnd == std::string::npos) return std::nullopt; // a name and no value
    TDefineRow row;
    row.Context = rest.substr(0, nameEnd);
    std::string value = Trim(std::string_view(rest).substr(nameEnd + 1));
    row.MapNumber = value.substr(0, FindSeparator(value));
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
    std::string number(text);
    if (number.starts_with("0x")) {
        number.replace(0, 2, "$");
    } else {
        // Only the lower-case "0x" at the very start reads as hexadecimal;
        // the converter below would take other spellings too.
        size_t digits = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
        if (number.size() > digits + 1 && number[digits] == '0' &&
            (number[digits + 1] == 'x' || number[digits + 1] == 'X'))
            throw EConvertError(InvalidIntegerMessage(text));
    }
    if (auto value = TryStrToInt(number)) return *value;
    throw EConvertError(InvalidIntegerMessage(text));
}

} // namespace taldrin
