// Layout metrics: tab stops, line heights and tops, the x of an element,
// and the bottom line of the window.
#include <algorithm>
#include <limits>

#include "editor/Editor.h"
#include "editor/EditorLayout.h"
#include "platform/Canvas.h"
#include "platform/EditorWindow.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// The tab interval of a topic that has none: the project default.
constexpr int32_t DefaultTabStopTwips = 720;

} // namespace

// Limits any 64-bit position to ±MaxCoordinate (2^24 = 16777216), so sums of widths or heights
// never overflow when narrowed back to 32 bits.
int32_t ClampCoordinate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -MaxCoordinate, MaxCoordinate));
}

// Returns the first stop strictly right of x once x has reached the first stop. With FirstStop 8
// and Interval 48: x 8 and x 55 both give 56, while x 56 gives 104. Interval must be at least 1,
// which TabMetrics ensures.
int32_t TTabMetrics::NextTabStop(int32_t x) const {
    if (x < FirstStop) return FirstStop;
    int64_t steps = (static_cast<int64_t>(x) - FirstStop) / Interval + 1;
    return ClampCoordinate(FirstStop + steps * Interval);
}

// X0 is the left indent in pixels. The first stop sits at a fixed 120 twips, whatever the
// interval.
TTabMetrics TEditor::TabMetrics() const {
    TTabMetrics m;
    m.X0 = ClampCoordinate(TwipsToPixels(LeftIndent()));
    m.FirstStop = TwipsToPixels(120);
    // An interval of no pixels would put every stop on the first one.
    int32_t interval = TwipsToPixels(TabStopWidth());
    // The clamp still forces at least one pixel if the default interval converts to zero.
    if (interval < 1) interval = TwipsToPixels(DefaultTabStopTwips);
    m.Interval = std::clamp(interval, 1, MaxCoordinate);
    return m;
}

// --- Canvas helpers --------------------------------------------------------

ICanvas& TEditor::Screen() {
    return FWindow->Screen();
}

ICanvas& TEditor::Picture() {
    return FWindow->PaintBitmap();
}

int32_t TEditor::ClientWidth() const {
    return FWindow ? std::max(FWindow->ClientWidth(), 0) : 0;
}

int32_t TEditor::ClientHeight() const {
    return FWindow ? std::max(FWindow->ClientHeight(), 0) : 0;
}

// Falls back to the session's default font, then to an empty name. The static string keeps the
// returned reference valid for callers that hold it.
const std::string& TEditor::FontNameOf(int32_t index) const {
    static const std::string none;
    const std::vector<std::string>& fonts = FSession.FontList;
    if (index >= 0 && static_cast<size_t>(index) < fonts.size())
        return fonts[static_cast<size_t>(index)];
    int32_t d = FSession.DefaultFontIndex;
    return d >= 0 && static_cast<size_t>(d) < fonts.size() ? fonts[static_cast<size_t>(d)] : none;
}

// The style is the element's own, plus `extra`, minus `without`. SetFont is skipped when the
// canvas already matches, so runs of like elements cause no font switches.
void TEditor::SelectElementFont(ICanvas& canvas, const TChar& element, TFontStyles extra,
                                TFontStyles without) {
    const std::string& name = FontNameOf(element.FontName);
    TFontStyles style = (element.FontStyle | extra) & static_cast<TFontStyles>(~without);
    const TFontSpec& current = canvas.Font();
    if (current.Name == name && current.Size == element.FontSize &&
        current.Color == element.Color && current.Style == style)
        return;
    canvas.SetFont(TFontSpec{name, element.FontSize, style, element.Color});
}

const TBitmap& TEditor::PictureOf(const TChar& element) const {
    const TBitmap* picture = element.Bitmap();
    return picture ? *picture : FSession.MissingBitmap;
}

// --- Heights ---------------------------------------------------------------

int32_t TEditor::LineHeight(int32_t n) {
    // A stored height of 0 means the line is unmeasured, so the default row height is used
    // instead.
    if (uint16_t h = FLineHeights.Stored(n)) return h;
    // At least one pixel, whatever a canvas reports: rows are counted by
    // adding heights until the window is full.
    return std::clamp((FWindow ? Screen().FontHeight() : HeadlessFontHeight) + 4, 1, 65535);
}

