// The keyboard: the key-down command table with its common ending, breaks,
// the over-typing rule, and typed characters.
#include <algorithm>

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

} // namespace

void TEditor::KeyDown(uint16_t key, TShiftState shift) {
    if (key == vkShift || key == vkControl || !FText) return;
    TKeyStep keyStep = KeyDownStep(key, shift);
    TUndoStepScope step(*this, keyStep.Name, keyStep.Merge);
    bool ctrl = (shift & ssCtrl) != 0;
    bool updateCaret = true;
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
        int32_t col = FCaretPos - LineStartOf(FCaretPos);
        int32_t start = NextLineStart(FCaretPos);
        if (start != FCaretPos) FCaretPos = start + std::min(col, LineLength(start));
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
        if (Exactly(shift, ssShift)) {
            if (HasSelection()) {
                CutSelectionByKey();
                shift = 0;
            }
        } else if (FCaretPos >= FTextLen) {
            // nothing to delete
        } else if (HasSelection()) {
            CutSelectionByKey();
            shift = 0;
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
            OverType(key, shift);
            updateCaret = false;
        }
        break;
    }
    // The common ending.
    bool shifted = (shift & ssShift) != 0;
    if (!shifted) {
        SetSelEnd(-1);
        FSelStart = FCaretPos;
    }
    if (updateCaret) UpdateCaret();
    if (shifted && updateCaret) SetSelEnd(FCaretPos);
    CaretMoved();
}

void TEditor::CutSelectionByKey() {
    CutToClipboard();
    SetSelEnd(-1);
    UpdateCaret();
    Redraw(LineOfPos(FCaretPos), false);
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

void TEditor::OverType(uint16_t key, TShiftState& shift) {
    if (!HasSelection() || key < 32 || key > 255) return;
    if (FSelEnd != FSelStart + 1 || IsBreak(CodeAt(FSelStart))) return;
    if (shift != 0 && shift != ssShift) return;
    // The one selected element goes to the clipboard; the key-press that
    // follows types its replacement.
    CutToClipboard();
    SetSelEnd(-1);
    Redraw(LineOfPos(FCaretPos), false);
    shift = 0;
}

void TEditor::InsertBreak(uint8_t code) {
    // Only a break typed on the content's own final break needs no repaint
    // of the rows below.
    bool onFinalBreak = LineOfPos(FCaretPos) == LineCount() - 1 &&
                        FCaretPos == LineEndOf(FCaretPos) && FCaretPos < FTextLen;
    InsertText(std::string_view(reinterpret_cast<const char*>(&code), 1), FCaretPos);
    if (!onFinalBreak) Redraw(LineOfPos(FCaretPos), true);
    ApplyTypingAttributes();
    CaretMoved();
    FitToContent();
    ++FCaretPos;
}

void TEditor::KeyPress(uint8_t ch) {
    if (!FText) return;
    TKeyStep keyStep = KeyPressStep(ch);
    TUndoStepScope step(*this, keyStep.Name, keyStep.Merge);
    FModified = 1;
    if (ch == 8) {
        if (FCaretPos <= 0) return;
        --FCaretPos;
        bool rows = IsRowChanger(CodeAt(FCaretPos));
        DeleteChars(FCaretPos, 1);
        if (rows)
            Redraw(LineOfPos(FCaretPos), true);
        else
            RedrawFrom(FCaretPos, false);
        UpdateCaret();
    } else if (ch >= 32) {
        InsertText(std::string_view(reinterpret_cast<const char*>(&ch), 1), FCaretPos);
        ApplyTypingAttributes();
        CaretMoved();
        RedrawFrom(FCaretPos, false);
        ++FCaretPos;
        UpdateCaret();
    }
}

} // namespace taldrin
