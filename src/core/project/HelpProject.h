#pragma once
// THelpProject: the settings of the open help project.
#include <cstdint>
#include <string>

namespace taldrin {

struct THelpProject {
    std::string Copyright;
    std::string DefaultTopic;   // context string of the contents topic
    std::string HelpTitle;
    int32_t Language = -1;      // row of the language table, -1 = none
    int32_t MajorVersion = 0;   // version that last wrote the file (read back, not used)
    int32_t MinorVersion = 0;
    int32_t RevisionVersion = 0;
    bool Compression = false;   // false: none; true: maximum
    int32_t LeftIdent = 180;    // paragraph defaults for new topics, in twips
    int32_t RightIdent = 180;
    int32_t TabStops = 720;
    std::string Macros;         // help-file macros, one per line, CR LF separated

    bool operator==(const THelpProject&) const = default;
};

} // namespace taldrin
