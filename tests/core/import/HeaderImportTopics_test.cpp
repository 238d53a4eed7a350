// The OK button of the header import: topics made from the chosen defines.
#include <gtest/gtest.h>

#include "app/MainView.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/HeaderImport.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Records the topic box; the rest of the window is not looked at.
class TTopicBoxView : public IMainView {
  public:
    // Copy of the last item list given to SetTopicBox; the selected index passed with it is
    // dropped.
    std::vector<std::string> TopicBox;
    // Counts SetTopicBox calls, so a test can tell the box was redrawn.
    int Refreshes = 0;

    void SetStatusText(int, const std::string&) override {}
    void SetTopicBox(const std::vector<std::string>& items, int) override {
        TopicBox = items;
        ++Refreshes;
    }
    bool BackTopicEnabled() const override { return false; }
    void SetBackTopicEnabled(bool) override {}
    void SetBackTopicHint(const std::string&) override {}
    bool JumpMenuEnabled() const override { return false; }
    void SetJumpMenuEnabled(bool) override {}
    void SetJumpToEnabled(bool) override {}
    void SetJumpPropertiesEnabled(bool) override {}
    void ShowTopicProperties() override {}
    void NotifyContentsEditor() override {}
    void FocusEditor() override {}
};

// Members are built in declaration order, so Session exists before Editor and Editor before
// Regions, each taking a reference to the one before. Every test starts with a fresh dialog and an
// editor holding only its first topic.
class HeaderImportTopics : public ::testing::Test {
  protected:
    HeaderImportTopics() : Session({"Arial"}, "Arial") {
        Session.Prefs.TopicsApp = 1; // the topic box in topic order
    }

    // The contexts of the topics, with their numbers and titles.
    std::string Topics() {
        std::string out;
        // Each topic is written as context=number, with the title in parentheses when it has one,
        // and a trailing blank. A fresh editor gives "Topic1=1 ".
        for (int i = 0; i < Editor.Topics.Count(); ++i) {
            const TTopicItem& t = Editor.Topics.Items(i);
            out += t.GetContext() + "=" + std::to_string(t.ContextNumber);
            if (!t.Title.empty()) out += "(" + t.Title + ")";
            out += " ";
        }
        return out;
    }

    // Loads the header into the source list and moves every row to the destination list, the only
    // list OK reads.
    void Choose(const std::string& header) {
        Dialog.LoadDefinesFromText(header);
        Dialog.IncAllBtnClick();
    }

    TSession Session;
    TTopicBoxView View;
    // The view is the only service given; the other two are null.
    THelpEditor Editor{Session, TEditorServices{nullptr, &View, nullptr}};
    TStaticEditor Regions{Editor};
    THeaderImport Dialog;
};

TEST_F(HeaderImportTopics, MakesATopicPerDestinationRow) {
    Choose("#define IDH_A 10\n#define IDH_B 0x1F\n#define IDH_C $20\n#define IDH_D -3\n");
    // Cleared first, so the final check shows that OK itself marks the session modified.
    Session.Modified = false;
    Dialog.OKBtnClick(Editor);
    // "$20" is read as hex, 32. The editor's own Topic1 stays first, and the new topics follow in
    // destination-list order.
    EXPECT_EQ(Topics(), "Topic1=1 IDH_A=10 IDH_B=31 IDH_C=32 IDH_D=-3 ");
    EXPECT_EQ(Regions.Topics.Count(), 5); // the non-scrolling list keeps in step
    EXPECT_EQ(Editor.TopicIndex(), 4);    // the last topic made is shown
    EXPECT_EQ(Regions.TopicIndex(), 4);
    const TTopicItem& topic = Editor.Topics.Items(2);
    EXPECT_TRUE(topic.Title.empty());
    EXPECT_TRUE(topic.Keywords.empty());
    EXPECT_TRUE(topic.Macros.empty());
    EXPECT_FALSE(topic.NonScroll);
    EXPECT_EQ(topic.WindowType, "main");
    EXPECT_EQ(View.TopicBox,
              (std::vector<std::string>{"Topic1", "IDH_A", "IDH_B", "IDH_C", "IDH_D"}));
    EXPECT_TRUE(Session.Modified);
}

