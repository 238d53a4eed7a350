#pragma once
// The internal files that describe the help file as a whole: |SYSTEM (title,
// copyright, contents topic, startup macros, windows, language) and |FONT.
#include <cstdint>
#include <string>

#include "helpfile/HelpDocument.h"

namespace taldrin::hlp {

constexpr uint16_t kSystemMagic = 0x036C;
constexpr uint16_t kFormatVersion = 33; // Windows 95 help files
constexpr uint16_t kFlagsCompressed4k = 4;
constexpr size_t kWindowRecordSize = 90;

enum TSystemRecord : uint16_t {
    srTitle = 1,
    srCopyright = 2,
    srContents = 3,
    srMacro = 4,
    srWindow = 6,
    srLcid = 9,
    srCharset = 11,
};

std::string SystemFile(const THelpDocument& document, uint32_t contentsOffset, uint32_t date);

// Face names in fields of this width, then 11-byte descriptors.
constexpr size_t kFaceNameWidth = 32;
std::string FontFile(const THelpDocument& document);

} // namespace taldrin::hlp
