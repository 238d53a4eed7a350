#pragma once
// Qt's keys, modifiers and typed text as the editor engine takes them:
// virtual-key codes, a shift state, and cp1252 characters.
#include <QString>
#include <Qt>
#include <cstdint>

#include "platform/InputEvents.h"

namespace taldrin {

// The virtual-key code of a Qt key; 0 for a key that has none (the engine
// is then not told about it). Keys that type punctuation get the codes of
// the keys that carry them on a US keyboard, so that no character key is
// ever taken for a command key such as Page Up (0x21).
uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The modifier keys and mouse buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Whether a key with these modifiers types its text: not with Ctrl or Alt
// alone (those are commands), but with both (AltGr on some systems).
bool TypesText(Qt::KeyboardModifiers modifiers);

// What becomes of one typed character: control characters are dropped
// (Enter, Tab and Backspace reach the editor as keys), characters with a
// cp1252 code are passed on as that code, and all others are refused.
enum class TTypedKind { Control, Accepted, Refused };
struct TTypedChar {
    TTypedKind Kind;
    uint8_t Code = 0; // the cp1252 code of an accepted character
};
TTypedChar TypedCharacter(char32_t codePoint);

} // namespace taldrin
