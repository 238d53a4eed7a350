#include "gui/editor/QtCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "gui/BitmapImage.h"
#include "gui/TextCodec.h"
#include "gui/editor/QtColors.h"
#include "gui/editor/SymbolFont.h"

namespace taldrin {

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// The dot pattern of the system's dotted cosmetic pen: three pixels on,
// three off, starting with a dot at the first point.
constexpr int DotRun = 3;

} // namespace

TQtCanvas::TQtCanvas(int pixelsPerInch)
    : FPixelsPerInch(pixelsPerInch > 0 ? pixelsPerInch : 96), FPalette(QGuiApplication::palette()) {
    SetFont(TFontSpec{.Name = "Courier", .Size = 10});
}

TQtCanvas::~TQtCanvas() {
    EndPainting();
}

int TQtCanvas::PointsToPixels(int points, int pixelsPerInch) {
    // The system's MulDiv rounds halves away from zero.
    const long long product = static_cast<long long>(points) * pixelsPerInch;
    const long long pixels = (product + (product >= 0 ? 36 : -36)) / 72;
    return std::max(1, static_cast<int>(pixels));
}

void TQtCanvas::SetPixelsPerInch(int pixelsPerInch) {
    if (pixelsPerInch <= 0 || pixelsPerInch == FPixelsPerInch) return;
    FPixelsPerInch = pixelsPerInch;
    FMetrics.reset(); // the same font is built again at the new size
    SetFont(TFontSpec(FFont));
}

QPainter& TQtCanvas::Painter() {
    if (!FPainter) {
        FPainter = std::make_unique<QPainter>();
        FPainter->begin(&FImage);
    }
    return *FPainter;
}

void TQtCanvas::EndPainting() {
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

const QImage& TQtCanvas::Image() {
    EndPainting();
    return FImage;
}

void TQtCanvas::Changed(const QRect& r) {
    if (FChanged && !r.isEmpty()) FChanged(r & LogicalRect());
}

QRect TQtCanvas::DeviceRect(const QRect& r) const {
    if (FRatio == 1.0) return r;
    const int left = static_cast<int>(std::floor(r.left() * FRatio));
    const int top = static_cast<int>(std::floor(r.top() * FRatio));
    const int right = static_cast<int>(std::ceil((r.right() + 1) * FRatio));
    const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) * FRatio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TQtCanvas::SetDevicePixelRatio(qreal ratio) {
    if (!(ratio > 0) || ratio == FRatio) return;
    EndPainting();
    FRatio = ratio;
    const int width = FWidth, height = FHeight;
    FWidth = FHeight = 0;
    FImage = QImage();
    Resize(width, height);
}

void TQtCanvas::Blit(const QImage& piece, QPoint to, const QRect& clip) {
    EndPainting();
    const QRect target = QRect(to, piece.size()) & clip & FImage.rect();
    if (target.isEmpty()) return;
    const int fromX = target.left() - to.x(), fromY = target.top() - to.y();
    const size_t bytes = static_cast<size_t>(target.width()) * 4;
    for (int row = 0; row < target.height(); ++row)
        std::memcpy(FImage.scanLine(target.top() + row) + static_cast<size_t>(target.left()) * 4,
                    piece.constScanLine(fromY + row) + static_cast<size_t>(fromX) * 4, bytes);
}

QColor TQtCanvas::ColorOf(TColor color) const {
    return ColorToQColor(color, FPalette);
}

QString TQtCanvas::TextOf(std::string_view text) const {
    return FSymbolFont ? SymbolFontText(text) : FromCp1252(text);
}

void TQtCanvas::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == FWidth && height == FHeight && !FImage.isNull()) return;
    EndPainting();
    const QSize device = DeviceRect(QRect(0, 0, width, height)).size();
    QImage grown(device, QImage::Format_RGB32);
    if (!grown.isNull()) {
        grown.fill(FGrowColor);
        grown.setDevicePixelRatio(FRatio);
    }
    std::swap(FImage, grown);
    // The part both sizes share keeps its picture, device pixel for pixel.
    if (!grown.isNull() && !FImage.isNull()) Blit(grown, QPoint(0, 0), FImage.rect());
    FWidth = width;
    FHeight = height;
}

void TQtCanvas::SetFont(const TFontSpec& font) {
    const bool sameFace =
        font.Name == FFont.Name && font.Size == FFont.Size && font.Style == FFont.Style;
    FFont = font;
    if (sameFace && FMetrics) return; // only the colour changed
    const QString family = FromCp1252(font.Name);
    // Text in the symbol font is drawn as the Unicode characters its codes
    // stand for, in a face that has them: the face standing in for "Symbol"
    // here may keep its glyphs under other codes and draw nothing.
    FQFont = IsSymbolFont(family) ? QFont(QStringLiteral("DejaVu Sans")) : QFont(family);
    FQFont.setPixelSize(PointsToPixels(font.Size, FPixelsPerInch));
    FQFont.setBold(font.Style & fsBold);
    FQFont.setItalic(font.Style & fsItalic);
    FQFont.setUnderline(font.Style & fsUnderline);
    FQFont.setStrikeOut(font.Style & fsStrikeOut);
    // The editor measures and draws one element at a time; without kerning
    // the widths of single characters add up to the width of their run.
    FQFont.setKerning(false);
    FMetrics.emplace(FQFont);
    FSymbolFont = IsSymbolFont(family);
}

