// taldrin-build delphi-topics: parse a unit with the library beside the
// program, leave out named declarations, generate the reference topics.
#include <filesystem>

#include "import_cli_test.h"

namespace taldrin::test {
namespace {

class DelphiTopicsVerb : public ImportCliTest {
  protected:
    void SetUp() override {
        // The check comes before the base SetUp, so a skipped test never makes its temporary
        // folder.
        if (!std::filesystem::exists(std::string(TALDRIN_BIN_DIR) + "/Delphi.LEX"))
            GTEST_SKIP() << "the parser library Delphi.LEX is not built";
        ImportCliTest::SetUp();
        // ASSERT stops the test here, because every later run reads in.qel.
        ASSERT_EQ(Run("new '" + File("in.qel") + "'").Exit, 0);
    }

    // The options go between the unit and -o. With empty options the command gets two spaces,
    // which the shell ignores.
    TRun Generate(const std::string& options) {
        return Run("delphi-topics '" + File("in.qel") + "' '" + Unit + "' " + options + " -o '" +
                   File("out.qel") + "'");
    }

    // Every context is followed by a space, so the expected strings end in one, and a project
    // without topics gives "".
    static std::string Contexts(const TTopics& topics) {
        std::string out;
        for (int i = 0; i < topics.Count(); ++i)
            out += topics.Items(i).GetContext() + " ";
        return out;
    }

