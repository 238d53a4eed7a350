// resave IN.qel OUT.qel: reads a project and writes it back, as Open and
// Save would with the same installed fonts and preferences.
#include "CliSession.h"
#include "Verbs.h"
#include "project/ProjectFile.h"

namespace {

int RunResave(const taldrin::cli::TArgs& args) {
    if (args.Positional.size() != 2)
        throw taldrin::cli::TUsageError{"resave needs an input and an output file"};
    taldrin::TSession session = taldrin::cli::MakeCliSession(args);
    taldrin::TProjectData data = taldrin::ReadProjectFile(args.Positional[0], session);
    // The read project replaces the open one, as after Open.
    session.Project = std::move(data.Project);
    session.Windows = std::move(data.Windows);
    session.DefaultFontIndex = data.DefaultFontIndex;
    session.NextTopicNumber = data.NextTopicNumber;
    taldrin::WriteProjectFile(args.Positional[1], session, data.Topics, data.NonScrollTopics);
    return 0;
}

taldrin::cli::TVerbRegistration reg{{"resave", "resave IN.qel OUT.qel", {}, RunResave}};

} // namespace
