// The caret: scrolling it into view, its size and place, the line:column
// status text, and the focus that owns it.
#include <algorithm>
#include <cstdio>

#include "app/MainView.h"
#include "editor/Editor.h"
#include "editor/EditorLayout.h"
#include "platform/Canvas.h"
#include "platform/EditorWindow.h"

namespace taldrin {

void TEditor::ShowLineColumn() {
    IMainView* view = FServices.View;
    if (!view) return;
    char text[32];
    std::snprintf(text, sizeof text, "%3d:%3d", LineOfPos(FCaretPos) + 1,
                  FCaretPos - LineStartOf(FCaretPos) + 1);
    view->SetStatusText(0, text);
}

void TEditor::UpdateVScrollRange() {
    if (!FWindow) return;
    // The range is the real number of lines, not the scroll bar's default 0..100.
    int32_t max = std::max(LineCount() - 1, 0);
    if (max == FVScrollMax) return;
    FVScrollMax = max;
    FWindow->SetScrollRange(TScrollBar::Vertical, 0, max);
}

int64_t TEditor::CaretContentX(const TTabMetrics& m) {
    int64_t x = m.X0;
    for (int32_t j = LineStartOf(FCaretPos); j < FCaretPos; ++j) {
        if (CodeAt(j) == chTab)
            x = m.NextTabStop(ClampCoordinate(x));
        else
            x += LayoutOf(j).Width;
    }
    return x;
}

void TEditor::SizeCaret() {
    // The height of the element at the caret.
    if (!ElementAt(FCaretPos)) return;
    const int32_t stored = LayoutOf(FCaretPos).Height;
    int32_t h = stored >= 2 ? stored - 1 : 13;
    if (h == FCaretHeight) return;
    FCaretHeight = h;
    if (FCaretCreated) {
        FWindow->DestroyCaret();
        FWindow->CreateCaret(CaretWidth, FCaretHeight);
    }
}

void TEditor::PlaceCaret() {
    if (!FWindow) return;
    FCaretPos = std::clamp(FCaretPos, 0, FTextLen);
    SizeCaret();
    int32_t n = LineOfPos(FCaretPos);
    FCaretX = ClampCoordinate(CaretContentX(TabMetrics()) - FHScroll);
    FCaretY = RowY(n) + LineHeight(n) - FCaretHeight;
    FWindow->SetCaretPos(FCaretX, FCaretY);
}

void TEditor::UpdateCaret() {
    FCaretPos = std::clamp(FCaretPos, 0, FTextLen);
    if (!FWindow) {
        ShowLineColumn();
        return;
    }
    HideCaret();
    int32_t cw = ClientWidth(), ch = ClientHeight();
    int32_t n = LineOfPos(FCaretPos);

    // Vertical: the caret's row into the window.
    int32_t oldTop = FTopLine;
    int64_t rowTop = LineTop(n);
    int64_t rowBottom = rowTop + LineHeight(n);
    if (rowBottom - LineTop(FTopLine) > ch && FTopLine < n) {
        // The first top line from which the row fits (the row itself at most).
        int32_t lo = FTopLine + 1, hi = n;
        while (lo < hi) {
            int32_t mid = lo + (hi - lo) / 2;
            if (rowBottom - LineTop(mid) <= ch)
                hi = mid;
            else
                lo = mid + 1;
        }
        SetTopLine(lo);
    } else if (rowTop < LineTop(FTopLine) && FTopLine >= 1) {
        SetTopLine(n);
    } else {
        SetTopLine(FTopLine);
    }
    ComputeBottomLine();
    TRect client{0, 0, cw, ch};
    if (FTopLine == oldTop + 1) {
        int32_t dy = ClampCoordinate(LineTop(FTopLine) - LineTop(oldTop));
        FWindow->ScrollBand(client, -dy);
        Redraw(n, false);
        ShiftRects(StartOfLine(oldTop), StartOfLine(n), -dy);
    } else if (FTopLine == oldTop - 1) {
        int32_t dy = ClampCoordinate(LineTop(oldTop) - LineTop(FTopLine));
        FWindow->ScrollBand(client, dy);
        RedrawFrom(StartOfLine(n), false);
        ShiftRects(StartOfLine(n + 1), VisibleEnd(), dy);
    } else if (FTopLine != oldTop) {
        Redraw(FTopLine, false);
    }

    SizeCaret();
    int32_t y = RowY(n);
    int32_t lineHeight = LineHeight(n);
    int32_t caretY = y + lineHeight - FCaretHeight;
    UpdateVScrollRange();
    FWindow->SetScrollPos(TScrollBar::Vertical, FTopLine);

    // Horizontal: the stored widths of the row up to the caret.
    int32_t cx = ClampCoordinate(CaretContentX(TabMetrics()));
    int32_t w = 0;
    if (const TChar* e = ElementAt(FCaretPos)) {
        uint8_t code = CodeAt(FCaretPos);
        SelectElementFont(Screen(), *e);
        w = Screen().TextWidth(CodeText(code));
    }
    FVisibleRect = client;
    if (FHScroll > 0) {
        FVisibleRect.Left += FHScroll - w;
        FVisibleRect.Right += FHScroll - w;
    }
    // A caret with no element to its right (at the end of the content, or
    // before a break whose code has no glyph) has an empty rectangle that
    // meets nothing; the window is repainted only when the offset changes.
    int32_t oldHScroll = FHScroll;
    if (!RectsMeet({cx, y, cx + w, y + lineHeight}, FVisibleRect))
        FHScroll = cx > 0 ? std::clamp(cx + w - cw + cw / 4, 0, MaxCoordinate) : 0;
    else if (cx < FHScroll)
        FHScroll = std::max(cx, 0);
    int32_t caretX = cx - FHScroll;
    if (FHScroll != oldHScroll) Redraw(FTopLine, false);
    FCaretX = caretX;
    FCaretY = caretY;
    FWindow->SetCaretPos(caretX, caretY);
    FWindow->SetScrollPos(TScrollBar::Horizontal, FHScroll);
    ShowLineColumn();
    ShowCaret();
}

void TEditor::FocusIn() {
    FHoverPos = -1;
    if (!FWindow) return;
    if (FCaretCreated) FWindow->DestroyCaret();
    FWindow->CreateCaret(CaretWidth, FCaretHeight);
    FCaretCreated = true;
    // The caret comes back where it was last placed.
    FWindow->SetCaretPos(FCaretX, FCaretY);
    FWindow->ShowCaret();
}

void TEditor::FocusOut() {
    FHoverPos = -1;
    if (FWindow && FCaretCreated) FWindow->DestroyCaret();
    FCaretCreated = false;
}

} // namespace taldrin
