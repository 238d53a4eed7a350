// The mouse: hit testing, clicks, drags, double-clicks and SelectWord.
#include <algorithm>

#include "editor/Editor.h"
#include "platform/EditorWindow.h"

namespace taldrin {

int32_t TEditor::HitTest(int x, int y) {
    if (!FWindow || !FWindow->Focused() || FTextLen == 0) return -1;
    // Only the rows in the window carry rectangles of the current picture.
    int32_t end = VisibleEnd();
    int32_t found = -1;
    for (int32_t i = StartOfLine(FTopLine); i < end; ++i) {
        const TRect& r = LayoutOf(i).Rect;
        if (r.Top <= y && y <= r.Bottom) {
            found = i;
            break;
        }
    }
    if (found == -1) return -1;
    int32_t lineEnd = LineEndOf(found);
    for (int32_t i = found; i < lineEnd; ++i) {
        const TRect& r = LayoutOf(i).Rect;
        if (CodeAt(i) != 0 && r.Left <= x && x <= r.Right) return i;
    }
    return lineEnd;
}

int32_t TEditor::CaretPosAt(int x, int y) {
    int32_t i = HitTest(x, y);
    if (i == -1 || i >= FTextLen || IsBreak(CodeAt(i))) return i;
    // The right half of an element puts the caret behind it.
    const TRect& r = LayoutOf(i).Rect;
    return 2 * (x - r.Left) >= r.Right - r.Left ? i + 1 : i;
}

void TEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (FWindow && !FWindow->Focused()) FWindow->SetFocus();
    if (button == TMouseButton::Left) {
        if (shift & ssDouble) {
            SetSelEnd(-1);
            int32_t i = HitTest(x, y);
            if (i != -1) {
                FCaretPos = i;
                UpdateCaret();
            }
            FSelStart = FCaretPos;
            SelectWord();
            // The caret stands at the selection's free end, where Shift+arrows go on.
            if (HasSelection()) {
                FCaretPos = FSelEnd;
                UpdateCaret();
            }
        } else {
            FSelecting = true;
            // Shift+click extends the selection from its anchor; a plain
            // click starts a new one at the click point.
            bool had = HasSelection();
            int32_t anchor = had ? FSelStart : FCaretPos;
            bool extend = (shift & ssShift) != 0;
            if (!extend) SetSelEnd(-1);
            int32_t i = CaretPosAt(x, y);
            if (i != -1) {
                FCaretPos = i;
                UpdateCaret();
            }
            if (extend) {
                if (!had) FSelStart = anchor;
                SetSelEnd(FCaretPos);
            } else {
                FSelStart = FCaretPos;
            }
        }
    }
    CaretMoved();
}

void TEditor::MouseMove(TShiftState shift, int x, int y) {
    if (!FWindow || !FWindow->Focused()) return;
    FHoverPos = HitTest(x, y);
    if (FSelecting && (shift & ~ssShift) == ssLeft) {
        // The selection runs from the anchor to the point under the mouse,
        // which becomes the caret.
        int32_t i = CaretPosAt(x, y);
        if (i != -1) {
            FCaretPos = i;
            UpdateCaret();
            SetSelEnd(FCaretPos);
        }
    }
    ShowHover();
}

void TEditor::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Any released button ends a drag.
    FSelecting = false;
    if (button == TMouseButton::Right) RightButtonUp(shift, x, y);
}

bool TEditor::InWordRun(int32_t j, const TChar& e) const {
    const TChar& c = *ElementAt(j);
    if (c.IsHotspot())
        return c.JumpKind == e.JumpKind && c.JumpType == e.JumpType && c.Kind == e.Kind &&
               c.Jump == e.Jump;
    uint8_t code = CodeAt(j);
    return code != chTab && code != ' ' && c.Kind == e.Kind;
}

void TEditor::SelectWord() {
    SetSelEnd(-1);
    FSelStart = 0;
    if (FCaretPos >= FTextLen) return;
    const TChar& e = *ElementAt(FCaretPos);
    int32_t lineStart = LineStartOf(FCaretPos);
    int32_t start = FCaretPos;
    while (start > lineStart && InWordRun(start - 1, e))
        --start;
    FSelStart = start;
    // A word never takes the line's break with it.
    int32_t end = start;
    while (end < FTextLen && !IsBreak(CodeAt(end)) && InWordRun(end, e))
        ++end;
    SetSelEnd(end);
}

} // namespace taldrin
