#pragma once
// The application's icon - a blue help book with a white question mark -
// painted at any size. packaging/taldrin.svg draws the same shapes; the
// build makes the PNG sizes of the icon theme from this painter.
class QPainter;
class QImage;

namespace taldrin {

// Paints the icon into the square (0, 0, size, size).
void PaintAppIcon(QPainter& p, int size);

// The icon as a picture of `size` x `size` pixels with a transparent ground.
QImage AppIconImage(int size);

} // namespace taldrin
