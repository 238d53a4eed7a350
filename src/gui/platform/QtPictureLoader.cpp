#include "gui/platform/QtPictureLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "gui/BitmapImage.h"
#include "gui/TextCodec.h"

namespace taldrin {

namespace {

QImage ReadImage(const QString& fileName) {
    // QImageReader refuses images beyond its allocation limit, so a file
    // cannot make us allocate an absurd amount.
    QImageReader reader(fileName);
    return reader.read();
}

} // namespace

std::optional<TBitmap> TQtPictureLoader::LoadPicture(const std::string& path) {
    if (path.empty()) return std::nullopt;
    QString name = FromProgramText(path);
    QImage image;
    if (QFileInfo(name).isRelative() && !FBaseFolder.isEmpty())
        image = ReadImage(QDir(FBaseFolder).filePath(name));
    if (image.isNull()) image = ReadImage(name);
    if (image.isNull()) return std::nullopt;
    TBitmap bitmap = BitmapFromImage(image);
    if (bitmap.Empty()) return std::nullopt;
    return bitmap;
}

} // namespace taldrin
