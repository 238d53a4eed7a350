#pragma once
// Putting project text into RTF. Footnote values, hidden targets, macro
// strings, bitmap names and button captions are written escaped, so that a
// title such as "Braces {like this}" cannot break the file.
#include <string_view>

#include "output/TextOutput.h"

namespace taldrin {

// Writes `text` with a backslash before every backslash and brace, and every
// code above 127 as \'hh (two upper-case hexadecimal digits).
void WriteRtfEscaped(TTextOutput& out, std::string_view text);

// Writes the code above 127 as \'hh.
void WriteRtfHexChar(TTextOutput& out, unsigned char code);

} // namespace taldrin
