#include "gui/BitmapImage.h"

#include <cstring>

namespace taldrin {

TBitmap BitmapFromImage(const QImage& image) {
    TBitmap bitmap;
    if (image.isNull()) return bitmap;
    // ARGB32 keeps one 0xAARRGGBB value per pixel in native order, as the
    // model holds them; rows may be padded, so they are copied one by one.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bitmap.Width = argb.width();
    bitmap.Height = argb.height();
    const size_t rowPixels = static_cast<size_t>(bitmap.Width);
    bitmap.Pixels.resize(rowPixels * static_cast<size_t>(bitmap.Height));
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(bitmap.Pixels.data() + rowPixels * static_cast<size_t>(y),
                    argb.constScanLine(y), rowPixels * sizeof(uint32_t));
    return bitmap;
}

QImage ImageFromBitmap(const TBitmap& bitmap) {
    if (bitmap.Empty() || bitmap.Pixels.size() < static_cast<size_t>(bitmap.Width) *
                                                     static_cast<size_t>(bitmap.Height))
        return QImage();
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    if (image.isNull()) return image;
    const size_t rowPixels = static_cast<size_t>(bitmap.Width);
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(image.scanLine(y), bitmap.Pixels.data() + rowPixels * static_cast<size_t>(y),
                    rowPixels * sizeof(uint32_t));
    return image;
}

} // namespace taldrin