int TQtCanvas::FontHeight() {
    return FMetrics->height();
}

int TQtCanvas::TextWidth(std::string_view text) {
    return FMetrics->horizontalAdvance(TextOf(text));
}

int TQtCanvas::TextHeight(std::string_view) {
    // The system measures every text at the full cell height of its font.
    return FMetrics->height();
}

void TQtCanvas::FillRect(const TRect& r, TColor color) {
    const QRect qr = ToQRect(r);
    if (FImage.isNull() || qr.isEmpty()) return;
    Painter().fillRect(qr, ColorOf(color));
    Changed(qr);
}

void TQtCanvas::DrawText(const TRect& r, std::string_view text, TTextAlign align) {
    const QRect qr = ToQRect(r);
    if (FImage.isNull() || qr.isEmpty() || text.empty()) return;
    const QString s = TextOf(text);
    QPainter& p = Painter();
    p.setClipRect(qr);
    p.setFont(FQFont);
    p.setPen(ColorOf(FFont.Color));
    int x = r.Left;
    int baseline = r.Bottom - FMetrics->descent();
    if (align == TTextAlign::Centre) {
        x = r.Left + (r.Right - r.Left - FMetrics->horizontalAdvance(s)) / 2;
        baseline = r.Top + (r.Bottom - r.Top - FMetrics->height()) / 2 + FMetrics->ascent();
    }
    p.drawText(QPoint(x, baseline), s);
    p.setClipping(false);
    Changed(qr);
}

void TQtCanvas::DrawLine(int x1, int y1, int x2, int y2, TColor color, bool dotted) {
    if (FImage.isNull()) return;
    // Bresenham's walk from the first point, stopping before the last one,
    // so that the pixels are exactly the system's whatever the paint engine.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    std::vector<QPoint> points;
    points.reserve(static_cast<size_t>(std::max(dx, -dy)));
    int err = dx + dy, x = x1, y = y1;
    for (int step = 0; x != x2 || y != y2; ++step) {
        if (!dotted || (step / DotRun) % 2 == 0) points.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (points.empty()) return;
    // Each point a logical pixel: as wide as the text's strokes at any ratio.
    QPainter& p = Painter();
    const QColor c = ColorOf(color);
    for (const QPoint& point : points)
        p.fillRect(QRect(point, QSize(1, 1)), c);
    Changed(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                  QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void TQtCanvas::InvertRect(const TRect& r) {
    const QRect qr = ToQRect(r);
    if (FImage.isNull() || qr.isEmpty()) return;
    // White minus the picture: every colour channel inverted, as twice
    // inverting gives the picture back.
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.fillRect(qr, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Changed(qr);
}

void TQtCanvas::DrawBitmap(const TRect& r, const TBitmap& picture) {
    const QRect qr = ToQRect(r);
    if (FImage.isNull() || qr.isEmpty()) return;
    const QImage image = ImageFromBitmap(picture);
    if (image.isNull()) return;
    Painter().drawImage(qr, image);
    Changed(qr);
}

void TQtCanvas::CopyFrom(const ICanvas& source, const TRect& src, int x, int y) {
    auto* from = dynamic_cast<const TQtCanvas*>(&source);
    const QRect sr = ToQRect(src);
    if (!from || FImage.isNull() || from->FImage.isNull() || sr.isEmpty()) return;
    // A copy inside one picture goes through a detached piece, so that the
    // source is read before it is overwritten.
    const QRect deviceSource = from->DeviceRect(sr) & from->FImage.rect();
    const QImage piece = from->FImage.copy(deviceSource);
    const QPoint to = DeviceRect(QRect(QPoint(x, y), QSize(1, 1))).topLeft() +
                      (deviceSource.topLeft() - from->DeviceRect(sr).topLeft());
    Blit(piece, to, FImage.rect());
    Changed(QRect(QPoint(x, y), sr.size()));
}

void TQtCanvas::ScrollBand(const TRect& r, int dy) {
    const QRect band = ToQRect(r) & LogicalRect();
    if (FImage.isNull() || band.isEmpty() || dy == 0) return;
    const QRect deviceBand = DeviceRect(band) & FImage.rect();
    const QImage piece = FImage.copy(deviceBand);
    const int deviceDy = static_cast<int>(std::lround(dy * FRatio));
    Blit(piece, deviceBand.topLeft() + QPoint(0, deviceDy), deviceBand);
    Changed(band);
}

} // namespace taldrin
