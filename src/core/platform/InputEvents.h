#pragma once
// Keys, modifiers, mouse buttons and scroll-bar codes as the editor engine
// receives them, whatever the toolkit. Characters arrive separately as
// cp1252 bytes.
#include <cstdint>

namespace taldrin {

// Key codes follow the virtual-key numbering the engine's key table is
// written in: letters 'A'..'Z' and digits '0'..'9' are their ASCII codes.
enum TKey : uint16_t {
    vkBack = 0x08,
    vkTab = 0x09,
    vkReturn = 0x0D,
    vkShift = 0x10,
    vkControl = 0x11,
    vkMenu = 0x12, // Alt
    vkEscape = 0x1B,
    vkSpace = 0x20,
    vkPrior = 0x21, // Page Up
    vkNext = 0x22,  // Page Down
    vkEnd = 0x23,
    vkHome = 0x24,
    vkLeft = 0x25,
    vkUp = 0x26,
    vkRight = 0x27,
    vkDown = 0x28,
    vkInsert = 0x2D,
    vkDelete = 0x2E,
};

// The modifier keys and mouse buttons held, as a bit set.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

enum class TMouseButton { Left, Right, Middle };

enum class TScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Other };

} // namespace taldrin
