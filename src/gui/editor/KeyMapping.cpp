/*
 * Translates Qt key codes, modifiers and typed code points into the engine's virtual-key codes,
 * shift state and cp1252 characters. VirtualKeyOf tries three lookups in a fixed order: command
 * keys first, keypad keys only when the keypad modifier is set, then character keys. The first
 * nonzero result wins, and 0 means the key has no code. Because the keypad lookup comes before the
 * character lookup, a keypad '+' gets the numeric add code while the main-row '+' gets the
 * punctuation code. The other three functions keep no state and need no call order.
 */
#include "gui/editor/KeyMapping.h"

#include "util/Cp1252.h"

namespace taldrin {

namespace {

// Virtual-key codes the engine has no names for.
constexpr uint16_t vkClear = 0x0C, vkPause = 0x13, vkCapital = 0x14, vkSnapshot = 0x2C,
                   vkLWin = 0x5B, vkApps = 0x5D, vkNumpad0 = 0x60, vkMultiply = 0x6A, vkAdd = 0x6B,
                   vkSubtract = 0x6D, vkDecimal = 0x6E, vkDivide = 0x6F, vkF1 = 0x70,
                   vkNumLock = 0x90, vkScroll = 0x91;
// Keys that carry punctuation on a US keyboard.
constexpr uint16_t vkOem1 = 0xBA, vkOemPlus = 0xBB, vkOemComma = 0xBC, vkOemMinus = 0xBD,
                   vkOemPeriod = 0xBE, vkOem2 = 0xBF, vkOem3 = 0xC0, vkOem4 = 0xDB, vkOem5 = 0xDC,
                   vkOem6 = 0xDD, vkOem7 = 0xDE;
// Any other key that types a character (a letter with a diacritic, a dead key).
constexpr uint16_t vkOem8 = 0xDF;

// Maps keys that type no character to their codes and returns 0 for any other key, so VirtualKeyOf
// falls through. Backtab shares Tab's code, Enter shares Return's, and AltGr shares Alt's.
uint16_t CommandKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Shift:
        return vkShift;
    case Qt::Key_Control:
        return vkControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return vkMenu;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Space:
        return vkSpace;
    case Qt::Key_PageUp:
        return vkPrior;
    case Qt::Key_PageDown:
        return vkNext;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Insert:
        return vkInsert;
    case Qt::Key_Delete:
        return vkDelete;
    case Qt::Key_Clear:
        return vkClear;
    case Qt::Key_Pause:
        return vkPause;
    case Qt::Key_CapsLock:
        return vkCapital;
    case Qt::Key_Print:
        return vkSnapshot;
    case Qt::Key_Meta:
        return vkLWin;
    case Qt::Key_Menu:
        return vkApps;
    case Qt::Key_NumLock:
        return vkNumLock;
    case Qt::Key_ScrollLock:
        return vkScroll;
    default:
        break;
    }
    // Qt's function keys are consecutive, and so are the codes from vkF1, so the offset carries
    // over: Key_F5 is 4 past Key_F1 and gives vkF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<uint16_t>(vkF1 + key - Qt::Key_F1);
    return 0;
}

// Only consulted when the keypad modifier is set. Digits are offset from vkNumpad0, so Key_7 gives
// vkNumpad0 + 7. Both Period and Comma give the decimal code.
uint16_t KeypadKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<uint16_t>(vkNumpad0 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return vkMultiply;
    case Qt::Key_Plus:
        return vkAdd;
    case Qt::Key_Minus:
        return vkSubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vkDecimal;
    case Qt::Key_Slash:
        return vkDivide;
    default:
        return 0;
    }
}

// Qt's codes for letters and digits equal their ASCII values (Key_A is 0x41), and these are also
// the virtual-key codes, so they pass through unchanged.
uint16_t CharacterKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<uint16_t>(key);
    switch (key) {
    // Shifted digits are typed with the digit keys.
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    // Each unshifted and shifted pair on one US key gets the same code: both ';' and ':' give
    // vkOem1.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vkOem1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vkOemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vkOemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vkOemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vkOemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vkOem2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return vkOem3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vkOem4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vkOem5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vkOem6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vkOem7;
    default:
        break;
    }
    // Remaining Latin-1 keys and Qt's dead keys all get the catch-all vkOem8, so they count as
    // character keys. Space is handled by CommandKey before this point.
    if ((key > 0x20 && key <= 0xFF) ||
        (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay))
        return vkOem8;
    // Any other key, for example one beyond both ranges, gets 0 and is not passed on.
    return 0;
}

} // namespace

// The order decides shared keys: Key_Asterisk gives vkMultiply with the keypad modifier and '8'
// without it.
uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (uint16_t vk = CommandKey(qtKey)) return vk;
    if (modifiers & Qt::KeypadModifier)
        if (uint16_t vk = KeypadKey(qtKey)) return vk;
    return CharacterKey(qtKey);
}

// Each modifier and button adds its flag independently; with nothing held the result is 0. Any
// other modifier, such as Meta, adds nothing.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// True when Ctrl and Alt are both up or both down. Shift and any other modifier do not change the
// result.
bool TypesText(Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    return ctrl == alt;
}

// DEL (0x7F) falls in the same range as the C1 codes.
TTypedChar TypedCharacter(char32_t codePoint) {
    // C0 and C1 control characters are not typed text.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F)) return {TTypedKind::Control};
    if (auto code = UnicodeToCp1252(codePoint)) return {TTypedKind::Accepted, *code};
    return {TTypedKind::Refused};
}

} // namespace taldrin
