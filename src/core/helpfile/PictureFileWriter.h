#pragma once
// A picture's internal file (|bm0, |bm1, ...): one device-independent bitmap,
// its pixel bits run-length packed when that makes them smaller.
#include <string>

#include "helpfile/HelpDocument.h"

namespace taldrin::hlp {

std::string PictureFile(const TPictureDesc& picture);
std::string PictureFileName(size_t index);

// Run-length packing: a byte n < 128 repeats the next byte n times, a byte
// 128 + n copies the next n bytes.
std::string RunLengthPack(std::string_view bytes);

} // namespace taldrin::hlp
