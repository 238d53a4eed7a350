#pragma once
// TRtfTokenizer: splits RTF bytes into groups, control words, control
// symbols, hexadecimal characters, binary data and runs of plain text.
//
// It never allocates: every token views the input. Hostile input is cut to
// size here, so the reader above can trust what it gets: a control word name
// is at most 32 letters, a parameter is clamped to 32 bits, \binN data never
// reaches past the end of the input, and a truncated \' yields nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace taldrin {

enum class TRtfTokenKind : uint8_t {
    GroupStart,    // {
    GroupEnd,      // }
    ControlWord,   // \name or \nameN
    ControlSymbol, // \ and one non-letter: Symbol holds it
    HexChar,       // \'hh: Symbol holds the byte
    Binary,        // the data after \binN: Text views it
    Text,          // plain bytes up to the next \ { } CR or LF
};

struct TRtfToken {
    TRtfTokenKind Kind = TRtfTokenKind::Text;
    uint8_t Symbol = 0;
    bool HasParam = false;
    int32_t Param = 0;
    std::string_view Name; // ControlWord only
    std::string_view Text; // Text and Binary only
};

class TRtfTokenizer {
  public:
    // Control words are cut to this many letters; longer ones match nothing.
    static constexpr size_t MaxNameLength = 32;

    explicit TRtfTokenizer(std::string_view input) : FInput(input) {}

    // The next token; false at the end of the input.
    bool Next(TRtfToken& token);
    size_t Offset() const { return FPos; }

  private:
    bool ReadEscape(TRtfToken& token);
    void ReadControlWord(TRtfToken& token);

    std::string_view FInput;
    size_t FPos = 0;
};

} // namespace taldrin
