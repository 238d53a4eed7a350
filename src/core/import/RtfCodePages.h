#pragma once
// The character sets of RTF text: a document declares its code page
// (\ansicpg, \mac, \pc, \pca), a font may declare its own (\fcharset, \cpg),
// and each byte of text means what that code page says. The text of a
// project is cp1252, so every byte goes through Unicode into cp1252, and a
// character cp1252 lacks becomes "?".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taldrin {

// The code page whose bytes stand as they are: the project's own.
inline constexpr uint16_t CodePageAnsi = 1252;
// A symbol font's bytes are glyph numbers; they stand as they are too.
inline constexpr uint16_t CodePageSymbol = 42;

// The code page of an RTF \fcharset number; nothing for "the document's code
// page" (charset 1, the default charset) and for a charset this reader does
// not know.
std::optional<uint16_t> CodePageOfCharset(int32_t charset);

// True for the double-byte code pages (932, 936, 949, 950, 1361).
bool IsDoubleByteCodePage(uint16_t codePage);

// Turns the bytes of one code page into cp1252, one at a time, so that the
// two bytes of a double-byte character may arrive in separate pieces.
class TCodePageDecoder {
  public:
    // The cp1252 byte for `byte`, or nothing when `byte` is the second half
    // of a double-byte character (whose "?" came with its first half).
    // Bytes below 0x80 stand as they are, and so does every byte of cp1252,
    // of a symbol font and of a code page this reader does not know.
    std::optional<uint8_t> Decode(uint16_t codePage, uint8_t byte);
    // True when the next byte would be the second half of a character.
    bool TrailPending() const { return FTrailPending; }
    // Forgets a first half whose second half never came.
    void Reset() { FTrailPending = false; }

  private:
    bool FTrailPending = false;
};

// A whole string of one code page as cp1252.
std::string CodePageToCp1252(uint16_t codePage, std::string_view bytes);

} // namespace taldrin
