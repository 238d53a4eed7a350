#include "import/RtfTokenizer.h"

#include <array>
#include <limits>

namespace taldrin {

namespace {

// Bytes that end a run of plain text.
constexpr std::array<bool, 256> MakeTextStops() {
    std::array<bool, 256> stops{};
    stops['\\'] = stops['{'] = stops['}'] = stops['\r'] = stops['\n'] = true;
    return stops;
}
constexpr std::array<bool, 256> TextStops = MakeTextStops();

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool TRtfTokenizer::Next(TRtfToken& token) {
    const size_t size = FInput.size();
    while (FPos < size) {
        const char c = FInput[FPos];
        switch (c) {
        case '{':
            ++FPos;
            token.Kind = TRtfTokenKind::GroupStart;
            return true;
        case '}':
            ++FPos;
            token.Kind = TRtfTokenKind::GroupEnd;
            return true;
        case '\r':
        case '\n':
            ++FPos; // line ends in RTF source are not text
            continue;
        case '\\':
            if (ReadEscape(token)) return true;
            continue;
        default: {
            const size_t start = FPos;
            while (FPos < size && !TextStops[static_cast<uint8_t>(FInput[FPos])])
                ++FPos;
            token.Kind = TRtfTokenKind::Text;
            token.Text = FInput.substr(start, FPos - start);
            return true;
        }
        }
    }
    return false;
}

// After a backslash. False when the escape yields no token (a lone backslash
// at the end, a truncated or malformed \').
bool TRtfTokenizer::ReadEscape(TRtfToken& token) {
    ++FPos;
    if (FPos >= FInput.size()) return false;
    const char c = FInput[FPos];
    if (IsLetter(c)) {
        ReadControlWord(token);
        return true;
    }
    ++FPos;
    if (c == '\'') {
        int value = 0;
        for (int digits = 0; digits < 2; ++digits) {
            int h = FPos < FInput.size() ? HexValue(FInput[FPos]) : -1;
            if (h < 0) return false; // what follows is read as ordinary input
            value = value * 16 + h;
            ++FPos;
        }
        token.Kind = TRtfTokenKind::HexChar;
        token.Symbol = static_cast<uint8_t>(value);
        return true;
    }
    token.Kind = TRtfTokenKind::ControlSymbol;
    token.Symbol = static_cast<uint8_t>(c);
    return true;
}

void TRtfTokenizer::ReadControlWord(TRtfToken& token) {
    const size_t size = FInput.size();
    const size_t start = FPos;
    while (FPos < size && IsLetter(FInput[FPos]))
        ++FPos;
    size_t length = FPos - start;
    // A name longer than any real one keeps its excess letters out of the
    // name, so that it matches nothing.
    token.Kind = TRtfTokenKind::ControlWord;
    token.Name = FInput.substr(start, length > MaxNameLength ? MaxNameLength + 1 : length);
    token.HasParam = false;
    token.Param = 0;

    bool negative = false;
    if (FPos + 1 < size && FInput[FPos] == '-' && IsDigit(FInput[FPos + 1])) {
        negative = true;
        ++FPos;
    }
    if (FPos < size && IsDigit(FInput[FPos])) {
        int64_t value = 0;
        constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        while (FPos < size && IsDigit(FInput[FPos])) {
            if (value < limit) value = value * 10 + (FInput[FPos] - '0');
            ++FPos;
        }
        if (negative) value = -value;
        if (value > std::numeric_limits<int32_t>::max())
            value = std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min())
            value = std::numeric_limits<int32_t>::min();
        token.HasParam = true;
        token.Param = static_cast<int32_t>(value);
    }
    if (FPos < size && FInput[FPos] == ' ') ++FPos; // the delimiter belongs to the word

    // \binN: N raw bytes follow; they are data, never RTF. The count is
    // only trusted as far as the input reaches.
    if (token.Name == "bin" && token.HasParam && token.Param > 0) {
        size_t n = static_cast<size_t>(token.Param);
        if (n > size - FPos) n = size - FPos;
        token.Kind = TRtfTokenKind::Binary;
        token.Text = FInput.substr(FPos, n);
        FPos += n;
    }
}

} // namespace taldrin
