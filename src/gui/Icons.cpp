/*
 * Builds the icons for each TIconKind. Some come from the current application style. The rest are
 * painted by Draw, which runs a lambda with an antialiased painter on a transparent 32-pixel
 * pixmap. The lambdas combine small helpers (a page with a folded corner, text lines, a round
 * badge) in painting order, so later shapes cover earlier ones. The App icon comes from
 * AppIconImage, and RunHelp reuses it.
 */
#include "gui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>

#include "gui/AppIconPainter.h"

namespace taldrin {

namespace {

constexpr int IconSize = 32; // drawn large, scaled down by the tool bar

QIcon Draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(IconSize, IconSize);
    // A new pixmap's contents are undefined, so it is cleared first; without this, stray pixels
    // would show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Painting on the pixmap is finished before the pixmap is turned into an icon.
    p.end();
    return QIcon(pixmap);
}

// A sheet of paper with a folded corner, filling most of the icon.
void Page(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(20, 2);
    sheet.lineTo(26, 8);
    sheet.lineTo(26, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(252, 252, 252));
    p.drawPath(sheet);
    p.setBrush(QColor(215, 215, 215));
    // The folded corner is a grey triangle drawn over the cut-off corner from (20,2) to (26,8).
    p.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(20, 8), QPointF(26, 8)}));
}

void TextLines(QPainter& p, int count) {
    p.setPen(QPen(QColor(70, 110, 170), 2));
    for (int i = 0; i < count; ++i)
        p.drawLine(10, 13 + i * 4, i % 2 ? 19 : 22, 13 + i * 4);
}

void Badge(QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(15, 15, 16, 16));
    // Leaves a thick white round-capped pen set, so the caller's next lines draw the symbol on the
    // badge.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
}

QIcon Standard(QStyle::StandardPixmap pixmap) {
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

QIcon TaldrinIcon(TIconKind kind) {
    switch (kind) {
    case TIconKind::App:
        return QIcon(QPixmap::fromImage(AppIconImage(IconSize)));
    case TIconKind::NewProject:
        return Standard(QStyle::SP_FileIcon);
    case TIconKind::OpenProject:
        return Standard(QStyle::SP_DialogOpenButton);
    case TIconKind::SaveProject:
        return Standard(QStyle::SP_DialogSaveButton);
    case TIconKind::TopicProperties:
        return Draw([](QPainter& p) {
            Page(p);
            TextLines(p, 4);
        });
    case TIconKind::DeleteTopic:
        return Draw([](QPainter& p) {
            Page(p);
            TextLines(p, 2);
            Badge(p, QColor(200, 40, 40));
            // The cross is centred at (23,23), the badge's centre (15 + 8, 15 + 8); the plus of
            // NewTopic uses the same centre.
            p.drawLine(QPointF(19, 19), QPointF(27, 27));
            p.drawLine(QPointF(27, 19), QPointF(19, 27));
        });
    case TIconKind::FindTopic:
        return Draw([](QPainter& p) {
            p.setPen(QPen(QColor(60, 60, 60), 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 19), QPointF(28, 28));
            p.setPen(QPen(QColor(60, 60, 60), 2.5));
            p.setBrush(QColor(200, 225, 250));
            // The lens is drawn after the handle, so it covers the handle's inner end at (19,19).
            p.drawEllipse(QRectF(4, 4, 17, 17));
        });
    case TIconKind::NextTopic:
        return Standard(QStyle::SP_ArrowRight);
    case TIconKind::PreviousTopic:
        return Standard(QStyle::SP_ArrowLeft);
    case TIconKind::NewTopic:
        return Draw([](QPainter& p) {
            Page(p);
            TextLines(p, 2);
            Badge(p, QColor(40, 150, 60));
            p.drawLine(QPointF(23, 18), QPointF(23, 28));
            p.drawLine(QPointF(18, 23), QPointF(28, 23));
        });
    case TIconKind::Compile:
        return Draw([](QPainter& p) {
            p.setPen(QPen(QColor(150, 100, 0), 1.5));
            p.setBrush(QColor(250, 200, 40));
            p.drawPolygon(
                QPolygonF({QPointF(18, 2), QPointF(7, 18), QPointF(15, 18), QPointF(12, 30),
                           QPointF(25, 12), QPointF(17, 12), QPointF(21, 2)}));
        });
    case TIconKind::RunHelp:
        return TaldrinIcon(TIconKind::App);
    case TIconKind::BackTopic:
        return Standard(QStyle::SP_ArrowBack);
    }
    // Reached only for a value outside the listed kinds, since each enumerator has a case; it
    // gives an empty icon.
    return QIcon();
}

} // namespace taldrin
