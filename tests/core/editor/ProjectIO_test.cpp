// Saving and loading a project through the editors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/StaticEditor.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

namespace fs = std::filesystem;

// Fixture pairing the main editor with its non-scrolling partner. Each test gets its own temporary
// directory, named from the random seed and the test name, and TearDown removes it.
class ProjectIOTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    THelpEditor main{w.Session, w.Services()};
    TStaticEditor nonScroll{main};
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("taldrin-editor-io-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Three topics; the second has a non-scrolling region and a window of its own.
    void BuildProject() {
        // A second window entry; the load test shrinks the list to one and expects two back.
        TWindows popup;
        popup.WindowType = "popup";
        popup.Color = 0x010203;
        popup.NoScrollColor = 0x040506;
        w.Session.Windows.push_back(popup);
        w.Session.Project.HelpTitle = "Guide";
        SetContent(main, "Hello\rworld");
        // Element 0 of the first topic jumps to topic 1.
        TChar& hot = main.CurrentTopic().Chars[0];
        hot.JumpType = jtContext;
        hot.JumpKind = jkJumpLink;
        hot.Jump = 1;
        // Each new topic is added to both editors, so the two lists stay the same length.
        main.NewTopic();
        nonScroll.NewTopic();
        SetContent(main, "Second");
        SetContent(nonScroll, "Banner");
        main.CurrentTopic().NonScroll = true;
        main.CurrentTopic().WindowType = "popup";
        main.CurrentTopic().Title = "Two";
        main.NewTopic();
        nonScroll.NewTopic();
        // Ends on topic 1, so a load must be seen returning both editors to topic 0.
        main.GotoTopicInBoth(1);
    }
    std::string PathOf(const char* name) { return (dir / name).string(); }
};

// Saves, wipes the state, and loads again. Then it checks the topics of both lists, the project,
// the windows, the history, the view and the toolbar, and finally that topic 2 shows its own
// region and colours.
TEST_F(ProjectIOTest, ALoadBringsBackWhatWasSavedAndShowsTheFirstTopic) {
    BuildProject();
    std::string path = PathOf("guide.qel");
    w.Session.Modified = true;
    main.SaveProject(path);
    EXPECT_FALSE(w.Session.Modified);

    // Change everything the load replaces.
    main.ResetTopics();
    nonScroll.ResetTopics();
    SetContent(main, "scratch");
    w.Session.Project.HelpTitle = "Other";
    w.Session.Windows.resize(1);
    w.Session.TopicHistory = {"0"};
    w.Session.Modified = true;
    w.Bar.Font = 0;

    main.LoadProject(path);

    ASSERT_EQ(main.Topics.Count(), 3);
    ASSERT_EQ(nonScroll.Topics.Count(), 3);
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(nonScroll.TopicIndex(), 0);
    EXPECT_EQ(main.CaretPos(), 0);
    EXPECT_EQ(Codes(main), "Hello\rworld");
    EXPECT_EQ(main.Buffer(), &main.Topics.Items(0).Text);
    EXPECT_EQ(main.Topics.Items(0).Chars[0].Jump, 1);
    EXPECT_EQ(main.Topics.Items(1).Title, "Two");
    EXPECT_TRUE(main.Topics.Items(1).NonScroll);
    EXPECT_EQ(nonScroll.Topics.Items(1).TextLength(), 6u);
    EXPECT_FALSE(nonScroll.Visible()) << "the first topic has no non-scrolling region";
    EXPECT_EQ(w.Session.Project.HelpTitle, "Guide");
    ASSERT_EQ(w.Session.Windows.size(), 2u);
    EXPECT_EQ(w.Session.Windows[1].WindowType, "popup");
    EXPECT_TRUE(w.Session.TopicHistory.empty());
    EXPECT_FALSE(w.Session.Modified);
    // One above the highest context number of both lists: the non-scrolling
    // topics 2 and 3 were numbered 2 + 2 and 3 + 3.
    EXPECT_EQ(w.Session.NextTopicNumber, 7);
    // Topic 0 has no window of its own, unlike topic 1, whose popup colours are checked below.
    EXPECT_EQ(main.Color, 0xE1FFFFu);
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
    EXPECT_EQ(w.View.TopicBox, (std::vector<std::string>{"Topic1", "Topic2", "Topic3"}));
    EXPECT_EQ(w.View.TopicBoxSelected, 0);
    EXPECT_EQ(w.Bar.Names, TestFonts());
    EXPECT_EQ(w.Bar.Font, w.Session.DefaultFontIndex);

    // Topic 2 shows its region and its window's colours.
    main.NextTopic();
    nonScroll.NextTopic();
    EXPECT_TRUE(nonScroll.Visible());
    EXPECT_EQ(Codes(nonScroll), "Banner");
    EXPECT_EQ(main.Color, 0x010203u);
    EXPECT_EQ(nonScroll.Color, 0x040506u);
}

// Writes the first half of a good save, then tries it and a file that does not exist. Each load
// must throw EReadError and leave the topics, content, project, windows, history and modified flag
// as they were.
TEST_F(ProjectIOTest, AFailedReadChangesNothing) {
    BuildProject();
    std::string good = PathOf("good.qel");
    main.SaveProject(good);
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string truncated = PathOf("truncated.qel");
    {
        std::ofstream out(truncated, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    }
    SetContent(main, "unsaved");
    w.Session.TopicHistory = {"0"};
    w.Session.Modified = true;
    // The state is checked after each failed load, so the second attempt starts from the state
    // left by the first.
    for (const std::string& path : {truncated, PathOf("missing.qel")}) {
        EXPECT_THROW(main.LoadProject(path), EReadError) << path;
        EXPECT_EQ(main.Topics.Count(), 3);
        EXPECT_EQ(main.TopicIndex(), 1);
        EXPECT_EQ(Codes(main), "unsaved");
        EXPECT_EQ(w.Session.Project.HelpTitle, "Guide");
        EXPECT_EQ(w.Session.Windows.size(), 2u);
        EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0"}));
        EXPECT_TRUE(w.Session.Modified);
    }
}

// An editor with no partner saves, and a reader with a partner still gets two topics in each list.
TEST_F(ProjectIOTest, AnEditorWithoutItsNonScrollingPartnerStillSavesBothLists) {
    TSession session = MakeSession();
    THelpEditor alone(session);
    SetContent(alone, "solo");
    alone.NewTopic();
    std::string path = PathOf("alone.qel");
    alone.SaveProject(path);
    THelpEditor reader(session);
    TStaticEditor readerRegions(reader);
    reader.LoadProject(path);
    EXPECT_EQ(reader.Topics.Count(), 2);
    EXPECT_EQ(readerRegions.Topics.Count(), 2);
    EXPECT_EQ(Codes(reader), "solo");
}

} // namespace
} // namespace taldrin::test
