// Painting: Redraw, RedrawFrom and the painting of rows and elements into
// the off-screen picture, which reaches the screen in one copy per repaint.
#include <algorithm>

#include "editor/ColorGrid.h"
#include "editor/Editor.h"
#include "editor/EditorLayout.h"
#include "platform/Canvas.h"
#include "platform/EditorWindow.h"
#include "project/Session.h"

namespace taldrin {

namespace {

constexpr TColor ButtonFace = RGB(192, 192, 192);
constexpr TColor White = RGB(255, 255, 255);
constexpr TColor PopupLine = RGB(0, 128, 0);
constexpr uint8_t Pilcrow = 0xB6;
constexpr uint8_t ReturnArrow = 0xBF; // in the "Symbol" font

} // namespace

// --- The window ------------------------------------------------------------

void TEditor::SetWindow(IEditorWindow* window) {
    if (window == FWindow) return;
    if (FWindow && FCaretCreated) FWindow->DestroyCaret();
    FWindow = window;
    FCaretCreated = false;
    FVScrollMax = -1;
    if (!FWindow) return;
    // The editor canvas starts with Courier 10; measuring changes it.
    Screen().SetFont(TFontSpec{"Courier", 10, 0, clBlack});
    FWindow->SetScrollRange(TScrollBar::Horizontal, 0, HScrollRange);
    FWindow->SetScrollPos(TScrollBar::Horizontal, FHScroll);
    UpdateVScrollRange();
    FWindow->SetScrollPos(TScrollBar::Vertical, FTopLine);
    FitPicture();
    ComputeBottomLine();
}

void TEditor::HideCaret() {
    if (FWindow && FCaretCreated) FWindow->HideCaret();
}

void TEditor::ShowCaret() {
    if (FWindow && FCaretCreated) FWindow->ShowCaret();
}

void TEditor::Invalidate() {
    if (FWindow) FWindow->Invalidate();
}

void TEditor::Paint() {
    if (FWindow && FWindow->Showing()) Redraw(FTopLine, false);
}

void TEditor::Repaint() {
    if (FWindow && FWindow->Showing()) Redraw(FTopLine, false);
}

void TEditor::FitPicture() {
    ICanvas& picture = Picture();
    if (picture.Width() != ClientWidth() || picture.Height() != ClientHeight())
        picture.Resize(ClientWidth(), ClientHeight());
}

void TEditor::Resized() {
    if (!FWindow) return;
    FitPicture();
    ComputeBottomLine();
}

void TEditor::LayOut() {
    if (!FWindow) return;
    SetTopLine(FTopLine);
    ComputeBottomLine();
    UpdateCaret();
}

void TEditor::ClearClientArea() {
    if (FWindow) Screen().FillRect({0, 0, ClientWidth(), ClientHeight()}, Color);
}

void TEditor::SetTopLine(int32_t line) {
    FTopLine = std::max(line, 0);
    FTopLineStart = StartOfLine(FTopLine);
}

int32_t TEditor::RowY(int32_t n) {
    return ClampCoordinate(LineTop(n) - LineTop(FTopLine));
}

int32_t TEditor::VisibleEnd() const {
    int32_t end = LineEndOf(StartOfLine(FBottomLine));
    return std::min(end + 1, FTextLen);
}

void TEditor::ShiftRects(int32_t from, int32_t to, int32_t dy) {
    for (int32_t i = std::max(from, 0); i < std::min(to, FTextLen); ++i) {
        TRect& r = LayoutOf(i).Rect;
        r.Top += dy;
        r.Bottom += dy;
    }
}

// --- Painting elements -----------------------------------------------------

int32_t TEditor::PaintElement(int32_t i, int32_t x, int32_t y, int32_t line, const TTabMetrics& m) {
    ICanvas& picture = Picture();
    const TChar& e = *ElementAt(i);
    TCharLayout& l = LayoutOf(i);
    uint8_t code = CodeAt(i);
    int32_t sx = x - FHScroll; // where it lands in the window
    auto storeHeight = [&](int64_t h) {
        if (LineHeight(line) < h)
            SetLineHeight(line, static_cast<uint16_t>(std::min<int64_t>(h, 65535)));
    };
    if (e.Kind == ckBitmap) {
        const TBitmap& bitmap = PictureOf(e);
        storeHeight(static_cast<int64_t>(bitmap.Height) + 4);
        l.Rect = {sx, y + 2, ClampCoordinate(int64_t{sx} + bitmap.Width),
                  ClampCoordinate(int64_t{y} + 2 + bitmap.Height)};
        l.Height = bitmap.Height;
        l.Width = l.Rect.Right - l.Rect.Left;
        picture.DrawBitmap(l.Rect, bitmap);
        FPenX = l.Rect.Right;
    } else if (e.Kind == ckButton) {
        std::string caption = e.HelpName().empty() ? std::string(" ") : e.HelpName();
        picture.SetFont(TFontSpec{"Arial", 8, 0, clBlack});
        int32_t h = picture.TextHeight(caption) + 4;
        int32_t w = picture.TextWidth(caption) + 14;
        storeHeight(int64_t{h} + 4);
        l.Rect = {sx, y + 2, sx + w, y + 2 + h};
        // Kept like a bitmap's, so that measuring the row gives the height it is painted at.
        l.Height = h;
        l.Width = w;
        picture.FillRect(l.Rect, ButtonFace);
        picture.DrawText(l.Rect, caption, TTextAlign::Centre);
        const TRect& r = l.Rect;
        picture.DrawLine(r.Left, r.Bottom, r.Left, r.Top, White, false);
        picture.DrawLine(r.Left, r.Top, r.Right - 1, r.Top, White, false);
        picture.DrawLine(r.Right - 1, r.Top, r.Right - 1, r.Bottom, clBlack, false);
        picture.DrawLine(r.Right - 1, r.Bottom, r.Left, r.Bottom, clBlack, false);
        FPenX = r.Right;
        FPenY = r.Top;
    } else {
        // A hotspot is marked by one line of its own across its whole run -
        // solid for a jump, dotted green for a popup - and never by the
        // font's underline as well, which is drawn glyph by glyph.
        bool hotspot = e.IsHotspot() && e.JumpKind != jkNone;
        SelectElementFont(picture, e, 0, hotspot ? fsUnderline : 0);
        storeHeight(int64_t{picture.FontHeight()} + 4);
        int32_t H = LineHeight(line);
        int32_t width = picture.TextWidth(CodeText(code));
        l.Height = picture.TextHeight(CodeText(code));
        bool showReturns = FSession.Prefs.ShowReturns;
        if (IsBreak(code) && showReturns) {
            // A shown break is as wide as its mark: the break code itself
            // may have no glyph at all.
            picture.SetFont(code == chParagraph ? TFontSpec{"Arial", 10, 0, clBlack}
                                                : TFontSpec{"Symbol", 10, 0, clBlack});
            width = picture.TextWidth(CodeText(code == chParagraph ? Pilcrow : ReturnArrow));
        }
        l.Rect = {sx, y, sx + width, y + H};
        picture.FillRect(l.Rect, Color);
        if (IsBreak(code)) {
            if (showReturns)
                picture.DrawText(l.Rect, CodeText(code == chParagraph ? Pilcrow : ReturnArrow),
                                 TTextAlign::Bottom);
        } else if (code == chTab) {
            // Tab stops are counted in the content, so that they stay where
            // they are when the window scrolls sideways.
            l.Rect.Right = m.NextTabStop(x) - FHScroll;
        } else {
            picture.DrawText(l.Rect, CodeText(code), TTextAlign::Bottom);
        }
        l.Width = l.Rect.Right - l.Rect.Left;
        if (hotspot && e.JumpKind == jkJumpHotspot)
            picture.DrawLine(l.Rect.Left, l.Rect.Bottom - 2, l.Rect.Right, l.Rect.Bottom - 2,
                             PopupLine, true);
        else if (hotspot)
            picture.DrawLine(l.Rect.Left, l.Rect.Bottom - 2, l.Rect.Right, l.Rect.Bottom - 2,
                             e.Color, false);
        FPenX = l.Rect.Right;
        FPenY = l.Rect.Top;
    }
    if (HasSelection() && i >= SelLow() && i < SelHigh() && !IsBreak(code))
        picture.InvertRect(l.Rect);
    return ClampCoordinate(int64_t{x} + (l.Rect.Right - sx));
}

void TEditor::PlaceTypedElement(int32_t i) {
    if (!FWindow) return;
    uint8_t code = ElementAt(i)->Ch;
    int32_t w = Screen().TextWidth(CodeText(code));
    if (IsBreak(code) && FSession.Prefs.ShowReturns) {
        // A shown break is as wide as its mark, as painting makes it.
        Screen().SetFont(code == chParagraph ? TFontSpec{"Arial", 10, 0, clBlack}
                                             : TFontSpec{"Symbol", 10, 0, clBlack});
        w = Screen().TextWidth(CodeText(code == chParagraph ? Pilcrow : ReturnArrow));
    }
    TCharLayout& layout = LayoutOf(i);
    layout.Rect = {FPenX, FPenY, FPenX + w, FPenY};
    layout.Width = w;
}

// An element right of the window is not painted; its rectangle becomes an
// empty one at the window's right edge, so that no rectangle from an
// earlier picture is hit or inverted.
static void MarkUnpainted(TCharLayout& layout, int32_t right, int32_t y, int32_t h) {
    layout.Rect = {right, y, right, y + h};
}

void TEditor::PaintLines(int32_t line, int32_t y, const TTabMetrics& m) {
    int32_t cw = ClientWidth(), ch = ClientHeight();
    int32_t i = StartOfLine(line);
    SetLineHeight(line, static_cast<uint16_t>(MeasureLineHeight(i)));
    int32_t x = m.X0;
    for (; i < FTextLen; ++i) {
        if (x - FHScroll < cw)
            x = PaintElement(i, x, y, line, m);
        else
            MarkUnpainted(LayoutOf(i), cw, y, LineHeight(line));
        if (!IsBreak(CodeAt(i))) continue;
        x = m.X0;
        y = ClampCoordinate(int64_t{y} + LineHeight(line));
        ++line;
        if (y > ch) break;
        SetLineHeight(line, static_cast<uint16_t>(MeasureLineHeight(i + 1)));
    }
}

// --- Redraw and RedrawFrom --------------------------------------------------

void TEditor::Redraw(int32_t line, bool moveCaret) {
    if (!FWindow) {
        if (moveCaret) UpdateCaret();
        return;
    }
    HideCaret();
    if (line == -1) line = LineOfPos(FCaretPos);
    FitToContent();
    FitPicture();
    // Rows above the window are not seen: painting starts at the top line.
    line = std::max(line, FTopLine);
    int32_t y0 = RowY(line);
    int32_t cw = ClientWidth(), ch = ClientHeight();
    Picture().FillRect({0, 0, cw, ch}, Color);
    if (FTextLen > 0 && StartOfLine(line) < FTextLen) PaintLines(line, y0, TabMetrics());
    TRect band{0, std::max(y0, 0), cw, ch};
    if (band.Top < band.Bottom) Screen().CopyFrom(Picture(), band, 0, band.Top);
    UpdateVScrollRange();
    // The caret goes where its element was painted, also when the view
    // scrolled or the row changed under it.
    if (moveCaret)
        UpdateCaret();
    else
        PlaceCaret();
    ShowCaret();
}

void TEditor::RedrawFrom(int32_t i, bool /*moveCaret: callers place the caret*/) {
    if (!FWindow) return;
    HideCaret();
    FitPicture();
    TTabMetrics m = TabMetrics();
    i = std::clamp(i, 0, FTextLen);
    int32_t start = LineStartOf(i), end = LineEndOf(i), n = LineOfPos(i);
    int32_t oldHeight = LineHeight(n);
    int32_t x = XOfPos(n, start, i);
    int32_t newHeight = MeasureLineHeight(start);
    int32_t y = RowY(n);
    int32_t cw = ClientWidth(), ch = ClientHeight();
    int32_t dy = newHeight - oldHeight;
    bool seen = n >= FTopLine && y < ch;
    if (dy != 0) {
        // The rows below move instead of being repainted.
        TRect below{0, y + oldHeight, cw, ch};
        if (seen && below.Top < below.Bottom) FWindow->ScrollBand(below, dy);
        if (seen) ShiftRects(end + 1, VisibleEnd(), dy);
        SetLineHeight(n, static_cast<uint16_t>(newHeight));
        ComputeBottomLine();
        // The row itself changed height: all of it is painted again.
        i = start;
        x = m.X0;
    }
    ICanvas& picture = Picture();
    int32_t left = x - FHScroll;
    if (i == start) left = std::min(left, 0);
    picture.FillRect({left, y, cw, y + LineHeight(n)}, Color);
    int32_t j = i;
    bool atEdge = false;
    for (; j < FTextLen; ++j) {
        if (x - FHScroll >= cw) {
            atEdge = true;
            break;
        }
        x = PaintElement(j, x, y, n, m);
        if (IsBreak(CodeAt(j))) break;
    }
    if (atEdge)
        for (; j < FTextLen && j <= end; ++j)
            MarkUnpainted(LayoutOf(j), cw, y, LineHeight(n));
    TRect row{std::max(left, 0), std::max(y, 0), cw, std::min(y + LineHeight(n), ch)};
    if (row.Left < row.Right && row.Top < row.Bottom)
        Screen().CopyFrom(picture, row, row.Left, row.Top);
    // A row that shrank pulled the rows below up: the strip it uncovered at
    // the bottom of the window is painted afresh.
    if (seen && dy < 0) RepaintBottom(ch + dy, m);
    ShowCaret();
}

void TEditor::RepaintBottom(int32_t from, const TTabMetrics& m) {
    int32_t cw = ClientWidth(), ch = ClientHeight();
    from = std::max(from, 0);
    if (from >= ch) return;
    // The first row that reaches below `from`.
    int32_t line = FTopLine;
    int64_t y = 0;
    while (y + LineHeight(line) <= from) {
        y += LineHeight(line);
        ++line;
    }
    Picture().FillRect({0, static_cast<int32_t>(y), cw, ch}, Color);
    if (StartOfLine(line) < FTextLen) PaintLines(line, static_cast<int32_t>(y), m);
    Screen().CopyFrom(Picture(), {0, from, cw, ch}, 0, from);
}

// --- Selection highlighting ------------------------------------------------

void TEditor::InvertRange(int32_t lo, int32_t hi) {
    if (!FWindow) return;
    // Only the rows in the window carry rectangles of the current picture.
    lo = std::max(lo, StartOfLine(FTopLine));
    hi = std::min(hi, VisibleEnd());
    ICanvas& screen = Screen();
    for (int32_t i = lo; i < hi; ++i) {
        if (IsBreak(CodeAt(i))) continue;
        const TRect& r = LayoutOf(i).Rect;
        if (r.Left < r.Right && r.Top < r.Bottom) screen.InvertRect(r);
    }
}

} // namespace taldrin
