// The keyboard: the key-down command table with its common ending, breaks,
// the over-typing rule, and typed characters.
#include <algorithm>
#include <optional>

#include "editor/Editor.h"
#include "editor/UndoStepScope.h"
#include "platform/EditorWindow.h"

namespace taldrin {

namespace {

// The held set is exactly `mods` (mouse buttons count as held keys).
bool Exactly(TShiftState shift, TShiftState mods) {
    return shift == mods;
}

bool IsRowChanger(uint8_t code) {
    return code == chBitmap || code == chButton || IsBreak(code);
}

bool IsCaretKey(uint16_t key) {
    switch (key) {
    case vkLeft:
    case vkRight:
    case vkUp:
    case vkDown:
    case vkHome:
    case vkEnd:
    case vkPrior:
    case vkNext:
        return true;
    default:
        return false;
    }
}

// Keys that type a character: space, digits, letters, the keypad's digits
// and operators, and the punctuation keys.
bool IsTypingKey(uint16_t key) {
    return key == vkSpace || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
           (key >= 0x60 && key <= 0x6F) || (key >= 0xBA && key <= 0xE2);
}

} // namespace

void TEditor::KeyDown(uint16_t key, TShiftState shift) {
    // The modifier keys themselves do nothing; Alt alone opens the menu bar
    // and must leave the selection for its commands.
    if (key == vkShift || key == vkControl || key == vkMenu || !FText) return;
    TKeyStep keyStep = KeyDownStep(key, shift);
    TUndoStepScope step(*this, keyStep.Name, keyStep.Merge);
    bool ctrl = (shift & ssCtrl) != 0;
    bool updateCaret = true;
    bool keepSelection = false;
    if (!HasSelection())
        FSelStart = FCaretPos; // the anchor of a selection Shift may start
    else if ((shift & ssShift) && IsCaretKey(key))
        FCaretPos = std::clamp(FSelEnd, 0, FTextLen); // Shift moves the free end
    switch (key) {
    case vkLeft:
        FCaretPos = ctrl ? PrevWordStart(FCaretPos) : std::max(FCaretPos - 1, 0);
        break;
    case vkRight:
        if (ctrl)
            FCaretPos = NextWordStart(FCaretPos);
        else if (FCaretPos < FTextLen)
            ++FCaretPos;
        else
            updateCaret = false;
        break;
    case vkUp: {
        int32_t col = FCaretPos - LineStartOf(FCaretPos);
        int32_t start = PrevLineStart(FCaretPos);
        FCaretPos = start + std::min(col, LineLength(start));
        break;
    }
    case vkDown: {
        // Down reaches every line, the empty one behind a final break included.
        int32_t col = FCaretPos - LineStartOf(FCaretPos);
        int32_t end = LineEndOf(FCaretPos);
        if (end < FTextLen) {
            int32_t start = end + 1;
            FCaretPos = start + std::min(col, LineLength(start));
        }
        break;
    }
    case vkHome:
        FCaretPos = ctrl ? 0 : LineStartOf(FCaretPos);
        break;
    case vkEnd:
        FCaretPos = ctrl ? FTextLen : LineEndOf(FCaretPos);
        break;
    case vkPrior:
        FCaretPos = PageUp(FCaretPos);
        break;
    case vkNext:
        SetSelEnd(-1);
        FCaretPos = PageDown(FCaretPos);
        Redraw(FTopLine, false);
        break;
    case vkTab:
        if (shift != 0) {
            // A tab with modifiers is no tab.
            updateCaret = false;
            break;
        }
        InsertText("\t", FCaretPos);
        ApplyTypingAttributes();
        CaretMoved();
        RedrawFrom(FCaretPos, false);
        ++FCaretPos;
        UpdateCaret();
        break;
    case vkReturn:
        InsertBreak(Exactly(shift, ssCtrl) ? chLineBreak : chParagraph);
        break;
    case vkDelete:
        if (HasSelection()) {
            // Shift+Delete cuts; Delete only deletes.
            if (Exactly(shift, ssShift))
                CutSelectionByKey();
            else
                DeleteSelection(true);
            shift = 0;
        } else if (Exactly(shift, ssShift) || FCaretPos >= FTextLen) {
            // nothing to delete
        } else {
            bool rows = IsBreak(CodeAt(FCaretPos));
            DeleteChars(FCaretPos, 1);
            if (rows) {
                FitToContent();
                Redraw(LineOfPos(FCaretPos), true);
            } else {
                RedrawFrom(FCaretPos, false);
            }
        }
        break;
    case vkInsert:
        if (Exactly(shift, ssCtrl)) {
            CopyToClipboard();
        } else if (Exactly(shift, ssShift)) {
            PasteFromClipboard();
            Redraw(FTopLine, false);
            shift = 0;
        }
        break;
    default:
        if (Exactly(shift, ssCtrl) && key == 'C') {
            CopyToClipboard();
        } else if (Exactly(shift, ssCtrl) && key == 'L') {
            DeleteChars(FCaretPos, LineEndOf(FCaretPos) - FCaretPos);
            Redraw(LineOfPos(FCaretPos), false);
        } else if (Exactly(shift, ssCtrl) && key == 'Y') {
            DeleteLineAtCaret();
        } else if (Exactly(shift, ssCtrl) && (key == 'B' || key == 'I' || key == 'U') &&
                   StyleShortcut(key)) {
            return; // the style buttons; no caret handling at all
        } else {
            // The character this key types (KeyPress) replaces the selection.
            keepSelection = TypesOverSelection(key, shift);
            updateCaret = false;
        }
        break;
    }
    // The common ending.
    bool shifted = (shift & ssShift) != 0;
    if (!shifted && !keepSelection) {
        SetSelEnd(-1);
        FSelStart = FCaretPos;
    }
    if (updateCaret) UpdateCaret();
    if (shifted && updateCaret) SetSelEnd(FCaretPos);
    CaretMoved();
}

void TEditor::CutSelectionByKey() {
    // Cut repaints from the selection's line and places the caret itself.
    CutToClipboard();
    SetSelEnd(-1);
}

void TEditor::DeleteLineAtCaret() {
    int32_t start = LineStartOf(FCaretPos);
    int32_t end = LineEndOf(FCaretPos);
    int32_t count = end - start + (end < FTextLen ? 1 : 0); // with its break
    DeleteChars(start, count);
    FCaretPos = start;
    if (FCaretPos == FTextLen && FCaretPos > 0) --FCaretPos;
    FitToContent();
    Redraw(LineOfPos(FCaretPos), false);
}

bool TEditor::TypesOverSelection(uint16_t key, TShiftState shift) const {
    // AltGr (Ctrl+Alt) types characters too.
    bool typing = shift == 0 || shift == ssShift || (shift & (ssCtrl | ssAlt)) == (ssCtrl | ssAlt);
    return HasSelection() && typing && (key == vkBack || IsTypingKey(key));
}

void TEditor::DeleteSelection(bool repaint) {
    int32_t low = SelLow(), count = SelHigh() - SelLow();
    SetSelEnd(-1);
    DeleteChars(low, count);
    FCaretPos = low;
    FSelStart = low;
    if (!repaint) return;
    FitToContent();
    Redraw(LineOfPos(FCaretPos), true);
}

void TEditor::InsertBreak(uint8_t code) {
    // Only a break typed on the content's own final break needs no repaint
    // of the rows below.
    bool onFinalBreak = LineOfPos(FCaretPos) == LineCount() - 1 &&
                        FCaretPos == LineEndOf(FCaretPos) && FCaretPos < FTextLen;
    InsertText(std::string_view(reinterpret_cast<const char*>(&code), 1), FCaretPos);
    // The break gets its look before it is painted, so that the painting
    // leaves its rectangle as wide as its mark.
    ApplyTypingAttributes();
    if (!onFinalBreak) Redraw(LineOfPos(FCaretPos), true);
    CaretMoved();
    FitToContent();
    ++FCaretPos;
}

void TEditor::TypeCharacter(uint8_t ch) {
    // Over a selection the character takes the place and the look of the
    // selection's first element.
    std::optional<TChar> look;
    bool overSelection = HasSelection();
    if (overSelection) {
        look = *ElementAt(SelLow());
        DeleteSelection(false);
    }
    InsertText(std::string_view(reinterpret_cast<const char*>(&ch), 1), FCaretPos);
    ApplyTypingAttributes();
    if (look && look->Kind == ckChar) {
        TChar& typed = *ElementAt(FCaretPos);
        typed.FontName = look->FontName;
        typed.FontSize = look->FontSize;
        typed.Color = look->Color;
        typed.FontStyle = look->FontStyle;
    }
    if (overSelection) {
        FitToContent();
        Redraw(LineOfPos(FCaretPos), false);
    } else {
        RedrawFrom(FCaretPos, false);
    }
    ++FCaretPos;
    UpdateCaret();
}

void TEditor::KeyPress(uint8_t ch) {
    if (!FText) return;
    TKeyStep keyStep = KeyPressStep(ch);
    TUndoStepScope step(*this, keyStep.Name, keyStep.Merge);
    FModified = 1;
    if (ch == 8) {
        if (HasSelection()) {
            DeleteSelection(true);
        } else {
            if (FCaretPos <= 0) return;
            --FCaretPos;
            bool rows = IsRowChanger(CodeAt(FCaretPos));
            DeleteChars(FCaretPos, 1);
            if (rows)
                Redraw(LineOfPos(FCaretPos), true);
            else
                RedrawFrom(FCaretPos, false);
            UpdateCaret();
        }
    } else if (ch >= 32) {
        TypeCharacter(ch);
    } else {
        return;
    }
    // No selection after a typed character; the anchor is the new caret.
    SetSelEnd(-1);
    FSelStart = FCaretPos;
    CaretMoved();
}

} // namespace taldrin
