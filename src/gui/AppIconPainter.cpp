/*
 * Draws the application icon as vector shapes on a 32-unit grid, so one drawing serves every pixel
 * size, either into a caller's painter or into a new transparent image.
 */
#include "gui/AppIconPainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace taldrin {

void PaintAppIcon(QPainter& p, int size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The design grid is 32 units wide, as in the SVG's viewBox.
    p.scale(size / 32.0, size / 32.0);
    const QColor edge(0x14, 0x32, 0x6e);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(QColor(0x28, 0x5a, 0xb4));
    // At size 64 one unit is two pixels, so the cover spans 44 by 56 pixels.
    p.drawRoundedRect(QRectF(5, 2, 22, 28), 2, 2);
    p.setBrush(QColor(0xf0, 0xf0, 0xe6));
    p.drawRect(QRectF(8, 26, 19, 3));

    QPainterPath question;
    question.moveTo(12.5, 11);
    question.cubicTo(12.5, 8.2, 14.2, 7, 16, 7);
    question.cubicTo(18.2, 7, 19.6, 8.4, 19.6, 10.3);
    question.cubicTo(19.6, 12.2, 18.2, 12.9, 17.1, 13.7);
    question.cubicTo(16.3, 14.3, 16, 15, 16, 16.3);
    question.lineTo(16, 17.2);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 21.2), 1.6, 1.6);
    p.restore();
}

QImage AppIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintAppIcon(p, size);
    // The painter is ended before the image is returned, so no painter is still open on it.
    p.end();
    return image;
}

} // namespace taldrin
