#pragma once
// A surface the editor engine draws on: its off-screen picture, or the
// screen. Text is cp1252 bytes; coordinates are pixels; colours 0x00BBGGRR.
//
// The application implements it with QPainter on a QImage; tests use a fake
// with fixed, simple metrics so that every position can be checked exactly.
#include <cstdint>
#include <string>
#include <string_view>

#include "project/Bitmap.h"
#include "project/Types.h"

namespace taldrin {

// A font: name, points, style and colour. It is also what the font dialog
// and the text-attribute bar hand to ApplyFont (editor/FontSpec.h), whose
// callers write it as {name, size, style, colour}.
struct TFontSpec {
    std::string Name;
    int Size = 10; // points
    TFontStyles Style = 0;
    TColor Color = 0;
    bool operator==(const TFontSpec&) const = default;
};

enum class TTextAlign {
    Bottom, // single line, left-aligned, on the bottom of the rectangle
    Centre  // single line, centred both ways
};

class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Resizes the picture; the contents are undefined afterwards.
    virtual void Resize(int width, int height) = 0;

    virtual void SetFont(const TFontSpec& font) = 0;
    virtual const TFontSpec& Font() const = 0;
    // The absolute height of the current font in pixels (ascent + descent).
    virtual int FontHeight() = 0;
    // Width and height of `text` in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;

    virtual void FillRect(const TRect& r, TColor color) = 0;
    // Draws `text` in the current font and colour, clipped to `r`.
    virtual void DrawText(const TRect& r, std::string_view text, TTextAlign align) = 0;
    // A one-pixel line from (x1, y1) to (x2, y2), the end point excluded.
    virtual void DrawLine(int x1, int y1, int x2, int y2, TColor color, bool dotted) = 0;
    virtual void InvertRect(const TRect& r) = 0;
    // Draws the whole picture scaled into `r`.
    virtual void DrawBitmap(const TRect& r, const TBitmap& picture) = 0;
    // Copies `src` of `source` to (x, y) of this canvas.
    virtual void CopyFrom(const ICanvas& source, const TRect& src, int x, int y) = 0;
};

} // namespace taldrin
