#pragma once
// The stored view of a project file: everything as it stands in the file -
// the file's own font table and font indices, each topic's first string as
// written, and the presence flags of every element record. taldrin-build's
// dump shows it; the program itself reads files with ReadProjectBytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/HelpProject.h"
#include "project/Topics.h"
#include "project/Windows.h"

namespace taldrin {

// Presence bits of an element record.
namespace pf {
inline constexpr uint16_t FontName = 0x0001, FontSize = 0x0002, Color = 0x0004, JumpKind = 0x0008,
                          Kind = 0x0010, FontStyle = 0x0020, JumpType = 0x0040, Jump = 0x0080,
                          BmpName = 0x0100, HelpName = 0x0200, HelpContext = 0x0400,
                          MacroStr = 0x0800, WindowType = 0x1000;
}

struct TStoredElement {
    uint16_t Flags = 0;
    int32_t FontIndex = -1; // index into the file's font table, when Flags has pf::FontName
};

struct TStoredTopic {
    std::string PropsText;                // the topic's first string as stored
    std::vector<TStoredElement> Elements; // parallel to the topic's Chars
};

struct TProjectFileView {
    std::string Version;
    std::vector<std::string> Fonts;
    std::string DefaultFont;
    std::string DefaultSize;
    THelpProject Options;
    TTopics Topics; // fields and elements as stored (codes untouched, no pictures)
    TTopics NonScrollTopics;
    std::vector<TStoredTopic> StoredTopics; // parallel to Topics
    std::vector<TStoredTopic> StoredNonScrollTopics;
    TWindowList Windows;
};

// Raises EReadError "<source>: <what> at byte <offset>" as the reader does.
TProjectFileView ReadProjectFileView(std::string_view bytes, const std::string& source);

} // namespace taldrin
