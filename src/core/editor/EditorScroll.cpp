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
    // The scroll bar scrolls the view only; the caret keeps its element.
    case TScrollCode::PageUp:
        ScrollPageUp();
        break;
    case TScrollCode::PageDown:
        ScrollPageDown();
        break;
    case TScrollCode::ThumbPosition:
        if (pos >= 0 && LineCount() >= pos) FTopLine = std::min(pos, LineCount() - 1);
        break;
    default:
        return;
    }
    if (FTopLine == old) return;
    SetTopLine(FTopLine);
    if (FWindow) FWindow->SetScrollPos(TScrollBar::Vertical, FTopLine);
    ComputeBottomLine();
    Redraw(FTopLine, false);
}

int32_t TEditor::MaxTopLine() {
    int32_t last = LineCount() - 1;
    int64_t total = LineTop(last + 1);
    int32_t ch = FWindow ? ClientHeight() : 0;
    // The first top line from which the rest of the content fits.
    int32_t lo = 0, hi = last;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (total - LineTop(mid) <= ch)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void TEditor::ScrollPageUp() {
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
    Redraw(FTopLine, false);
}

void TEditor::ScrollPageDown() {
    // The last visible line becomes the first, but the view never goes past
    // the point where the content's last line stands at the bottom.
    SetTopLine(std::max(FTopLine, std::min(FBottomLine, MaxTopLine())));
    ComputeBottomLine();
    Redraw(FTopLine, false);
}

int32_t TEditor::PageUp(int32_t pos) {
    ScrollPageUp();
    CaretMoved();
    return StartOfLine(FTopLine);
}

int32_t TEditor::PageDown(int32_t pos) {
    int32_t bottom = FBottomLine;
    SetTopLine(std::max(FTopLine, std::min(bottom, MaxTopLine())));
    ComputeBottomLine();
    CaretMoved();
    return StartOfLine(bottom - 1);
}

} // namespace taldrin
