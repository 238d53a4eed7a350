// The scroll bars and page scrolling.
#include <algorithm>

#include "editor/Editor.h"
#include "editor/EditorLayout.h"
#include "platform/EditorWindow.h"

namespace taldrin {

void TEditor::HScroll(TScrollCode code, int pos) {
    int32_t old = FHScroll;
    int32_t page = ClientWidth();
    switch (code) {
    case TScrollCode::LineUp:
        FHScroll -= HScrollLine;
        break;
    case TScrollCode::LineDown:
        FHScroll += HScrollLine;
        break;
    case TScrollCode::PageUp:
        FHScroll -= page;
        break;
    case TScrollCode::PageDown:
        FHScroll += page;
        break;
    default:
        return; // the thumb is ignored
    }
    // Moves to the right have no limit of their own (the thumb stays at the
    // end of its range); moves to the left stop at 0.
    FHScroll = std::clamp(FHScroll, 0, MaxCoordinate);
    if (FHScroll == old || !FWindow) return;
    FWindow->SetScrollPos(TScrollBar::Horizontal, FHScroll);
    FWindow->Invalidate();
}

void TEditor::VScroll(TScrollCode code, int pos) {
    int32_t old = FTopLine;
    switch (code) {
    case TScrollCode::LineUp:
        if (FTopLine > 0) --FTopLine;
        break;
    case TScrollCode::LineDown:
        // Not past the last line: the range is the real number of lines.
        if (FTopLine < FBottomLine && FTopLine < LineCount() - 1) ++FTopLine;
        break;
    case TScrollCode::PageUp:
        FCaretPos = PageUp(FCaretPos);
        UpdateCaret();
        return;
    case TScrollCode::PageDown:
        FCaretPos = PageDown(FCaretPos);
        Redraw(FTopLine, true);
        return;
    case TScrollCode::ThumbPosition:
        if (pos >= 0 && LineCount() >= pos) {
            SetTopLine(pos);
            FCaretPos = StartOfLine(pos);
            ComputeBottomLine();
            Redraw(FTopLine, true);
            UpdateCaret();
        }
        return;
    default:
        return;
    }
    if (FTopLine == old) return;
    SetTopLine(FTopLine);
    if (FWindow) FWindow->SetScrollPos(TScrollBar::Vertical, FTopLine);
    ComputeBottomLine();
    Redraw(FTopLine, false);
}

int32_t TEditor::PageUp(int32_t pos) {
    int32_t target = FTopLine + 1;
    // The largest top line from which the old top line + 1 is the bottom
    // line; where no top line gives exactly that, the largest whose bottom
    // line lies above it, and 0 at the start of the content.
    int32_t top = 0;
    for (int32_t t = target; t >= 0; --t) {
        FTopLine = t;
        ComputeBottomLine();
        if (FBottomLine <= target) {
            top = t;
            break;
        }
    }
    SetTopLine(top);
    ComputeBottomLine();
    CaretMoved();
    Redraw(FTopLine, false);
    return StartOfLine(FTopLine);
}

int32_t TEditor::PageDown(int32_t pos) {
    SetTopLine(FBottomLine);
    CaretMoved();
    return StartOfLine(FBottomLine - 1);
}

} // namespace taldrin
