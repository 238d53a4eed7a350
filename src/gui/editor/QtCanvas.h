#pragma once
// TQtCanvas: the editor's drawing surface - a QImage painted with QPainter.
// The editor widget keeps two: its off-screen picture and the screen picture
// that its paint event shows.
//
// The engine works in logical pixels. On a high-density screen the picture
// holds device pixels (its device pixel ratio set, its painter scaled), so
// text and lines are drawn at the screen's own resolution, never enlarged.
//
// Fonts are chosen by family name at a pixel size computed from the point
// size and the screen's pixels per inch, as the system does for its screen
// fonts, so that FontHeight (ascent + descent) is the row height the layout
// counts on. Text is cp1252 and is converted through the fixed table; text
// in the "Symbol" font is drawn as the symbols that font holds.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Canvas.h"

class QPainter;

namespace taldrin {

class TQtCanvas : public ICanvas {
  public:
    explicit TQtCanvas(int pixelsPerInch = 96);
    ~TQtCanvas() override;
    TQtCanvas(const TQtCanvas&) = delete;
    TQtCanvas& operator=(const TQtCanvas&) = delete;

    // Called with the rectangle every drawing operation touched; the screen
    // picture uses it to have the widget repaint that part.
    void SetChangeHandler(std::function<void(const QRect&)> handler) {
        FChanged = std::move(handler);
    }
    void SetPixelsPerInch(int pixelsPerInch);
    // Device pixels per logical pixel; a change starts an empty picture of
    // the same logical size.
    void SetDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return FRatio; }
    // The device pixels that cover the logical rectangle `r`.
    QRect DeviceRect(const QRect& r) const;
    int PixelsPerInch() const { return FPixelsPerInch; }
    // The palette system colours are taken from.
    void SetPalette(const QPalette& palette) { FPalette = palette; }
    // The colour of the part a Resize adds (the rest keeps its picture).
    void SetGrowColor(const QColor& color) { FGrowColor = color; }
    // The picture as it stands; ends the drawing in progress.
    const QImage& Image();
    // Moves the part of the picture inside `r` by dy pixels (negative: up),
    // clipped to `r`; the uncovered strip keeps its old pixels.
    void ScrollBand(const TRect& r, int dy);

    // --- ICanvas ------------------------------------------------------------
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    // Keeps the picture where old and new size overlap.
    void Resize(int width, int height) override;
    void SetFont(const TFontSpec& font) override;
    const TFontSpec& Font() const override { return FFont; }
    int FontHeight() override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    void FillRect(const TRect& r, TColor color) override;
    void DrawText(const TRect& r, std::string_view text, TTextAlign align) override;
    void DrawLine(int x1, int y1, int x2, int y2, TColor color, bool dotted) override;
    void InvertRect(const TRect& r) override;
    void DrawBitmap(const TRect& r, const TBitmap& picture) override;
    void CopyFrom(const ICanvas& source, const TRect& src, int x, int y) override;

    // The pixel height of a font of `points` points at `pixelsPerInch`,
    // rounded to the nearest pixel as the system rounds it.
    static int PointsToPixels(int points, int pixelsPerInch);

  private:
    // One painter stays open on the picture between operations, because the
    // editor draws element by element; it is ended before the picture is
    // resized or read.
    QPainter& Painter();
    void EndPainting();
    void Changed(const QRect& r);
    QString TextOf(std::string_view text) const;
    QColor ColorOf(TColor color) const;
    // Copies `piece` (device pixels) with its corner at device point `to`,
    // clipped to the device rectangle `clip`, pixel for pixel.
    void Blit(const QImage& piece, QPoint to, const QRect& clip);
    QRect LogicalRect() const { return QRect(0, 0, FWidth, FHeight); }

    QImage FImage;
    int FWidth = 0;
    int FHeight = 0;
    qreal FRatio = 1.0;
    std::unique_ptr<QPainter> FPainter;
    int FPixelsPerInch;
    TFontSpec FFont;
    QFont FQFont;
    std::optional<QFontMetrics> FMetrics;
    bool FSymbolFont = false;
    QPalette FPalette;
    QColor FGrowColor = Qt::white;
    std::function<void(const QRect&)> FChanged;
};

} // namespace taldrin
