#pragma once
// Loads bitmap files through QImage.
#include <QString>

#include "platform/PictureLoader.h"

namespace taldrin {

class TQtPictureLoader : public IPictureLoader {
  public:
    // `path` is a path of this system (UTF-8), or a cp1252 path from a
    // project file when it is not well-formed UTF-8. A relative path is
    // looked for in the base folder first, then in the working folder.
    std::optional<TBitmap> LoadPicture(const std::string& path) override;

    // The open project's folder: the help compiler finds a bitmap named
    // without a folder there, so the editor does too.
    void SetBaseFolder(const QString& folder) { FBaseFolder = folder; }
    const QString& BaseFolder() const { return FBaseFolder; }

  private:
    QString FBaseFolder;
};

} // namespace taldrin