    const std::string Unit = Fixture("delphi_topics/Buttons.pas");
};

// The generated topics follow the project's own Topic1 in this order: the unit, the class and its
// members, the type, then one list topic each for properties, events and methods.
TEST_F(DelphiTopicsVerb, GeneratesTheTopicsOfTheUnitBehindTheProjectsOwn) {
    TRun run = Generate("");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    TProjectData data = Read("out.qel");
    EXPECT_EQ(Contexts(data.Topics), "Topic1 Buttons_unit TFoo_Component TFoo_Click_Method "
                                     "TFoo_Caption_Property TFoo_OnChange_Event TFooStyle_Type "
                                     "TFoo_Component_Properties TFoo_Component_Events "
                                     "TFoo_Component_Methods ");
    // The project keeps one non-scrolling region entry for each topic, so the two counts stay
    // equal.
    ASSERT_EQ(data.NonScrollTopics.Count(), data.Topics.Count());

    const TTopicItem& unit = data.Topics.Items(1);
    EXPECT_EQ(unit.Title, "Buttons_unit");
    EXPECT_TRUE(unit.NonScroll);
    EXPECT_EQ(Codes(unit), "The following items are declared in the Buttons unit||Components|"
                           "TFoo||Types|TFooStyle|");
    EXPECT_EQ(Codes(data.NonScrollTopics.Items(1)), "Buttons unit");

    const TTopicItem& property = data.Topics.Items(4);
    EXPECT_EQ(property.Keywords, "\"TFoo Caption Property\",\"Caption Property\",\"Caption\"");
    EXPECT_EQ(Codes(property), "Applies to|TFoo component||Declaration|property Caption: string||"
                               "Description|");
    // "TFoo" jumps to the class topic.
    EXPECT_EQ(property.Chars[11].JumpKind, jkJumpLink);
    // Index 11 is the T of "TFoo", because "Applies to|" takes indexes 0 to 10. Jump 2 is the
    // index of TFoo_Component in the topic list.
    EXPECT_EQ(property.Chars[11].Jump, 2);

    const TTopicItem& type = data.Topics.Items(6);
    EXPECT_EQ(type.Keywords, "\"TFooStyle Type\",\"Buttons  unit TFooStyle\"");
    EXPECT_EQ(data.Topics.Items(2).Footnotes, "{B}class_TFoo");
    EXPECT_EQ(data.Topics.Items(7).Keywords, "\"TFoo_ properties\"");
    // The list topic holds one entry for each member, followed by three spaces.
    EXPECT_EQ(Codes(data.Topics.Items(9)), "Methods|Click   ");
    EXPECT_EQ(data.Topics.Items(9).Chars[8].JumpKind, jkJumpHotspot);
    // "Methods|" takes indexes 0 to 7, so index 8 is the C of Click. It is a hotspot to topic 3,
    // TFoo_Click_Method.
    EXPECT_EQ(data.Topics.Items(9).Chars[8].Jump, 3);
    // The input project is left as it was.
    EXPECT_EQ(Contexts(Read("in.qel").Topics), "Topic1 ");
}

// The contexts replace the ':' of function results with '_'. A context that repeats an earlier one
// gets "_2" added.
TEST_F(DelphiTopicsVerb, ContextsSuitTheHelpCompilerAndUnlabelledMembersAreWritten) {
    TRun run = Run("delphi-topics '" + File("in.qel") + "' '" +
                   Fixture("delphi_topics/Lookup.pas") + "' -o '" + File("out.qel") + "'");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    TProjectData data = Read("out.qel");
    EXPECT_EQ(Contexts(data.Topics),
              "Topic1 Lookup_unit TBase_Component TChild_Component TChild_Run_Method "
              "TLookupList_Component TLookupList_Create__TLookupList_Method "
              "TLookupList_Count__Integer_Method TLookupList_Create__TLookupList_Method_2 "
              "TKind_Type TChild_Component_Methods TLookupList_Component_Methods ");
    // The member before any visibility word of a TObject descendant is public.
    EXPECT_EQ(Codes(data.Topics.Items(4)),
              "Applies to|TChild component||Declaration|procedure Run||Description|");
    // Titles keep the text the contexts were made from.
    EXPECT_EQ(data.Topics.Items(6).Title, "TLookupList_Create:_TLookupList_Method");
    // Worked offsets: "Methods|" is 8 codes, so Create: starts at 8. Adding "Create:   " (10) puts
    // Count: at 18, and adding "Count:   " (9) puts the second Create at 27.
    EXPECT_EQ(Codes(data.Topics.Items(11)), "Methods|Create:   Count:   Create__TLookupList   ");
    EXPECT_EQ(data.Topics.Items(11).Chars[8].Jump, 6);
    EXPECT_EQ(data.Topics.Items(11).Chars[18].Jump, 7);
    EXPECT_EQ(data.Topics.Items(11).Chars[27].Jump, 8);
}

// When its last declaration is dropped, the unit topic keeps its "Types|" heading. The events list
// topic goes away when no events remain.
TEST_F(DelphiTopicsVerb, DroppedDeclarationsGetNoTopics) {
    TRun run = Generate("--drop TFoo_OnChange_Event,TFooStyle_Type");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    TProjectData data = Read("out.qel");
    EXPECT_EQ(Contexts(data.Topics), "Topic1 Buttons_unit TFoo_Component TFoo_Click_Method "
                                     "TFoo_Caption_Property TFoo_Component_Properties "
                                     "TFoo_Component_Methods ");
    EXPECT_EQ(Codes(data.Topics.Items(1)), "The following items are declared in the Buttons unit"
                                           "||Components|TFoo||Types|");
    // The header region of the class topic names only the lists that are still generated.
    EXPECT_EQ(Codes(data.NonScrollTopics.Items(2)), "TFoo Component|Properties Methods");
}

// Errors in the input exit with 1 and usage errors with 2. In each case nothing is written.
TEST_F(DelphiTopicsVerb, BadInputWritesNothing) {
    struct {
        std::string Arguments;
        int Exit;
        std::string Err;
    } cases[] = {
        {"--drop TFoo_Colour_Property", 1,
         Unit + ": No declaration has the context TFoo_Colour_Property\n"},
        {"--drop Buttons_unit", 1, Unit + ": The unit itself (Buttons_unit) cannot be left out\n"},
        {"--drop ,", 2,
         "taldrin-build: --drop needs at least one context\nusage: taldrin-build delphi-topics "
         "PROJECT.qel UNIT.pas [--drop CONTEXT,...] -o OUT.qel\n"},
    };
    for (const auto& c : cases) {
        TRun run = Generate(c.Arguments);
        EXPECT_EQ(run.Exit, c.Exit) << c.Arguments;
        EXPECT_EQ(run.Err, c.Err) << c.Arguments;
        // Each case runs in the same folder, so this also shows that no earlier case left out.qel
        // behind.
        EXPECT_FALSE(Exists("out.qel")) << c.Arguments;
    }

    std::string missing = File("Missing.pas");
    TRun run = Run("delphi-topics '" + File("in.qel") + "' '" + missing + "' -o '" +
                   File("out.qel") + "'");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, missing + ": File not found\n");

    // Without -o the run is a usage error.
    run = Run("delphi-topics '" + File("in.qel") + "' '" + Unit + "'");
    EXPECT_EQ(run.Exit, 2);
    EXPECT_FALSE(Exists("out.qel"));

    // A project file that cannot be read exits with 1 and writes no output.
    Put("bad.qel", "not a project");
    run =
        Run("delphi-topics '" + File("bad.qel") + "' '" + Unit + "' -o '" + File("out.qel") + "'");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_FALSE(Exists("out.qel"));
}

} // namespace
} // namespace taldrin::test
