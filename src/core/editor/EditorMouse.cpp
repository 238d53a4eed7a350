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

void TEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (FWindow && !FWindow->Focused()) FWindow->SetFocus();
    if (button == TMouseButton::Left) {
        SetSelEnd(-1);
        if (shift & ssDouble) {
            int32_t i = HitTest(x, y);
            if (i != -1) {
                FCaretPos = i;
                UpdateCaret();
            }
            FSelStart = FCaretPos;
            SelectWord();
        } else {
            FSelecting = true;
            int32_t i = HitTest(x, y);
            if (i != -1) {
                FCaretPos = i;
                UpdateCaret();
                if (ElementAt(FCaretPos)) FSelStart = FCaretPos;
            }
        }
    }
    CaretMoved();
}

void TEditor::MouseMove(TShiftState shift, int x, int y) {
    if (!FWindow || !FWindow->Focused()) return;
    FHoverPos = HitTest(x, y);
    if (FSelecting && shift == ssLeft && FHoverPos != -1) {
        FCaretPos = FHoverPos;
        UpdateCaret();
        if (ElementAt(FCaretPos)) SetSelEnd(FCaretPos + 1);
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
    int32_t count = 0;
    for (int32_t j = start; j < FTextLen && InWordRun(j, e); ++j) {
        ++count;
        if (IsBreak(CodeAt(j))) break; // the line's break ends the walk
    }
    SetSelEnd(FSelStart + count);
}

} // namespace taldrin
