/*
 * Escapes text for RTF by writing each unchanged stretch in one call, breaking it only at a
 * backslash, brace or code above 127. For example, "a{b" writes "a", "\{", "b", and code 0xE9
 * becomes \'E9.
 */
#include "output/RtfEscape.h"

namespace taldrin {

void WriteRtfHexChar(TTextOutput& out, unsigned char code) {
    static const char kDigits[] = "0123456789ABCDEF";
    const char hex[4] = {'\\', '\'', kDigits[code >> 4], kDigits[code & 15]};
    out.Write(std::string_view(hex, 4));
}

void WriteRtfEscaped(TTextOutput& out, std::string_view text) {
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '\\' && c != '{' && c != '}' && c <= 127) continue;
        out.Write(text.substr(plainStart, i - plainStart));
        if (c > 127) {
            WriteRtfHexChar(out, c);
        } else {
            out.Write('\\');
            out.Write(static_cast<char>(c));
        }
        plainStart = i + 1;
    }
    out.Write(text.substr(plainStart));
}

} // namespace taldrin
