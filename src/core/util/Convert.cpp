/*
 * Parses and formats integers and normalises text for the rest of the program. TryStrToInt does
 * all the parsing; StrToInt wraps it and turns a failure into EConvertError with the text
 * InvalidIntegerMessage builds, so both report the same message. Trim, UpperCase and LessNoCase
 * look at single bytes.
 */
#include "util/Convert.h"

#include <algorithm>
#include <cctype>

#include "util/Errors.h"

namespace taldrin {

std::optional<int32_t> TryStrToInt(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    // A "$" or a "0x"/"0X" prefix after the sign switches to hexadecimal.
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Empty input, or a sign or prefix with no digits after it, is refused.
    if (i >= s.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // value is 64-bit, so it cannot overflow before the bound check. The decimal limit is
        // 0x80000000 so that "-2147483648" gets through and becomes INT32_MIN, while "2147483648"
        // is refused after the sign step.
        value = value * (hex ? 16 : 10) + digit;
        // Hexadecimal may spell the full 32-bit pattern (FFFFFFFF is -1).
        if (value > (hex ? 0xFFFFFFFFLL : 0x80000000LL)) return std::nullopt;
    }
    if (hex) {
        // Negated as an unsigned pattern: "-$80000000" must not overflow.
        uint32_t bits = static_cast<uint32_t>(value);
        // Example: "-$1" gives bits 1, then 0u - 1 is 0xFFFFFFFF, which casts to -1, the same
        // result as "$FFFFFFFF".
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string InvalidIntegerMessage(std::string_view s) {
    return "'" + std::string(s) + "' is not a valid integer value";
}

int32_t StrToInt(std::string_view s) {
    if (auto v = TryStrToInt(s)) return *v;
    throw EConvertError(InvalidIntegerMessage(s));
}

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    // Bytes are compared unsigned so that cp1252 characters at 0x80 and above are kept.
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return std::string(s.substr(b, e - b));
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    // Only ASCII letters change; cp1252 letters above 0x7F stay as they are.
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool LessNoCase(std::string_view a, std::string_view b) {
    // std::tolower follows the current C locale; a string that equals the start of the other,
    // ignoring case, sorts first.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

} // namespace taldrin
