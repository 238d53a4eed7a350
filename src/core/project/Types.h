#pragma once
// Small value types of the content model. Their ordinal values are stored in
// project files and on the clipboard, so they must never change.
#include <cstdint>

namespace taldrin {

enum class TCharKind : uint8_t { ckChar = 0, ckBitmap = 1, ckButton = 2 };
enum class TJumpKind : uint8_t { jkNone = 0, jkJumpLink = 1, jkJumpHotspot = 2 };
enum class TJumpType : uint8_t { jtNone = 0, jtContext = 1, jtHelpFile = 2, jtMacro = 3 };

using enum TCharKind;
using enum TJumpKind;
using enum TJumpType;

// Font style set, stored as one byte: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// 0x00BBGGRR, or a system-colour code (high byte 0x80).
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWindowText = 0x80000008; // the automatic (system) text colour

struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// Codes of the editor's text buffer that are not characters.
constexpr uint8_t chEnd = 0;
constexpr uint8_t chBitmap = 1;
constexpr uint8_t chButton = 2;
constexpr uint8_t chTab = 9;
constexpr uint8_t chLineBreak = 10;
constexpr uint8_t chParagraph = 13;

inline bool IsBreak(uint8_t c) { return c == chLineBreak || c == chParagraph; }

} // namespace taldrin
