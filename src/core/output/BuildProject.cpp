/*
 * Reads the project file with the session's fonts and preferences, moves the two topic lists into
 * the build, and moves the project settings, windows, default font index and next topic number
 * into its session.
 */
#include "output/BuildProject.h"

#include "project/ProjectFile.h"

namespace taldrin {

TBuildProject LoadBuildProject(const std::string& path, TSession session) {
    TProjectData data = ReadProjectFile(path, session);
    TBuildProject build{std::move(session), std::move(data.Topics),
                        std::move(data.NonScrollTopics)};
    build.Session.Project = std::move(data.Project);
    build.Session.Windows = std::move(data.Windows);
    build.Session.DefaultFontIndex = data.DefaultFontIndex;
    build.Session.NextTopicNumber = data.NextTopicNumber;
    return build;
}

} // namespace taldrin
