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
// A define line is "#", the word "define" and a blank or tab; blanks and
// tabs may stand before the "#" and between it and the word. The name ends at
// the first blank or tab, the value at the next one or at a "/*"; later words
// are ignored.
// Blanks and control characters around them are trimmed. A define without
// a value (#define NDEBUG) gives no row: it names no help context.
std::optional<TDefineRow> ParseDefineLine(std::string_view line);

// Every row of a header text, in the order of the file; duplicates stay.
// Lines end with CR LF, LF or CR.
std::vector<TDefineRow> ReadDefines(std::string_view text);

// The help context number of a map-number text, read as a C compiler reads
// an integer constant: "0x" or "0X" (and Pascal's "$") start hexadecimal,
// anything else is a signed decimal number (leading zeros included: 010 is
// 10). The suffixes u, l, ll and their combinations are allowed, and so is
// one pair of parentheses around the number. Raises EConvertError
// "'%s' is not a valid integer value" for anything else (an expression such
// as (A+1) or -0x10, 12abc, 1.5).
int32_t MapNumberToInt(std::string_view text);

} // namespace taldrin
