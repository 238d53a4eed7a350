// new OUT.qel: writes a new, empty project - one topic "Topic1" with context
// number 1 in the main window, and the one window definition "main".
#include "CliSession.h"
#include "Verbs.h"
#include "project/EmptyProject.h"
#include "project/ProjectFile.h"

namespace {

int RunNew(const taldrin::cli::TArgs& args) {
    if (args.Positional.size() != 1)
        throw taldrin::cli::TUsageError{"new needs exactly one output file"};
    taldrin::TSession session = taldrin::cli::MakeCliSession(args);
    taldrin::TTopics topics, nonScroll;
    taldrin::ResetToEmptyProject(topics, nonScroll, session.Project);
    taldrin::WriteProjectFile(args.Positional[0], session, topics, nonScroll);
    return 0;
}

taldrin::cli::TVerbRegistration reg{{"new", "new OUT.qel", {}, RunNew}};

} // namespace
