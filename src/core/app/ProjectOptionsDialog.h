#pragma once
// The data side of the project options dialog (caption "Project options"):
// what it shows of the open project and what its OK takes over.
#include <cstdint>
#include <string>
#include <vector>

#include "project/HelpProject.h"

namespace taldrin {

class TTopics;

// The dialog's controls.
struct TProjectOptionsValues {
    // Page "General".
    std::vector<std::string> Topics; // "Default topic" list: every topic's context, in order
    std::string DefaultTopic;        // the list's text
    std::string HelpTitle;           // "Help title"
    std::string Copyright;           // "Copyright information"
    int32_t Language = -1;           // "Language": row of the language table, -1 none
    bool Compression = false;        // "Maximum ( recomended )" rather than "None"
    // Page "Paragraph": the edit boxes' texts, in twips.
    std::string LeftIdent;
    std::string RightIdent;
    std::string TabStops;
};

// Fills the dialog from the project and the topics.
TProjectOptionsValues LoadProjectOptions(const THelpProject& project, const TTopics& topics);

// What OK changed.
struct TProjectOptionsChange {
    bool Any = false;       // anything of the project
    bool Paragraph = false; // the paragraph defaults: the editors repaint
};

// OK: takes over the texts, the default topic, compression and language;
// when any paragraph box differs from the project's value (as decimal
// text), all three are converted and stored. A paragraph text that is not a
// number raises EConvertError before anything is changed.
TProjectOptionsChange SaveProjectOptions(const TProjectOptionsValues& values,
                                         THelpProject& project);

} // namespace taldrin
