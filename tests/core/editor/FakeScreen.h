/*
 * Fakes for the editor's platform interfaces that record what the editor asks of them instead of
 * doing it. TFakeWindow owns two TFakeCanvas objects, one handed out as the paint bitmap and one
 * as the screen. Each canvas appends a TCanvasOp per drawing call while Record is on, so a test
 * can compare the exact sequence or filter it by kind. The window keeps caret, scroll bar, cursor,
 * focus, popup and visibility state in public fields. The clipboard, picture loader and content
 * dialogs fakes likewise keep plain public state that tests preset or inspect.
 */
#pragma once
// A fake canvas and editor window with fixed, simple metrics, so that every
// pixel position of the editor engine can be checked exactly, and fakes of
// the clipboard, the picture loader and the content dialogs.
//
// Metrics: a character is Size * 8 / 10 pixels wide (8 at 10 points, 6 at
// 8 points), a font is Size + 3 pixels high (13 at 10 points, so a line of
// the default font is 17 pixels high), whatever the font's name or style.
//
// Used by the editor tests, the editor benchmark and the editor fuzz target;
// it includes no test framework.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/ContentDialogs.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/EditorWindow.h"
#include "platform/PictureLoader.h"

namespace taldrin::test {

// One recorded canvas call. Only the fields of its kind are filled and the rest keep their
// defaults, so the defaulted == compares whole records and an expected op built with a factory
// below matches exactly.
struct TCanvasOp {
    enum TKind { Fill, Text, Line, Invert, Bitmap, Copy } Kind = Fill;
    TRect Rect;
    std::string Str; // Text: what was drawn
    TFontSpec Font;  // Text: the font it was drawn in
    TTextAlign Align = TTextAlign::Bottom;
    TColor Color = 0; // Fill and Line
    bool Dotted = false;
    // Copy reuses X1 and Y1 for the target point; X2 and Y2 stay 0 for it.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // Line; Copy: X1, Y1 = target
    bool operator==(const TCanvasOp&) const = default;

    // Base of the factories: the kind and rectangle set, every other field at its default.
    static TCanvasOp Of(TKind kind, TRect r = {}) {
        TCanvasOp op;
        op.Kind = kind;
        op.Rect = r;
        return op;
    }
    static TCanvasOp FillOp(TRect r, TColor color) {
        TCanvasOp op = Of(Fill, r);
        op.Color = color;
        return op;
    }
    static TCanvasOp TextOp(TRect r, std::string text, TFontSpec font,
                            TTextAlign align = TTextAlign::Bottom) {
        TCanvasOp op = Of(Text, r);
        op.Str = std::move(text);
        op.Font = std::move(font);
        op.Align = align;
        return op;
    }
    static TCanvasOp LineOp(int x1, int y1, int x2, int y2, TColor color, bool dotted) {
        TCanvasOp op = Of(Line);
        op.Color = color;
        op.Dotted = dotted;
        op.X1 = x1;
        op.Y1 = y1;
        op.X2 = x2;
        op.Y2 = y2;
        return op;
    }
    static TCanvasOp InvertOp(TRect r) { return Of(Invert, r); }
    static TCanvasOp BitmapOp(TRect r) { return Of(Bitmap, r); }
    static TCanvasOp CopyOp(TRect src, int x, int y) {
        TCanvasOp op = Of(Copy, src);
        op.X1 = x;
        op.Y1 = y;
        return op;
    }
};

// Canvas whose metrics depend only on the current font's Size.
class TFakeCanvas : public ICanvas {
  public:
    // Off: only the metrics work (benchmarks and fuzzing).
    bool Record = true;
    std::vector<TCanvasOp> Ops;
    int W = 0, H = 0;
    // The font until SetFont is called; only its Size feeds the metrics.
    TFontSpec Current{"Courier", 10, 0, 0};

    // Integer division rounds down: size 12 gives 96 / 10 = 9 pixels, size 9 gives 7.
    static int CharWidth(int size) { return size * 8 / 10; }

