/*
 * Shows the standard colours as a row of square cells and turns a left click into a new foreground
 * index, marked on its cell. Only a click emits Change; both the setter and the click keep the
 * index within the cells.
 */
#include "gui/ColorGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/ColorGrid.h"

namespace taldrin {

namespace {

constexpr int CellSize = 20;
constexpr int CellCount = static_cast<int>(ColorGridColors.size());

// TColor holds red in the low byte, then green, then blue (0x00BBGGRR), so the bytes are unpacked
// in that order.
QColor QtColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ColorGrid1"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void TColorGrid::SetForegroundIndex(int32_t index) {
    if (index < 0 || index >= CellCount || index == FForegroundIndex) return;
    FForegroundIndex = index;
    update();
}

QSize TColorGrid::sizeHint() const {
    // One pixel more each way keeps the right and bottom border lines drawn by drawRect inside the
    // widget.
    return QSize(CellCount * CellSize + 1, CellSize + 1);
}

QRect TColorGrid::CellRect(int index) const {
    return QRect(index * CellSize, 0, CellSize, CellSize);
}

void TColorGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < CellCount; ++i) {
        QRect cell = CellRect(i);
        p.fillRect(cell, QtColor(ColorGridColors[static_cast<size_t>(i)]));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(cell);
    }
    // The foreground mark in a colour that stands out on the cell.
    QRect chosen = CellRect(FForegroundIndex).adjusted(1, 1, 0, 0);
    QColor cell = QtColor(ColorGridColors[static_cast<size_t>(FForegroundIndex)]);
    QColor mark = cell.lightness() > 128 ? Qt::black : Qt::white;
    p.setPen(QPen(mark, 1));
    p.drawRect(chosen.adjusted(1, 1, -2, -2));
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(chosen, Qt::AlignCenter, QStringLiteral("FG"));
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Integer division maps x to a cell: with 20-pixel cells, x = 45 falls in cell 2; clicks past
    // the last cell are ignored below.
    int index = static_cast<int>(event->position().x()) / CellSize;
    if (index < 0 || index >= CellCount) return;
    FForegroundIndex = index;
    update();
    emit Change();
}

} // namespace taldrin
