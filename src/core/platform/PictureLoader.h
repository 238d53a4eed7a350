#pragma once
// Loads a bitmap file into a picture.
#include <optional>
#include <string>

#include "project/Bitmap.h"

namespace taldrin {

class IPictureLoader {
public:
    virtual ~IPictureLoader() = default;
    // Nothing when the file is missing or not a picture.
    virtual std::optional<TBitmap> LoadPicture(const std::string& path) = 0;
};

} // namespace taldrin
