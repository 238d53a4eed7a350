// The main window's topic commands on both editors.
#include <gtest/gtest.h>

#include "../editor/EditorFakes.h"
#include "../editor/EditorTestUtil.h"
#include "app/TopicCommands.h"
#include "editor/StaticEditor.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// The non-scrolling editor and the commands hold references to main, so they must be declared
// after it; declaration order is construction order. The world w owns the session, bar, view and
// dialogs that the tests inspect.
class TopicCommandsTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    THelpEditor main{w.Session, w.Services()};
    TStaticEditor nonScroll{main};
    TTopicCommands commands{main, nonScroll};

    // Five topics, "Topic1".."Topic5", the first one current.
    void FiveTopics() {
        // Four NewTopic calls on the single starting topic give five topics, leaving Topic5
        // (position 4) current. NextTopic then wraps round to position 0, and each NewTopic adds
        // one contents notification.
        for (int i = 0; i < 4; ++i)
            commands.NewTopic();
        commands.NextTopic();
        ASSERT_EQ(main.TopicIndex(), 0);
    }
    // Makes element `i` of `topic` in `editor` a topic jump to `target`.
    static TChar& MakeJump(THelpEditor& editor, int topic, size_t i, int32_t target) {
        TChar& c = editor.Topics.Items(topic).Chars[i];
        c.JumpType = jtContext;
        c.JumpKind = jkJumpLink;
        c.Jump = target;
        c.FontName = 4;
        c.FontSize = 20;
        c.FontStyle = fsBold;
        c.Color = 0x008000;
        return c;
    }
    static void Fill(THelpEditor& editor, int topic, std::string_view text) {
        // The current topic is saved and restored, so filling another topic leaves the editor
        // where it was.
        int32_t keep = editor.TopicIndex();
        editor.SetTopicIndex(topic);
        SetContent(editor, text);
        editor.SetTopicIndex(keep);
    }
};

// NewTopic resets the bar's style, font and size to the session defaults, adds the topic to both
// editors as "Topic2", and opens the properties.
TEST_F(TopicCommandsTest, NewTopicResetsTheBarAndOpensTheProperties) {
    w.Bar.Down = fsBold | fsItalic | fsUnderline;
    w.Bar.Font = 0;
    w.Bar.SetFontSizeIndex(9);
    commands.NewTopic();
    EXPECT_EQ(w.Bar.Down, 0);
    EXPECT_EQ(w.Bar.Font, w.Session.DefaultFontIndex);
    EXPECT_EQ(w.Bar.Size, w.Session.DefaultFontSizeIndex);
    EXPECT_EQ(main.Topics.Count(), 2);
    EXPECT_EQ(nonScroll.Topics.Count(), 2);
    EXPECT_EQ(main.CurrentTopic().GetContext(), "Topic2");
    EXPECT_EQ(w.View.TopicPropertiesShown, 1);
    EXPECT_EQ(w.View.ContentsNotified, 1);
    EXPECT_FALSE(w.Session.Modified) << "adding a topic is no content edit";
}

