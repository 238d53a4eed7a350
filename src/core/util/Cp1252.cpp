/*
 * Converts between cp1252 bytes and Unicode code points, and between cp1252 strings and UTF-8.
 * Only bytes 0x80..0x9F need the table; every other byte equals its code point. Decoding goes
 * through NextUtf8 and then UnicodeToCp1252, and the first step that yields nothing makes the
 * whole conversion yield nothing, so no partial string is returned.
 */
#include "util/Cp1252.h"

#include <array>

namespace taldrin {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// Cp1252ToUnicode never returns a value above 0x2122, so one, two or three bytes always suffice.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // The table holds nothing above the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; nothing for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    // The caller keeps i below text.size(); Utf8ToCp1252 only calls while that holds.
    uint8_t lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t extra;
    char32_t cp;
    char32_t minimum;
    // Example: "é" is C3 A9; lead C3 gives cp 3, then (3 << 6) | 0x29 is 0xE9, above the minimum
    // 0x80.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // All continuation bytes must exist, so a sequence cut short at the end of the text is
    // refused.
    if (text.size() - i <= extra) return std::nullopt;
    for (size_t k = 1; k <= extra; ++k) {
        uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum refuses overlong forms such as C0 80 for U+0000, which decodes to 0 below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // i moves only when the sequence is accepted.
    i += extra + 1;
    return cp;
}

} // namespace

char32_t Cp1252ToUnicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

std::optional<uint8_t> UnicodeToCp1252(char32_t codePoint) {
    // Code points 0x80..0x9F are C1 controls; only the five undefined bytes map back from them,
    // through the table scan below.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<uint8_t>(codePoint);
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == codePoint) return static_cast<uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // The UTF-8 result is never shorter than its input.
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<uint8_t>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto cp = NextUtf8(text, i);
        if (!cp) return std::nullopt;
        auto byte = UnicodeToCp1252(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace taldrin
