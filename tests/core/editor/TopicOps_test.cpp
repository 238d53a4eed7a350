// Topic operations of the two editors: create, next, previous, go to, find,
// delete, reset, the topic box and the window colour.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/StaticEditor.h"

namespace taldrin::test {
namespace {

// The non-scrolling editor is built from the main one, and each editor keeps its own topic list
// and current index, so the helpers below drive both together.
class TopicOpsTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    THelpEditor main{w.Session, w.Services()};
    TStaticEditor nonScroll{main};

    // Appends topics in both editors, as the New topic command does.
    void AddTopics(int n) {
        // Growing both lists together keeps them the same length, which the deletion tests need,
        // since one position is removed from both.
        for (int i = 0; i < n; ++i) {
            main.NewTopic();
            nonScroll.NewTopic();
        }
    }
    void Next() {
        main.NextTopic();
        nonScroll.NextTopic();
    }
    void Previous() {
        main.PreviousTopic();
        nonScroll.PreviousTopic();
    }
};

// Tag 0 and 1 tell the two editors apart, and each holds a pointer to the other.
TEST_F(TopicOpsTest, BothEditorsStartWithTopic1) {
    EXPECT_EQ(main.Topics.Count(), 1);
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(main.CurrentTopic().GetContext(), "Topic1");
    EXPECT_EQ(main.CurrentTopic().ContextNumber, 1);
    EXPECT_EQ(main.CurrentTopic().WindowType, "main");
    EXPECT_EQ(main.CurrentTopic().Props.Lines,
              (std::vector<std::string>{"Context=Topic1", "LeftIdent=180", "RightIdent=180",
                                        "TabStops=720"}));
    EXPECT_EQ(w.Session.NextTopicNumber, 1);
    EXPECT_EQ(main.Tag, 0);
    EXPECT_EQ(nonScroll.Tag, 1);
    EXPECT_EQ(nonScroll.Topics.Count(), 1);
    EXPECT_FALSE(nonScroll.Visible());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(nonScroll.Color, 0xC0C0C0u) << "the main window's non-scrolling colour";
    EXPECT_EQ(main.NonScrollEditor(), &nonScroll);
    EXPECT_EQ(nonScroll.MainEditor(), &main);
}

// Trace: the counter starts at 1, and three new topics make Topic2 to Topic4, so the last gets
// number 4 and the counter ends at 4.
TEST_F(TopicOpsTest, ANewTopicAfterThreeIsTopic4WithTheNextNumber) {
    AddTopics(2);
    ASSERT_EQ(main.Topics.Count(), 3);
    AddTopics(1);
    EXPECT_EQ(main.TopicIndex(), 3);
    const TTopicItem& t = main.CurrentTopic();
    EXPECT_EQ(t.GetContext(), "Topic4");
    EXPECT_EQ(t.ContextNumber, 4);
    EXPECT_EQ(w.Session.NextTopicNumber, 4);
    EXPECT_EQ(t.WindowType, "main");
    EXPECT_FALSE(t.NonScroll);
    EXPECT_EQ(t.Macros, "");
    // The status text is the context number, then the context.
    EXPECT_EQ(w.View.Status[1], "#4 Topic4");
    EXPECT_EQ(w.View.TopicBox, (std::vector<std::string>{"Topic1", "Topic2", "Topic3", "Topic4"}));
    EXPECT_EQ(w.View.TopicBoxSelected, 3);
    // The non-scrolling list keeps step; its number is the count plus the
    // counter, which it leaves alone.
    EXPECT_EQ(nonScroll.Topics.Count(), 4);
    EXPECT_EQ(nonScroll.TopicIndex(), 3);
    EXPECT_EQ(nonScroll.CurrentTopic().GetContext(), "Topic4");
    // 8 is the count, 4, plus the counter, 4.
    EXPECT_EQ(nonScroll.CurrentTopic().ContextNumber, 8);
    EXPECT_FALSE(nonScroll.Visible());
}

// The caret and selection are set first so that the test can see the new topic reset them; SelEnd
// -1 means no selection.
TEST_F(TopicOpsTest, ANewTopicShowsEmptyContentWithCaretAndSelectionReset) {
    SetContent(main, "some text");
    main.SetSelStart(1);
    main.SetSelEnd(4);
    main.SetCaretPos(5);
    AddTopics(1);
    EXPECT_EQ(main.TextLen(), 0);
    EXPECT_EQ(main.CaretPos(), 0);
    EXPECT_EQ(main.SelEnd(), -1);
    // The editor's buffer is now the new topic's Text, while the first topic still holds the nine
    // elements of "some text".
    EXPECT_EQ(main.Buffer(), &main.CurrentTopic().Text);
    EXPECT_EQ(main.Topics.Items(0).TextLength(), 9u) << "the old topic keeps its content";
}

// With Loading set, the topic box is not refreshed and the status is not written.
TEST_F(TopicOpsTest, WhileLoadingANewTopicLeavesTheWindowAlone) {
    main.Loading = true;
    main.NewTopic();
    EXPECT_EQ(w.View.TopicBoxRefreshes, 0);
    EXPECT_EQ(w.View.Status[1], "");
}

TEST_F(TopicOpsTest, NextAndPreviousWrapAround) {
    // After two additions the current topic is the last one, index 2, so Next must wrap to 0 and
    // Previous from 0 back to 2.
    AddTopics(2); // current: 2 (the last)
    Next();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(nonScroll.TopicIndex(), 0);
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
    Previous();
    EXPECT_EQ(main.TopicIndex(), 2);
    EXPECT_EQ(nonScroll.TopicIndex(), 2);
    EXPECT_EQ(w.View.Status[1], "#3 Topic3");
    EXPECT_EQ(w.View.TopicBoxSelected, 2);
    Previous();
    EXPECT_EQ(main.TopicIndex(), 1);
}

// With one topic, Next and Previous land on the same topic, yet the redisplay still puts the caret
// at 0 and keeps the three characters.
TEST_F(TopicOpsTest, WithOneTopicNextAndPreviousRedisplayIt) {
    SetContent(main, "abc");
    main.SetCaretPos(2);
    Next();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(main.CaretPos(), 0);
    EXPECT_EQ(main.TextLen(), 3);
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
    Previous();
    EXPECT_EQ(main.TopicIndex(), 0);
}

// The content lives in each topic's own record, so switching topics restores it.
TEST_F(TopicOpsTest, EachTopicKeepsItsOwnContent) {
    SetContent(main, "first");
    AddTopics(1);
    SetContent(main, "second");
    Next();
    EXPECT_EQ(Codes(main), "first");
    Next();
    EXPECT_EQ(Codes(main), "second");
}

// With three topics, 3 and -1 are out of range and leave index 1 in place.
TEST_F(TopicOpsTest, GotoTopicOutsideTheListDoesNothing) {
    AddTopics(2);
    main.GotoTopic(1);
    EXPECT_EQ(main.TopicIndex(), 1);
    main.GotoTopic(3);
    main.GotoTopic(-1);
    EXPECT_EQ(main.TopicIndex(), 1);
}

// The match is exact and case-sensitive, an empty context matches nothing, and a miss gives -1.
TEST_F(TopicOpsTest, FindTopicComparesContextsExactly) {
    AddTopics(2);
    main.Topics.Items(1).SetContext("Intro");
    EXPECT_EQ(main.FindTopic("Intro"), 1);
    EXPECT_EQ(main.FindTopic("intro"), -1);
    EXPECT_EQ(main.FindTopic("Topic3"), 2);
    EXPECT_EQ(main.FindTopic(""), -1);
}

// Trace: after one addition the current topic is 1, so the first Next reaches topic 0, whose main
// record has NonScroll set, and the second reaches topic 1, which does not.
TEST_F(TopicOpsTest, TheNonScrollingEditorShowsForTopicsWithANonScrollingRegion) {
    AddTopics(1);
    main.Topics.Items(0).NonScroll = true;
    Next();
    EXPECT_TRUE(nonScroll.Visible());
    Next();
    EXPECT_FALSE(nonScroll.Visible());
    main.GotoTopic(0);
    nonScroll.GotoTopic(0);
    EXPECT_TRUE(nonScroll.Visible());
}

// Colours come from the session window entry whose WindowType matches the current main topic; the
// default topics expect the main window's colours.
TEST_F(TopicOpsTest, TheWindowColourFollowsTheCurrentTopicsWindow) {
    TWindows popup;
    popup.WindowType = "popup";
    popup.Color = 0x112233;
    popup.NoScrollColor = 0x445566;
    w.Session.Windows.push_back(popup);
    AddTopics(2);
    // Only the scrolling-region records name windows; the region follows them.
    main.Topics.Items(1).WindowType = "popup";
    main.Topics.Items(2).WindowType = "nowhere";
    Next(); // 0: main
    EXPECT_EQ(main.Color, 0xE1FFFFu);
    EXPECT_EQ(nonScroll.Color, 0xC0C0C0u);
    Next(); // 1: popup
    EXPECT_EQ(main.Color, 0x112233u);
    EXPECT_EQ(nonScroll.Color, 0x445566u);
    // An unknown window type leaves both editors' colours as they were.
    Next(); // 2: no such window: the colours stay
    EXPECT_EQ(main.Color, 0x112233u);
    EXPECT_EQ(nonScroll.Color, 0x445566u);
}

// The expected values follow the topic's Props: an empty LeftIdent gives 120 and a non-numeric
// TabStops gives 0.
TEST_F(TopicOpsTest, ParagraphValuesComeFromTheCurrentTopic) {
    EXPECT_EQ(main.LeftIndent(), 300);
    EXPECT_EQ(main.TabStopWidth(), 720);
    main.CurrentTopic().Props.SetValues("LeftIdent", "");
    main.CurrentTopic().Props.SetValues("TabStops", "wide");
    EXPECT_EQ(main.LeftIndent(), 120);
    EXPECT_EQ(main.TabStopWidth(), 0);
}

// Deleting the only topic keeps the record: title, context and NonScroll survive, while text,
// keywords, macros and footnotes are cleared.
TEST_F(TopicOpsTest, DeletingTheOnlyTopicEmptiesItButKeepsTitleContextAndSettings) {
    TTopicItem& t = main.CurrentTopic();
    SetContent(main, "content");
    t.Title = "Welcome";
    t.SetContext("Start");
    t.Keywords = "a,b";
    t.Macros = "About()";
    t.Footnotes = "{A}x";
    t.NonScroll = true;
    SetContent(nonScroll, "region");
    main.DeleteTopic(true);
    ASSERT_EQ(main.Topics.Count(), 1);
    EXPECT_EQ(main.TextLen(), 0);
    // The cleared text still starts with a 0 terminator.
    EXPECT_EQ(t.Text[0], 0);
    EXPECT_TRUE(t.Chars.empty());
    EXPECT_EQ(t.Title, "Welcome");
    EXPECT_EQ(t.GetContext(), "Start");
    EXPECT_TRUE(t.NonScroll);
    EXPECT_EQ(t.Keywords, "");
    EXPECT_EQ(t.Macros, "");
    EXPECT_EQ(t.Footnotes, "");
    EXPECT_EQ(Codes(nonScroll), "region") << "the non-scrolling topic is left alone";
}

// Trace: with four topics and index 2 current, deleting leaves the old 0, 1 and 3 in both lists,
// both editors move to index 0, and the region shows because topic 0 has NonScroll set.
TEST_F(TopicOpsTest, DeletingRemovesTheSamePositionFromBothListsAndShowsTheFirst) {
    AddTopics(3);
    for (int i = 0; i < 4; ++i) {
        main.Topics.Items(i).Title = "main" + std::to_string(i);
        nonScroll.Topics.Items(i).Title = "region" + std::to_string(i);
    }
    main.Topics.Items(0).NonScroll = true;
    main.GotoTopic(2);
    nonScroll.GotoTopic(2);
    main.DeleteTopic(true);
    ASSERT_EQ(main.Topics.Count(), 3);
    ASSERT_EQ(nonScroll.Topics.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Positions 0 and 1 keep their titles; position 2 now holds the old topic 3.
        std::string expected = std::to_string(i < 2 ? i : i + 1);
        EXPECT_EQ(main.Topics.Items(i).Title, "main" + expected);
        EXPECT_EQ(nonScroll.Topics.Items(i).Title, "region" + expected);
    }
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(nonScroll.TopicIndex(), 0);
    // Both buffers are rebound to the new first topic rather than left on the removed one.
    EXPECT_EQ(main.Buffer(), &main.Topics.Items(0).Text);
    EXPECT_EQ(nonScroll.Buffer(), &nonScroll.Topics.Items(0).Text);
    EXPECT_TRUE(nonScroll.Visible());
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
    EXPECT_EQ(w.View.TopicBox, (std::vector<std::string>{"Topic1", "Topic2", "Topic4"}));
}

// Without refresh the topic box count and the status stay untouched, while the lists still shrink
// from three to two.
TEST_F(TopicOpsTest, DeletingWithoutRefreshLeavesTheWindowAlone) {
    AddTopics(2);
    int refreshes = w.View.TopicBoxRefreshes;
    w.View.Status[1] = "";
    main.DeleteTopic(false);
    EXPECT_EQ(main.Topics.Count(), 2);
    EXPECT_EQ(nonScroll.Topics.Count(), 2);
    EXPECT_EQ(w.View.TopicBoxRefreshes, refreshes);
    EXPECT_EQ(w.View.Status[1], "");
    // The editor still works on a live topic.
    SetContent(main, "ok");
    EXPECT_EQ(main.Topics.Items(0).TextLength(), 2u);
}

// The title, NonScroll flag and number set on the first topic, and the history, must all be gone
// after the reset.
TEST_F(TopicOpsTest, ResetTopicsLeavesOneEmptyTopic1) {
    AddTopics(3);
    SetContent(main, "text");
    main.Topics.Items(0).Title = "T";
    main.Topics.Items(0).NonScroll = true;
    main.Topics.Items(0).ContextNumber = 77;
    w.Session.TopicHistory = {"1", "2"};
    main.ResetTopics();
    nonScroll.ResetTopics();
    // The casts give the initializer list one element type so that both editors go through the
    // same checks.
    for (THelpEditor* e :
         {static_cast<THelpEditor*>(&main), static_cast<THelpEditor*>(&nonScroll)}) {
        ASSERT_EQ(e->Topics.Count(), 1);
        const TTopicItem& t = e->CurrentTopic();
        EXPECT_EQ(t.GetContext(), "Topic1");
        EXPECT_EQ(t.Title, "");
        EXPECT_EQ(t.ContextNumber, 1);
        EXPECT_EQ(t.WindowType, "main");
        EXPECT_FALSE(t.NonScroll);
        EXPECT_EQ(e->TextLen(), 0);
        EXPECT_EQ(e->CaretPos(), 0);
        EXPECT_EQ(e->Buffer(), &t.Text);
    }
    EXPECT_EQ(w.Session.NextTopicNumber, 1);
    EXPECT_TRUE(w.Session.TopicHistory.empty());
}

// With TopicsApp 0 the box is sorted ignoring case, with "Alpha" before "alpha", and the selection
// follows the current topic to its sorted place.
TEST_F(TopicOpsTest, TheTopicBoxIsSortedWhenTopicsAppIsZero) {
    AddTopics(3);
    const char* contexts[] = {"beta", "Alpha", "gamma", "alpha"};
    for (int i = 0; i < 4; ++i)
        main.Topics.Items(i).SetContext(contexts[i]);
    main.GotoTopic(2);
    w.Session.Prefs.TopicsApp = 0;
    main.RefreshTopicBox();
    EXPECT_EQ(w.View.TopicBox, (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
    EXPECT_EQ(w.View.TopicBoxSelected, 3);
    // The status still uses the topic's own number, 3, not its place in the box.
    EXPECT_EQ(w.View.Status[1], "#3 gamma");
    // With TopicsApp 4 the box keeps list order and the selection equals the topic index.
    w.Session.Prefs.TopicsApp = 4;
    main.RefreshTopicBox();
    EXPECT_EQ(w.View.TopicBox, (std::vector<std::string>{"beta", "Alpha", "gamma", "alpha"}));
    EXPECT_EQ(w.View.TopicBoxSelected, 2);
}

// Editors built from a session alone have no view, and each topic operation must still run.
TEST_F(TopicOpsTest, EditorsWithoutAViewWorkAlone) {
    TSession session = MakeSession();
    THelpEditor headless(session);
    TStaticEditor headlessRegion(headless);
    headless.NewTopic();
    headlessRegion.NewTopic();
    headless.NextTopic();
    headless.RefreshTopicBox();
    headless.DeleteTopic(true);
    EXPECT_EQ(headless.Topics.Count(), 1);
    EXPECT_EQ(headlessRegion.Topics.Count(), 1);
}

// Destroying either editor first must clear the other's pointer to it, and a region created later
// must start with as many topics as the main editor, here 1 after the add and delete.
TEST_F(TopicOpsTest, DestroyingEitherEditorFirstCutsTheLink) {
    TSession session = MakeSession();
    auto first = std::make_unique<THelpEditor>(session);
    auto region = std::make_unique<TStaticEditor>(*first);
    region.reset();
    EXPECT_EQ(first->NonScrollEditor(), nullptr);
    first->NewTopic();
    first->DeleteTopic(true);
    region = std::make_unique<TStaticEditor>(*first);
    EXPECT_EQ(region->Topics.Count(), first->Topics.Count());
    first.reset();
    EXPECT_EQ(region->MainEditor(), nullptr);
}

} // namespace
} // namespace taldrin::test
