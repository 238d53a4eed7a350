#pragma once
// Where the pictures of a help file come from: Windows bitmap files (.BMP,
// uncompressed, 1 to 32 bits a pixel), or the picture an element holds.
#include <optional>
#include <string>
#include <string_view>

#include "helpfile/HelpDocument.h"
#include "project/Bitmap.h"

namespace taldrin::hlp {

// The picture of a bitmap file's bytes; nothing, with `problem` set, when
// the bytes are no bitmap this compiler takes.
std::optional<TPictureDesc> ReadBmpFile(std::string_view bytes, std::string& problem);

// A 24-bit picture of the pixels an element holds.
TPictureDesc PictureFromBitmap(const TBitmap& bitmap);

// A small grey box with a dark frame, shown for a picture that is missing.
TPictureDesc PlaceholderPicture();

} // namespace taldrin::hlp