TEST_F(HeaderImportTopics, OnlyTheDestinationListCounts) {
    Dialog.LoadDefinesFromText("#define A 1\n#define B 2\n#define C 3\n");
    Dialog.SrcListView.SetSelected(0, true);
    Dialog.SrcListView.SetSelected(2, true);
    Dialog.IncludeBtnClick(); // arrive as C, A
    Dialog.OKBtnClick(Editor);
    // Row B stays in the source list and makes no topic. The destination order, C then A, becomes
    // the topic order.
    EXPECT_EQ(Topics(), "Topic1=1 C=3 A=1 ");
}

TEST_F(HeaderImportTopics, TitlesFromContextNames) {
    Choose("#define IDH_A 10\n");
    Dialog.CheckBox2 = true;
    Dialog.OKBtnClick(Editor);
    EXPECT_EQ(Topics(), "Topic1=1 IDH_A=10(IDH_A) ");
}

TEST_F(HeaderImportTopics, ExistingContextNames) {
    // The first row repeats the editor's first topic exactly, the second differs only in case, and
    // the last repeats a row of the same header.
    const std::string header = "#define Topic1 5\n#define topic1 6\n#define X 7\n#define X 8\n";
    // Checked: the same name (same case) as an existing topic, or as one
    // made a moment ago, makes no topic.
    Choose(header);
    Dialog.CheckBox1 = true;
    Dialog.OKBtnClick(Editor);
    EXPECT_EQ(Topics(), "Topic1=1 topic1=6 X=7 ");

    // Clear: every row makes a topic.
    Editor.ResetTopics();
    Choose(header);
    Dialog.CheckBox1 = false;
    Dialog.OKBtnClick(Editor);
    EXPECT_EQ(Topics(), "Topic1=1 Topic1=5 topic1=6 X=7 X=8 ");
}

TEST_F(HeaderImportTopics, ABadNumberStopsTheImportAndKeepsEarlierTopics) {
    // "(100+1)" is an expression, so mapping fails at row B after A's topic is made.
    Choose("#define A 1\n#define B (100+1)\n#define C 3\n");
    // Count taken before OK, to show the topic box is redrawn even though OK throws.
    int refreshes = View.Refreshes;
    try {
        Dialog.OKBtnClick(Editor);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'(100+1)' is not a valid integer value");
    }
    EXPECT_EQ(Topics(), "Topic1=1 A=1 ");
    // The non-scrolling list stays in step at two topics despite the error.
    EXPECT_EQ(Regions.Topics.Count(), 2);
    EXPECT_GT(View.Refreshes, refreshes);
    EXPECT_EQ(View.TopicBox, (std::vector<std::string>{"Topic1", "A"}));
}

TEST_F(HeaderImportTopics, IntegerConstantsAsCompilersWriteThem) {
    // A tab-separated define and the 0X, parenthesis, UL and leading-zero forms, all passing
    // through the dialog to the mapping.
    Choose("#define A 0X10\n#define\tB\t(5)\n#define C 10UL\n#define D 010\n");
    Dialog.OKBtnClick(Editor);
    EXPECT_EQ(Topics(), "Topic1=1 A=16 B=5 C=10 D=10 ");
}

TEST_F(HeaderImportTopics, NoRowsMakeNoTopics) {
    // No define lines leave both lists empty, so OK adds no topic.
    Dialog.LoadDefinesFromText("int x;\n");
    Dialog.OKBtnClick(Editor);
    EXPECT_EQ(Topics(), "Topic1=1 ");
}

} // namespace
} // namespace taldrin
