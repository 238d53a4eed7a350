#pragma once
// The #define lines of a C or C++ header, as the header import lists them:
// each line "#define NAME VALUE" gives a row with the name and the value
// text exactly as it stood (0x0010, 100, ...).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

struct TDefineRow {
    std::string Context;   // the define name
    std::string MapNumber; // the value text
    bool operator==(const TDefineRow&) const = default;
};

// One line of a header: a row when the line is a define with a name and a
// value, nothing otherwise.
//
// A line comment ("//" and up to 199 characters after it) is removed first.
// Only a line beginning with exactly "#define " counts. The name ends at the
// first blank or tab, the value at the next one; later words are ignored.
// Blanks and control characters around them are trimmed. A define without
// a value (#define NDEBUG) gives no row: it names no help context.
std::optional<TDefineRow> ParseDefineLine(std::string_view line);

// Every row of a header text, in the order of the file; duplicates stay.
// Lines end with CR LF, LF or CR.
std::vector<TDefineRow> ReadDefines(std::string_view text);

// The help context number of a map-number text: "0x" (lower-case x) and "$"
// start hexadecimal, anything else is a signed decimal number. Raises
// EConvertError "'%s' is not a valid integer value" for anything else
// (0X10 with a capital X, (100), 12abc).
int32_t MapNumberToInt(std::string_view text);

} // namespace taldrin
