#pragma once
// TBuildProject: a project read from its file for a headless build - the
// session with the project's settings, windows and default font in place,
// as after Open, and the two topic lists.
#include <string>

#include "output/HelpSource.h"

namespace taldrin {

struct TBuildProject {
    TSession Session;
    TTopics Topics;
    TTopics NonScroll;

    THelpSource Source() const { return {Topics, NonScroll, Session}; }
};

// Reads `path` with the fonts and preferences of `session`; raises the
// project reader's EReadError for a file that cannot be read.
TBuildProject LoadBuildProject(const std::string& path, TSession session);

} // namespace taldrin