    int Width() const override { return W; }
    int Height() const override { return H; }
    void Resize(int width, int height) override {
        W = width;
        H = height;
    }
    void SetFont(const TFontSpec& font) override { Current = font; }
    const TFontSpec& Font() const override { return Current; }
    int FontHeight() override { return Current.Size + 3; }
    // Counts bytes, not glyphs: "Hello" at 10 points is 5 * 8 = 40 pixels.
    int TextWidth(std::string_view text) override {
        return static_cast<int>(text.size()) * CharWidth(Current.Size);
    }
    // Same as FontHeight whatever the text, so a multi-line string is still one line high.
    int TextHeight(std::string_view) override { return Current.Size + 3; }

    void FillRect(const TRect& r, TColor color) override {
        if (Record) Ops.push_back(TCanvasOp::FillOp(r, color));
    }
    // Stores the font current at the call, so a test can tell which font each run was drawn in.
    void DrawText(const TRect& r, std::string_view text, TTextAlign align) override {
        if (Record) Ops.push_back(TCanvasOp::TextOp(r, std::string(text), Current, align));
    }
    void DrawLine(int x1, int y1, int x2, int y2, TColor color, bool dotted) override {
        if (Record) Ops.push_back(TCanvasOp::LineOp(x1, y1, x2, y2, color, dotted));
    }
    void InvertRect(const TRect& r) override {
        if (Record) Ops.push_back(TCanvasOp::InvertOp(r));
    }
    void DrawBitmap(const TRect& r, const TBitmap&) override {
        if (Record) Ops.push_back(TCanvasOp::BitmapOp(r));
    }
    void CopyFrom(const ICanvas&, const TRect& src, int x, int y) override {
        if (Record) Ops.push_back(TCanvasOp::CopyOp(src, x, y));
    }

    // Keeps the recorded order, so the first Copy of a paint is element 0.
    std::vector<TCanvasOp> OpsOf(TCanvasOp::TKind kind) const {
        std::vector<TCanvasOp> r;
        for (const TCanvasOp& op : Ops)
            if (op.Kind == kind) r.push_back(op);
        return r;
    }
    std::vector<TRect> RectsOf(TCanvasOp::TKind kind) const {
        std::vector<TRect> r;
        for (const TCanvasOp& op : Ops)
            if (op.Kind == kind) r.push_back(op.Rect);
        return r;
    }
    // The texts drawn, in order.
    std::string DrawnText() const {
        std::string s;
        for (const TCanvasOp& op : Ops)
            if (op.Kind == TCanvasOp::Text) s += op.Str;
        return s;
    }
};

class TFakeWindow : public IEditorWindow {
  public:
    // The frame around the client area: Height() = client height + Frame.
    static constexpr int Frame = 4;
    // Default client area 400 by 170 at 96 pixels per inch; a full repaint copies exactly this
    // rectangle to the screen.
    int CW = 400, CH = 170, Ppi = 96;
    // Bitmap answers PaintBitmap and ScreenCanvas answers Screen; each records its own ops.
    TFakeCanvas Bitmap, ScreenCanvas;
    struct TScroll {
        TRect Band;
        int Dy;
        bool operator==(const TScroll&) const = default;
    };
    // One entry per ScrollBand call, in order; the canvases do not see scrolls.
    std::vector<TScroll> Scrolls;
    int Invalidations = 0;
    bool CaretExists = false;
    int CaretW = 0, CaretH = 0, CaretX = 0, CaretY = 0;
    // Like the system caret: created hidden; each hide needs its show, and
    // a show of a visible caret does nothing.
    int CaretHides = 0;
    // Counts SetCaretPos calls, so a test can tell whether the caret was placed again.
    int CaretPlacements = 0;
    std::map<TScrollBar, std::pair<int, int>> Ranges;
    std::map<TScrollBar, int> Positions;
    TCursorKind Cursor = TCursorKind::IBeam;
    bool HasFocus = true;
    bool IsShowing = true;
    // The point of each PopupMenu call; empty means no context menu was asked for.
    std::vector<std::pair<int, int>> Popups;
    // Empty until SetVisible is first called.
    std::optional<bool> ShownState;

    // The flag goes to both canvases, so with false only the metrics and state fields work.
    explicit TFakeWindow(bool record = true) {
        Bitmap.Record = record;
        ScreenCanvas.Record = record;
    }
    // Clears the drawing and scroll records only; invalidations, caret and scroll bar state stay.
    void ClearOps() {
        Bitmap.Ops.clear();
        ScreenCanvas.Ops.clear();
        Scrolls.clear();
    }

