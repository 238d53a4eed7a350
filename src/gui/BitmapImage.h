#pragma once
// Pictures between Qt and the content model (32-bit pixels 0xAARRGGBB).
#include <QImage>

#include "project/Bitmap.h"

namespace taldrin {

TBitmap BitmapFromImage(const QImage& image);
QImage ImageFromBitmap(const TBitmap& bitmap);

} // namespace taldrin