// The top is the stored heights of the lines before n plus the default height for each unmeasured
// one. For example, n = 5 with three measured lines summing 60 and a default of 18 gives 60 + 2·18
// = 96.
int64_t TEditor::LineTop(int32_t n) {
    if (n <= 0) return 0;
    int64_t unmeasured = n - FLineHeights.MeasuredCount(n);
    int64_t top = FLineHeights.StoredSum(n);
    if (unmeasured > 0) top += unmeasured * LineHeight(-1); // -1: no line, the default
    return top;
}

// Starts from the default font's height and scans from i through the first break. It keeps the
// largest of bitmap height + 4, button layout height + 4 and font height + 4. The result is
// clamped to 1…65535 so it fits the 16-bit store.
int32_t TEditor::MeasureLineHeight(int32_t i) {
    if (!FWindow) return HeadlessFontHeight + 4;
    ICanvas& canvas = Screen();
    canvas.SetFont(TFontSpec{FSession.DefaultFontName(), FSession.DefaultFontSize(), 0, 0});
    int64_t h = canvas.FontHeight() + 4;
    for (int32_t j = std::max(i, 0); j < FTextLen; ++j) {
        const TChar& element = *ElementAt(j);
        uint8_t code = CodeAt(j);
        int64_t candidate;
        if (code == chBitmap) {
            candidate = PictureOf(element).Height + 4;
        } else if (code == chButton) {
            candidate = LayoutOf(j).Height + 4;
        } else {
            // Only the name and size decide the height.
            const TFontSpec& current = canvas.Font();
            const std::string& name = FontNameOf(element.FontName);
            if (current.Name != name || current.Size != element.FontSize)
                canvas.SetFont(TFontSpec{name, element.FontSize, current.Style, current.Color});
            candidate = canvas.FontHeight() + 4;
        }
        h = std::max(h, candidate);
        if (IsBreak(code)) break;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(h, 1, std::numeric_limits<uint16_t>::max()));
}

// Adds the widths of the elements from `start` up to i, stopping early at a break or the end of
// text, and snaps tabs to the next stop. Without a window it returns X0 alone.
int32_t TEditor::XOfPos(int32_t line, int32_t start, int32_t i) {
    TTabMetrics m = TabMetrics();
    int64_t x = m.X0;
    if (!FWindow) return m.X0;
    ICanvas& canvas = Screen();
    int32_t j = std::max(start, 0);
    for (; j < i; ++j) {
        if (j >= FTextLen || IsBreak(CodeAt(j))) break;
        const TChar& element = *ElementAt(j);
        uint8_t code = CodeAt(j);
        if (code == chBitmap) {
            x += PictureOf(element).Width;
        } else if (code == chButton) {
            const TRect& r = LayoutOf(j).Rect;
            x += r.Right - r.Left;
        } else if (code == chTab) {
            x = m.NextTabStop(ClampCoordinate(x));
        } else {
            SelectElementFont(canvas, element);
            x += canvas.TextWidth(CodeText(code));
        }
    }
    // This is reached only when the loop got to i without meeting a break. The stored row height
    // may grow as a side effect.
    if (j == i && i < FTextLen) {
        // The element about to be placed may make the row taller.
        SelectElementFont(canvas, *ElementAt(i));
        int32_t h = canvas.FontHeight() + 4;
        if (LineHeight(line) < h) SetLineHeight(line, static_cast<uint16_t>(std::min(h, 65535)));
    }
    return ClampCoordinate(x);
}

// Adds row heights until they reach the client height, so the bottom line is the last row that
// shows, even partly. The loop ends because every height is at least 1. A zero-height client
// leaves bottom equal to top.
void TEditor::ComputeBottomLine() {
    FBottomLine = FTopLine;
    int64_t h = LineHeight(FTopLine);
    int64_t client = ClientHeight();
    while (client > h) {
        ++FBottomLine;
        h += LineHeight(FBottomLine);
    }
}

} // namespace taldrin