    int ClientWidth() const override { return CW; }
    int ClientHeight() const override { return CH; }
    int PixelsPerInch() const override { return Ppi; }
    ICanvas& PaintBitmap() override { return Bitmap; }
    ICanvas& Screen() override { return ScreenCanvas; }
    void ScrollBand(const TRect& r, int dy) override { Scrolls.push_back({r, dy}); }
    void Invalidate() override { ++Invalidations; }
    // A new caret starts with one hide outstanding, so it stays hidden until one ShowCaret.
    void CreateCaret(int width, int height) override {
        CaretExists = true;
        CaretW = width;
        CaretH = height;
        CaretHides = 1;
    }
    // The hide count goes to zero with the caret, so a later CreateCaret starts from one again.
    void DestroyCaret() override {
        CaretExists = false;
        CaretHides = 0;
    }
    // Stops at zero, so showing a visible caret changes nothing and no hides are banked.
    void ShowCaret() override {
        if (CaretHides > 0) --CaretHides;
    }
    void HideCaret() override { ++CaretHides; }
    bool CaretVisible() const { return CaretExists && CaretHides == 0; }
    void SetCaretPos(int x, int y) override {
        CaretX = x;
        CaretY = y;
        ++CaretPlacements;
    }
    void SetScrollRange(TScrollBar bar, int min, int max) override { Ranges[bar] = {min, max}; }
    void SetScrollPos(TScrollBar bar, int pos) override { Positions[bar] = pos; }
    void SetCursor(TCursorKind cursor) override { Cursor = cursor; }
    bool Focused() const override { return HasFocus; }
    void SetFocus() override { HasFocus = true; }
    bool Showing() const override { return IsShowing; }
    // SetHeight(100) sets CH to 96, and Height() then gives 100 again.
    int Height() const override { return CH + Frame; }
    void SetHeight(int height) override { CH = height - Frame; }
    void PopupMenu(int x, int y) override { Popups.emplace_back(x, y); }
    void SetVisible(bool visible) override { ShownState = visible; }
};

// SetText and SetPrivateData each drop the other formats, as a new clipboard content replaces the
// old; only SetContent fills all three.
class TFakeClipboard : public IClipboard {
  public:
    std::optional<std::string> TextData, Private, RtfData;
    bool HasText() const override { return TextData.has_value(); }
    bool HasPrivate() const override { return Private.has_value(); }
    std::optional<std::string> Text() const override { return TextData; }
    std::optional<std::string> PrivateData() const override { return Private; }
    void SetPrivateData(const std::string& bytes) override {
        TextData.reset();
        RtfData.reset();
        Private = bytes;
    }
    void SetText(const std::string& text) override {
        Private.reset();
        RtfData.reset();
        TextData = text;
    }
    void SetContent(const std::string& bytes, const std::string& text,
                    const std::string& rtf) override {
        Private = bytes;
        TextData = text;
        RtfData = rtf;
    }
    bool HasRtf() const override { return RtfData.has_value(); }
    std::optional<std::string> Rtf() const override { return RtfData; }
};

// Pictures by file name; any other name fails to load.
class TFakePictureLoader : public IPictureLoader {
  public:
    // Looked up by the exact path string, so "a.bmp" and "./a.bmp" are different files.
    std::map<std::string, TBitmap> Files;
    std::optional<TBitmap> LoadPicture(const std::string& path) override {
        auto it = Files.find(path);
        if (it == Files.end()) return std::nullopt;
        return it->second;
    }
};

// Records each request instead of showing a dialog; Element is null when no hotspot is given.
class TFakeContentDialogs : public IContentDialogs {
  public:
    struct TCall {
        THelpEditor* Editor;
        TChar* Element;
    };
    std::vector<TCall> JumpProperties;
    void EditJumpProperties(THelpEditor& editor, TChar* element) override {
        JumpProperties.push_back({&editor, element});
    }
};

// A picture of the given size.
inline TBitmap Picture(int width, int height) {
    TBitmap b;
    b.Width = width;
    b.Height = height;
    b.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    return b;
}

} // namespace taldrin::test
