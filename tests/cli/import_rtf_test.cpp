// taldrin-build import-rtf, run as a program.
#include "import_cli_test.h"

#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"

namespace taldrin::test {
namespace {

class ImportRtfVerb : public ImportCliTest {
  protected:
    // A project of two topics; the second holds "old".
    void MakeTwoTopics(const std::string& name) {
        THelpEditor editor(Session);
        TStaticEditor regions(editor);
        editor.NewTopic();
        regions.NewTopic();
        editor.InsertText("old", 0);
        editor.SaveProject(File(name));
    }
};

TEST_F(ImportRtfVerb, ImportsIntoTheFirstTopicByDefault) {
    MakeTwoTopics("p.qel");
    TRun run = Run("import-rtf '" + File("p.qel") + "' '" + Fixture("rtf/sample.rtf") + "' -o '" +
                   File("out.qel") + "'");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    TProjectData data = Read("out.qel");
    ASSERT_EQ(data.Topics.Count(), 2);
    const TTopicItem& topic = data.Topics.Items(0);
    // "|" stands for a CR. The index into fonts.txt gives the font: 0 is Arial and 2 is Times New
    // Roman.
    ASSERT_EQ(Codes(topic), "Bold red|centred\tx|");
    EXPECT_EQ(topic.Chars[0].FontName, 0); // Arial
    EXPECT_EQ(topic.Chars[0].FontSize, 12);
    EXPECT_EQ(topic.Chars[0].FontStyle, fsBold);
    EXPECT_EQ(topic.Chars[0].Color, 0x80000008u);
    EXPECT_EQ(topic.Chars[5].FontName, 2); // Times New Roman
    EXPECT_EQ(topic.Chars[5].FontSize, 10);
    EXPECT_EQ(topic.Chars[5].Color, 0x0000FFu);
    EXPECT_EQ(Codes(data.Topics.Items(1)), "old");
}

TEST_F(ImportRtfVerb, ImportsAtTheStartOfTheChosenTopic) {
    MakeTwoTopics("p.qel");
    TRun run = Run("import-rtf '" + File("p.qel") + "' '" + Fixture("rtf/plain.txt") +
                   "' --topic 2 -o '" + File("out.qel") + "'");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    TProjectData data = Read("out.qel");
    // --topic counts from 1, so topic 2 is index 1. The first topic is left empty.
    EXPECT_EQ(Codes(data.Topics.Items(0)), "");
    // The imported text goes in front of the "old" that was already there.
    EXPECT_EQ(Codes(data.Topics.Items(1)), "first line|second|old");
    EXPECT_EQ(data.Topics.Items(1).Chars[0].FontName, 1); // plain text: the default font
}

// Each case makes p.qel again, so every import starts from a second topic that holds only "old".
TEST_F(ImportRtfVerb, FieldResultsCodePagesAndUnicode) {
    struct TCase {
        std::string Fixture;
        std::string Codes;
    };
    const TCase cases[] = {
        {"rtf/field_results.rtf", "See the site now.|Intro\t1|Body\t2|old"},
        {"rtf/code_pages.rtf", "??????|caf\xE9 ?|old"},
        {"rtf/unicode.rtf", "smile ? ? \xB5|old"},
    };
    for (const TCase& c : cases) {
        MakeTwoTopics("p.qel");
        TRun run = Run("import-rtf '" + File("p.qel") + "' '" + Fixture(c.Fixture) +
                       "' --topic 2 -o '" + File("out.qel") + "'");
        ASSERT_EQ(run.Exit, 0) << c.Fixture << ": " << run.Err;
        EXPECT_EQ(Codes(Read("out.qel").Topics.Items(1)), c.Codes) << c.Fixture;
    }
}

TEST_F(ImportRtfVerb, BadInputAndUsage) {
    MakeTwoTopics("p.qel");
    const std::string project = "'" + File("p.qel") + "' ";
    const std::string rtf = "'" + Fixture("rtf/sample.rtf") + "' ";
    const std::string out = "-o '" + File("out.qel") + "'";

    TRun run = Run("import-rtf " + project + rtf + "--topic 3 " + out);
    EXPECT_EQ(run.Exit, 1);
    // A topic number above the count exits with 1, and the message names the count.
    EXPECT_EQ(run.Err, File("p.qel") + ": there is no topic 3 (the project has 2)\n");

    run = Run("import-rtf " + project + "'" + File("missing.rtf") + "' " + out);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find(File("missing.rtf")), std::string::npos) << run.Err;

    Put("broken.qel", "not a project");
    run = Run("import-rtf '" + File("broken.qel") + "' " + rtf + out);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Err.find(File("broken.qel")), std::string::npos) << run.Err;
    EXPECT_FALSE(Exists("out.qel")); // nothing written on a failure

    // Topic 0 and a topic that is not a number are usage errors, as is a missing source file
    // argument or a missing -o.
    for (const std::string& usage :
         {project + rtf + "--topic 0 " + out, project + rtf + "--topic x " + out, project + rtf,
          project + out})
        EXPECT_EQ(Run("import-rtf " + usage).Exit, 2) << usage;
}

} // namespace
} // namespace taldrin::test
