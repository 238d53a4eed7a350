/*
 * Copies the project's settings and every topic's context into the dialog's values, and on OK
 * copies them back, reporting whether anything changed and whether the paragraph defaults did.
 */
#include "app/ProjectOptionsDialog.h"

#include "project/Topics.h"
#include "util/Convert.h"

namespace taldrin {

TProjectOptionsValues LoadProjectOptions(const THelpProject& project, const TTopics& topics) {
    TProjectOptionsValues values;
    for (int i = 0; i < topics.Count(); ++i)
        values.Topics.push_back(topics.Items(i).GetContext());
    values.DefaultTopic = project.DefaultTopic;
    values.HelpTitle = project.HelpTitle;
    values.Copyright = project.Copyright;
    values.Language = project.Language;
    values.Compression = project.Compression;
    values.LeftIdent = IntToStr(project.LeftIdent);
    values.RightIdent = IntToStr(project.RightIdent);
    values.TabStops = IntToStr(project.TabStops);
    return values;
}

TProjectOptionsChange SaveProjectOptions(const TProjectOptionsValues& values,
                                         THelpProject& project) {
    // Texts are compared with IntToStr of the current values, so a box reading "0100" against 100
    // counts as a change and is parsed; when all three match, none of them is parsed.
    const bool paragraph = values.LeftIdent != IntToStr(project.LeftIdent) ||
                           values.RightIdent != IntToStr(project.RightIdent) ||
                           values.TabStops != IntToStr(project.TabStops);
    int32_t left = project.LeftIdent, right = project.RightIdent, tabs = project.TabStops;
    if (paragraph) {
        left = StrToInt(values.LeftIdent);
        right = StrToInt(values.RightIdent);
        tabs = StrToInt(values.TabStops);
    }
    // The copy taken before the assignments lets Any compare whole projects, so retyping the same
    // values reports no change.
    const THelpProject before = project;
    project.HelpTitle = values.HelpTitle;
    project.Copyright = values.Copyright;
    project.DefaultTopic = values.DefaultTopic;
    project.Compression = values.Compression;
    project.Language = values.Language;
    project.LeftIdent = left;
    project.RightIdent = right;
    project.TabStops = tabs;
    return {!(project == before), paragraph};
}

} // namespace taldrin