TEST_F(TopicCommandsTest, DeleteAsksFirstAndNoKeepsEverything) {
    FiveTopics();
    // The first queued answer, No, is taken for the confirmation.
    w.Dialogs.Answers = {TMsgResult::No};
    commands.DeleteTopic();
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    const auto& m = w.Dialogs.Messages[0];
    EXPECT_EQ(m.Text, "Deleting a topic may cause QEL to remove any jump references\r"
                      "Do you really want to continue ?");
    EXPECT_EQ(m.Caption, "Taldrin");
    EXPECT_EQ(m.Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(m.Icon, TMsgIcon::Stop);
    EXPECT_EQ(main.Topics.Count(), 5);
    // The 4 notifications all come from FiveTopics; a refused delete adds none.
    EXPECT_EQ(w.View.ContentsNotified, 4);
}

// Deleting position 2 of five: jumps to it lose their hotspot and text look (bold kept), jumps
// above it move down by one (3→2, 4→3), and jumps below it stay. The same is done in the
// non-scrolling editor.
TEST_F(TopicCommandsTest, DeletingTheThirdOfFiveCleansAndMovesTheJumps) {
    FiveTopics();
    Fill(main, 0, "abcd");
    Fill(main, 4, "xy");
    Fill(nonScroll, 1, "r");
    MakeJump(main, 0, 0, 2);      // to the deleted topic
    MakeJump(main, 0, 1, 3);      // to Topic4, which becomes position 2
    MakeJump(main, 0, 2, 1);      // before it: unchanged
    MakeJump(main, 4, 0, 4);      // to Topic5, which becomes 3
    MakeJump(nonScroll, 1, 0, 2); // the non-scrolling list too
    main.Topics.Items(0).Chars[3].Kind = ckButton;
    MakeJump(main, 0, 3, 2);
    // The delete acts on the current topic, so position 2 is made current in both editors.
    main.GotoTopicInBoth(2);

    commands.DeleteTopic();

    ASSERT_EQ(main.Topics.Count(), 4);
    ASSERT_EQ(nonScroll.Topics.Count(), 4);
    EXPECT_EQ(main.TopicIndex(), 0) << "the first topic is shown";
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
    const TCharList& first = main.Topics.Items(0).Chars;
    EXPECT_FALSE(first[0].IsHotspot());
    EXPECT_EQ(first[0].FontName, w.Session.DefaultFontIndex);
    // Size 10, colour 0 and the default font are the reset look; only the bold style survives.
    EXPECT_EQ(first[0].FontSize, 10);
    EXPECT_EQ(first[0].Color, 0u);
    EXPECT_EQ(first[0].FontStyle, fsBold);
    EXPECT_EQ(first[1].Jump, 2);
    EXPECT_EQ(main.Topics.Items(first[1].Jump).GetContext(), "Topic4");
    EXPECT_EQ(first[2].Jump, 1);
    EXPECT_EQ(first[3].Kind, ckButton);
    EXPECT_FALSE(first[3].IsHotspot());
    // A button loses its jump but keeps its font, size and colour.
    EXPECT_EQ(first[3].FontSize, 20) << "a button keeps its look";
    EXPECT_EQ(main.Topics.Items(3).Chars[0].Jump, 3);
    EXPECT_EQ(main.Topics.Items(3).GetContext(), "Topic5");
    EXPECT_FALSE(nonScroll.Topics.Items(1).Chars[0].IsHotspot());
    EXPECT_EQ(w.View.ContentsNotified, 5);
}

TEST_F(TopicCommandsTest, DeletingMovesTheHistoryWithTheTopics) {
    FiveTopics();
    // History entries are topic positions stored as text, pushed as each jump leaves a topic.
    main.FollowJump(2);     // history: 0
    main.FollowJump(4);     // history: 0 2
    main.FollowJump(3);     // history: 0 2 4, current Topic4
    commands.DeleteTopic(); // deletes position 3
    // Deleting position 3 turns the entry "4" into "3", and entries below it stay. The hint names
    // the topic at the last entry, which is now Topic5.
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0", "2", "3"}));
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic5");
    commands.BackToTopic();
    EXPECT_EQ(main.CurrentTopic().GetContext(), "Topic5");

    // Deleting the topic the history names drops its entries.
    main.GotoTopicInBoth(2); // Topic3
    // After BackToTopic popped "3" the history is {"0","2"}. GotoTopicInBoth adds no entry, so
    // deleting position 2 drops "2" and leaves {"0"}.
    commands.DeleteTopic();
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0"}));
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic1");
    main.GotoTopicInBoth(0);
    // Deleting position 0 removes the last entry, so Back is disabled and the hint loses its topic
    // name.
    commands.DeleteTopic();
    EXPECT_TRUE(w.Session.TopicHistory.empty());
    EXPECT_FALSE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic");
}

TEST_F(TopicCommandsTest, DeletingTheOnlyTopicEmptiesIt) {
    Fill(main, 0, "abc");
    main.CurrentTopic().Title = "Title";
    // The only topic is not removed: its content is emptied, while its title and other settings
    // stay.
    commands.DeleteTopic();
    EXPECT_EQ(main.Topics.Count(), 1);
    EXPECT_EQ(main.TextLen(), 0);
    EXPECT_EQ(main.CurrentTopic().Title, "Title");
}

// The copy takes the content of both editors (including jumps and a separate copy of the bitmap),
// the title, keywords, window, macros and footnotes. It gets the next context, "Topic2", and
// default paragraph values.
TEST_F(TopicCommandsTest, DuplicateCopiesContentAndSettingsUnderAFreshContext) {
    TWindows popup;
    popup.WindowType = "popup";
    popup.Color = 0x123456;
    w.Session.Windows.push_back(popup);
    Fill(main, 0, "Hello\x01");
    Fill(nonScroll, 0, "Region");
    TTopicItem& source = main.CurrentTopic();
    source.Chars[5].Kind = ckBitmap;
    source.Chars[5].SetBitmap(TBitmap{1, 1, {9}});
    source.Chars[5].SetBmpName("a.bmp");
    MakeJump(main, 0, 0, 0);
    source.Title = "Greeting";
    source.Keywords = "hello,world";
    source.WindowType = "popup";
    source.NonScroll = true;
    source.Macros = "About()";
    source.Footnotes = "{A}b";
    source.Props.SetValues("LeftIdent", "99");
    // Modified is cleared first, so the later check shows that duplicating sets it.
    w.Session.Modified = false;

    commands.DuplicateTopic();

    ASSERT_EQ(main.Topics.Count(), 2);
    EXPECT_EQ(main.TopicIndex(), 1);
    const TTopicItem& copy = main.CurrentTopic();
    EXPECT_EQ(copy.GetContext(), "Topic2");
    EXPECT_EQ(copy.ContextNumber, 2);
    // The source's "99" is not copied; the copy has the default "180".
    EXPECT_EQ(copy.Props.Values("LeftIdent"), "180") << "paragraph values are the copy's own";
    EXPECT_EQ(copy.Title, "Greeting");
    EXPECT_EQ(copy.Keywords, "hello,world");
    EXPECT_EQ(copy.WindowType, "popup");
    EXPECT_TRUE(copy.NonScroll);
    EXPECT_EQ(copy.Macros, "About()");
    EXPECT_EQ(copy.Footnotes, "{A}b");
    EXPECT_EQ(Codes(main), "Hello\x01");
    ASSERT_EQ(copy.Chars.size(), 6u);
    EXPECT_EQ(copy.Chars[0].Jump, 0);
    EXPECT_EQ(copy.Chars[0].FontSize, 20);
    ASSERT_NE(copy.Chars[5].Bitmap(), nullptr);
    EXPECT_NE(copy.Chars[5].Bitmap(), source.Chars[5].Bitmap()) << "a copy, not shared";
    EXPECT_EQ(copy.Chars[5].BmpName(), "a.bmp");
    EXPECT_EQ(Codes(nonScroll), "Region");
    EXPECT_EQ(nonScroll.TopicIndex(), 1);
    EXPECT_TRUE(nonScroll.Visible());
    // The copy's window type "popup" makes the main editor take that window's colour.
    EXPECT_EQ(main.Color, 0x123456u);
    EXPECT_EQ(w.View.TopicPropertiesShown, 1);
    EXPECT_TRUE(w.Session.Modified);
    // The source is untouched.
    EXPECT_EQ(main.Topics.Items(0).TextLength(), 6u);
    EXPECT_EQ(main.Topics.Items(0).Chars[5].Bitmap()->Pixels[0], 9u);
}

TEST_F(TopicCommandsTest, DuplicateEnlargesTheBufferForLongContent) {
    // 1500 characters need a text buffer of at least 1501 entries, the last one the terminating
    // zero.
    Fill(main, 0, std::string(1500, 'q'));
    commands.DuplicateTopic();
    EXPECT_EQ(main.TextLen(), 1500);
    EXPECT_GE(main.CurrentTopic().Text.size(), 1501u);
    EXPECT_EQ(main.CurrentTopic().Text[1500], 0);
    EXPECT_FALSE(nonScroll.Visible());
}

TEST_F(TopicCommandsTest, FindTopicGoesToTheContextOrSaysItDoesNotExist) {
    FiveTopics();
    // Replies are used one per FindTopic call: a known context, an unknown one, then nullopt for
    // Cancel.
    w.Dialogs.Replies = {std::string("Topic4"), std::string("Nowhere"), std::nullopt};
    commands.FindTopic();
    ASSERT_EQ(w.Dialogs.Inputs.size(), 1u);
    EXPECT_EQ(w.Dialogs.Inputs[0].Caption, "Find Topic");
    EXPECT_EQ(w.Dialogs.Inputs[0].Prompt, "Topic Context");
    EXPECT_EQ(w.Dialogs.Inputs[0].Initial, "");
    EXPECT_EQ(main.TopicIndex(), 3);
    EXPECT_EQ(nonScroll.TopicIndex(), 3);

    commands.FindTopic();
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    // An unknown context shows this message and leaves the current topic as it was.
    EXPECT_EQ(w.Dialogs.Messages[0].Text, "The specified topic context don't exists");
    EXPECT_EQ(w.Dialogs.Messages[0].Caption, "Find topic");
    EXPECT_EQ(w.Dialogs.Messages[0].Icon, TMsgIcon::Stop);
    EXPECT_EQ(main.TopicIndex(), 3);

    commands.FindTopic(); // cancelled
    EXPECT_EQ(w.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(main.TopicIndex(), 3);
}

// The number typed is a zero-based position. Positions outside 0 to Count - 1 are ignored, but the
// editor still gets the focus.
TEST_F(TopicCommandsTest, GotoTopicTakesAZeroBasedNumber) {
    FiveTopics();
    main.GotoTopicInBoth(2);
    w.Dialogs.Replies = {std::string("0")};
    commands.GotoTopic();
    EXPECT_EQ(w.Dialogs.Inputs[0].Caption, "Goto topic");
    EXPECT_EQ(w.Dialogs.Inputs[0].Prompt, "Topic number");
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(nonScroll.TopicIndex(), 0);
    EXPECT_EQ(w.View.EditorFocused, 1);

    for (const char* outside : {"5", "-1"}) {
        w.Dialogs.Replies = {std::string(outside)};
        commands.GotoTopic();
        EXPECT_EQ(main.TopicIndex(), 0) << outside;
    }
    // One focus came from the valid number and two from the ignored ones, so the focus is given
    // even when the number is refused.
    EXPECT_EQ(w.View.EditorFocused, 3);

    w.Dialogs.Replies = {std::string("4")};
    commands.GotoTopic();
    EXPECT_EQ(main.TopicIndex(), 4);
}

// Text that is no number lets EConvertError out of GotoTopic, while Cancel does nothing.
TEST_F(TopicCommandsTest, GotoTopicWithTextThatIsNoNumberRaisesTheConversionError) {
    w.Dialogs.Replies = {std::string("two")};
    try {
        commands.GotoTopic();
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'two' is not a valid integer value");
    }
    w.Dialogs.Replies = {std::nullopt};
    EXPECT_NO_THROW(commands.GotoTopic()) << "cancel does nothing";
}

// The box picks a topic by context and moves both editors there.
TEST_F(TopicCommandsTest, TheTopicBoxGoesToTheChosenContext) {
    FiveTopics();
    commands.TopicBoxChange("Topic3");
    EXPECT_EQ(main.TopicIndex(), 2);
    EXPECT_EQ(nonScroll.TopicIndex(), 2);
    EXPECT_EQ(w.View.EditorFocused, 1);
    main.SetCaretPos(0);
    Fill(main, 2, "abc");
    main.SetCaretPos(2);
    // Picking the topic already shown keeps the caret where it is and only focuses the editor.
    commands.TopicBoxChange("Topic3"); // the current one: nothing but the focus
    EXPECT_EQ(main.CaretPos(), 2);
    EXPECT_EQ(w.View.EditorFocused, 2);
}

// JumpTo follows only a topic jump at the caret, so a macro hotspot does nothing. Following a jump
// pushes the source position "0", puts the caret at 0 and enables Back.
TEST_F(TopicCommandsTest, JumpToFollowsTheTopicJumpAtTheCaretWithHistory) {
    FiveTopics();
    Fill(main, 0, "go here");
    MakeJump(main, 0, 3, 4);
    main.Topics.Items(0).Chars[1].JumpType = jtMacro;
    main.SetCaretPos(1);
    commands.JumpTo(); // a macro hotspot: nothing
    EXPECT_EQ(main.TopicIndex(), 0);
    main.SetCaretPos(3);
    commands.JumpTo();
    EXPECT_EQ(main.TopicIndex(), 4);
    EXPECT_EQ(nonScroll.TopicIndex(), 4);
    EXPECT_EQ(main.CaretPos(), 0);
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0"}));
    EXPECT_TRUE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic1");
    commands.BackToTopic();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_FALSE(w.View.BackEnabled);
}

// ActiveEditor decides whose character is read, and both editors still move to the target.
TEST_F(TopicCommandsTest, JumpToUsesTheActiveEditor) {
    FiveTopics();
    Fill(nonScroll, 0, "r");
    MakeJump(nonScroll, 0, 0, 2);
    commands.ActiveEditor = &nonScroll;
    commands.JumpTo();
    EXPECT_EQ(main.TopicIndex(), 2);
    EXPECT_EQ(nonScroll.TopicIndex(), 2);
}

// JumpToTopic moves both editors but records no history. It refreshes the topic box and selects
// the target position there.
TEST_F(TopicCommandsTest, JumpToTopicGoesThereWithoutHistory) {
    FiveTopics();
    Fill(main, 0, "x");
    MakeJump(main, 0, 0, 3);
    int refreshes = w.View.TopicBoxRefreshes;
    commands.JumpToTopic();
    EXPECT_EQ(main.TopicIndex(), 3);
    EXPECT_EQ(nonScroll.TopicIndex(), 3);
    EXPECT_TRUE(w.Session.TopicHistory.empty());
    EXPECT_FALSE(w.View.BackEnabled);
    EXPECT_GT(w.View.TopicBoxRefreshes, refreshes);
    EXPECT_EQ(w.View.TopicBoxSelected, 3);
}

TEST_F(TopicCommandsTest, AJumpToAMissingTopicIsIgnored) {
    Fill(main, 0, "x");
    // Position 7 does not exist in a one-topic project, so both commands ignore the jump and
    // record no history.
    MakeJump(main, 0, 0, 7);
    commands.JumpTo();
    commands.JumpToTopic();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_TRUE(w.Session.TopicHistory.empty());
}

} // namespace
} // namespace taldrin::test
