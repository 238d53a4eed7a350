// SetupTopic and the creation pass of the Delphi topic generator: contexts,
// titles, keywords, and which nodes own a topic.
#include <gtest/gtest.h>

#include "../editor/EditorFakes.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/DeclTreeFile.h"
#include "import/DelphiTopicsGenerator.h"

namespace taldrin {
namespace {

TEST(DelphiTopicsKeywords, ItemsByKind) {
    struct {
        const char* Context;
        std::vector<std::string> Items;
    } cases[] = {
        {"Buttons_unit", {"Buttons unit"}},
        {"TFoo_Component", {"TFoo Component"}},
        {"Public", {"Public"}},
        {"TFoo_Click_Method", {"TFoo Click Method", "Click Method", "Click"}},
        {"TFoo_Caption_Property", {"TFoo Caption Property", "Caption Property", "Caption"}},
        {"TFoo_OnChange_Event", {"TFoo OnChange Event", "OnChange Event", "OnChange"}},
        // The unit name keeps its blank: two blanks before "unit".
        {"TFooStyle_Type", {"TFooStyle Type", "Buttons  unit TFooStyle"}},
        // " Type" after the class name: the member items and the unit item.
        {"TFoo_Typeface_Property",
         {"TFoo Typeface Property", "Typeface Property", "Typeface", "Buttons  unit TFoo"}},
        // The key is cut only at "(", so the colon stays in the first word.
        {"TFoo_GetCount:_Integer_Method",
         {"TFoo GetCount: Integer Method", "GetCount: Integer Method", "GetCount:"}},
        // A class name with "_": the member context starts with "T_" only.
        {"T_Caption_Property", {"T Caption Property", "Caption Property", "Caption"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetupTopicKeywords(c.Context, "Buttons "), c.Items) << c.Context;

    // R is cut to 200 characters.
    std::string longName(300, 'x');
    auto items = SetupTopicKeywords("T_" + longName + "_Method", "U ");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], std::string(200, 'x'));
    EXPECT_EQ(items[2], std::string(200, 'x'));
}

TEST(DelphiTopicsKeywords, EveryItemInDoubleQuotes) {
    EXPECT_EQ(QuotedCommaText({"TFoo Click Method", "Click Method", "Click"}),
              "\"TFoo Click Method\",\"Click Method\",\"Click\"");
    EXPECT_EQ(QuotedCommaText({"TFoo_ properties"}), "\"TFoo_ properties\"");
    EXPECT_EQ(QuotedCommaText({"say \"hi\""}), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(QuotedCommaText({}), "");
}

class DelphiTopicsCreation : public ::testing::Test {
  protected:
    void Load(const std::string& text) { LoadDeclTree(text, "tree", Tree); }

    // Runs the creation pass from a new topic, as the run does.
    void MakeTopics() {
        TDelphiTopicGenerator generator(Editor, Regions, Tree);
        Editor.NewTopic();
        Regions.NewTopic();
        generator.MakeTopics();
    }

    std::string Contexts() { return test::TopicContexts(Editor.Topics); }

    test::TEditorWorld World;
    THelpEditor Editor{World.Session, World.Services()};
    TStaticEditor Regions{Editor};
    TDeclTree Tree;
};

TEST_F(DelphiTopicsCreation, EveryNodeButTheSectionsOwnsATopicInTreeOrder) {
    Load("Buttons unit\n"
         "\tTFoo = class(TCustomControl)\n"
         "\t\tPublic\n"
         "\t\t\tprocedure Click(Sender: TObject)\n"
         "\t\tPublish\n"
         "\t\t\tCaption: string\n"
         "\t\t\tOnChange: TNotifyEvent\n"
         "\tTFooStyle = (fsOne, fsTwo)\n");
    MakeTopics();
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit TFoo_Component TFoo_Click_Method "
                          "TFoo_Caption_Property TFoo_OnChange_Event TFooStyle_Type ");
    EXPECT_EQ(Regions.Topics.Count(), Editor.Topics.Count());
    for (int i = 1; i < Editor.Topics.Count(); ++i) {
        const TTopicItem& topic = Editor.Topics.Items(i);
        EXPECT_EQ(topic.Title, topic.GetContext());
        EXPECT_TRUE(topic.NonScroll);
        EXPECT_EQ(topic.Macros, "");
        EXPECT_EQ(topic.WindowType, "main");
        EXPECT_EQ(topic.ContextNumber, i + 1);
        EXPECT_EQ(topic.Chars.size(), 0u);
    }
    EXPECT_EQ(Editor.Topics.Items(3).Keywords, "\"TFoo Click Method\",\"Click Method\",\"Click\"");
    EXPECT_EQ(Editor.Topics.Items(6).Keywords, "\"TFooStyle Type\",\"Buttons  unit TFooStyle\"");
}

TEST_F(DelphiTopicsCreation, ASectionAtTheEndLeavesItsNameOnTheLastTopic) {
    Load("Buttons unit\n"
         "\tTFoo = class(TCustomControl)\n"
         "\t\tPublic\n"
         "\t\t\tCaption: string\n"
         "\t\tPublish\n");
    MakeTopics();
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit TFoo_Component TFoo_Caption_Property Publish ");
    const TTopicItem& last = Editor.Topics.Items(4);
    EXPECT_EQ(last.Title, "Publish");
    EXPECT_EQ(last.Keywords, "\"Publish\"");
    EXPECT_TRUE(last.NonScroll);
}

TEST_F(DelphiTopicsCreation, OnlyTheExactSectionNamesOwnNoTopic) {
    // A third section called otherwise is a node like any other.
    Load("U unit\n"
         "\tTFoo = class(TX)\n"
         "\t\tPublic\n"
         "\t\tPublish\n"
         "\t\tProtected\n"
         "\t\t\tprocedure Paint\n");
    MakeTopics();
    EXPECT_EQ(Contexts(), "Topic1 U_unit TFoo_Component Protected TFoo_Paint_Method ");
}

TEST_F(DelphiTopicsCreation, ARootAloneMakesOneTopic) {
    Load("Buttons unit\n");
    MakeTopics();
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit ");
}

} // namespace
} // namespace taldrin
