// The project options dialog's data: filling it and taking over OK.
#include <gtest/gtest.h>

#include "app/ProjectOptionsDialog.h"
#include "project/Topics.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Loading lists the topic contexts in topic order and gives the paragraph values as text, with the
// defaults "180" and "720".
TEST(ProjectOptionsDialog, ShowsTheProjectAndTakesOverOk) {
    TTopics topics;
    THelpProject project;
    for (const char* context : {"Intro", "Shapes"}) {
        // Each topic is built against the project and appended at the end, so the contexts keep
        // their order.
        auto topic = std::make_unique<TTopicItem>(project);
        topic->SetContext(context);
        topics.Insert(topics.Count(), std::move(topic));
    }
    project.DefaultTopic = "Shapes";
    project.HelpTitle = "Guide";
    project.Language = 9;
    TProjectOptionsValues values = LoadProjectOptions(project, topics);
    EXPECT_EQ(values.Topics, (std::vector<std::string>{"Intro", "Shapes"}));
    EXPECT_EQ(values.DefaultTopic, "Shapes");
    EXPECT_EQ(values.Language, 9);
    EXPECT_EQ(values.LeftIdent, "180");
    EXPECT_EQ(values.TabStops, "720");

    // Unchanged: nothing to take over.
    TProjectOptionsChange change = SaveProjectOptions(values, project);
    EXPECT_FALSE(change.Any);
    EXPECT_FALSE(change.Paragraph);

    // Only the title: no repaint.
    values.HelpTitle = "New title";
    change = SaveProjectOptions(values, project);
    EXPECT_TRUE(change.Any);
    EXPECT_FALSE(change.Paragraph);
    EXPECT_EQ(project.HelpTitle, "New title");

    // The tab stops: all three converted, the editors repaint.
    values.TabStops = "360";
    values.Compression = true;
    // A language of -1 is taken over as given, even though the language table has no row for it.
    values.Language = -1;
    values.DefaultTopic = "Intro";
    change = SaveProjectOptions(values, project);
    EXPECT_TRUE(change.Paragraph);
    EXPECT_EQ(project.TabStops, 360);
    EXPECT_EQ(project.LeftIdent, 180);
    EXPECT_TRUE(project.Compression);
    EXPECT_EQ(project.Language, -1);
    EXPECT_EQ(project.DefaultTopic, "Intro");
}

TEST(ProjectOptionsDialog, RefusesParagraphTextsThatAreNoNumbers) {
    THelpProject project;
    // A temporary TTopics is enough, because the loaded values hold their own strings.
    TProjectOptionsValues values = LoadProjectOptions(project, TTopics());
    values.HelpTitle = "Not taken";
    values.RightIdent = "12a";
    try {
        // RightIdent "12a" is no number, so the save throws before anything is taken over.
        // HelpTitle is not changed either, and the project still equals a default one.
        SaveProjectOptions(values, project);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'12a' is not a valid integer value");
    }
    EXPECT_EQ(project, THelpProject()) << "nothing changed";
}

} // namespace
} // namespace taldrin
