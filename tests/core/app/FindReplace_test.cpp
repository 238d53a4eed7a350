// Find and replace on the two editors: FindText, ReplaceSelection, and the
// Find and Replace command flows with their messages.
#include <gtest/gtest.h>

#include "../editor/EditorFakes.h"
#include "../editor/EditorTestUtil.h"
#include "../editor/FakeScreen.h"
#include "app/FindReplace.h"
#include "editor/ClipboardData.h"
#include "editor/StaticEditor.h"

namespace taldrin::test {
namespace {

// The main editor, the region editor and the search share one session. TFindReplace moves both
// editors together.
class FindReplaceTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    TFakeClipboard clipboard;
    TFakeContentDialogs contentDialogs;
    // Members are built in declaration order, so clipboard and contentDialogs exist before
    // Services() hands their addresses to main.
    THelpEditor main{w.Session, Services()};
    TStaticEditor regions{main};
    TFindReplace search{main, regions};

    TEditorServices Services() {
        TEditorServices s = w.Services();
        s.Clipboard = &clipboard;
        s.ContentDialogs = &contentDialogs;
        return s;
    }
    // One topic per text, the first one current.
    void Topics(std::initializer_list<std::string_view> texts) {
        int32_t n = 0;
        for (std::string_view text : texts) {
            if (n++ > 0) {
                main.NewTopic();
                regions.NewTopic();
            }
            SetContent(main, text);
        }
        main.GotoTopicInBoth(0);
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> r;
        for (const auto& m : w.Dialogs.Messages)
            r.push_back(m.Text);
        return r;
    }
};

// FindText returns the index of the first match at or after the caret, or -1. The match is
// case-sensitive: "Foo" is at 2 and "foo" at 6. A CR matches as a code. An empty search, an empty
// topic or a caret at the end gives -1. For "foo foo" with the caret at 1, the first match is at
// 4.
TEST(FindText, ComparesTheCodesFromTheCaretOn) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    const struct {
        std::string_view Content;
        int32_t Caret;
        std::string_view Search;
        int32_t Found;
    } cases[] = {
        {"a Foo foo", 0, "foo", 6}, {"a Foo foo", 0, "Foo", 2}, {"foo", 1, "foo", -1},
        {"foo foo", 1, "foo", 4},   {"foo", 0, "", -1},         {"ab\rcd", 0, "b\rc", 1},
        {"", 0, "x", -1},           {"abc", 3, "c", -1},
    };
    for (const auto& c : cases) {
        SetContent(editor, c.Content);
        editor.SetCaretPos(c.Caret);
        EXPECT_EQ(FindText(editor, c.Search), c.Found) << c.Content << " / " << c.Search;
    }
}

// Changing the font size or jump type of elements inside the match does not split it. The whole of
// "hello", 4 to 9, is selected with the caret at its start.
TEST_F(FindReplaceTest, AMatchRunsAcrossFontsAndHotspotBoundaries) {
    Topics({"say hello"});
    main.CurrentTopic().Chars[5].FontSize = 20;
    main.CurrentTopic().Chars[6].JumpType = jtContext;
    search.Find(main, {"hello"});
    EXPECT_EQ(main.CaretPos(), 4);
    EXPECT_EQ(main.SelStart(), 4);
    EXPECT_EQ(main.SelEnd(), 9);
    EXPECT_TRUE(w.Dialogs.Messages.empty());
}

// With the caret at 2, the "abc" at 0 is missed. An empty search string is reported too, with two
// spaces in the message.
TEST_F(FindReplaceTest, TheCurrentTopicIsSearchedFromTheCaretOnly) {
    Topics({"abc def"});
    main.SetCaretPos(2);
    search.Find(main, {"abc"});
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(w.Dialogs.Messages[0].Text, "Search string abc not found");
    EXPECT_EQ(w.Dialogs.Messages[0].Caption, "Taldrin");
    EXPECT_EQ(w.Dialogs.Messages[0].Icon, TMsgIcon::Information);
    search.Find(main, {"Abc"});
    search.Find(main, {""});
    EXPECT_EQ(MessageTexts()[2], "Search string  not found");
}

// The options are text, make-jump, then all topics. Starting in the last topic, the search wraps
// to topic 0, and both editors and the status bar follow.
TEST_F(FindReplaceTest, AllTopicsContinuesFromTheLastTopicWithTheFirst) {
    Topics({"one target", "two", "three"});
    main.GotoTopicInBoth(2);
    search.Find(main, {"target", false, true});
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(regions.TopicIndex(), 0);
    EXPECT_EQ(main.SelStart(), 4);
    EXPECT_EQ(main.SelEnd(), 10);
    EXPECT_EQ(w.View.Status[1], "#1 Topic1");
}

// The search wraps from topic 1 back to topic 1 but stops there, so the "miss" before caret 5 is
// never found. The caret returns to 0 with no selection.
TEST_F(FindReplaceTest, AllTopicsStopsBackAtTheStartTopicWithoutSearchingItsBeginning) {
    Topics({"x", "miss here", "y"});
    main.GotoTopicInBoth(1);
    main.SetCaretPos(5);
    search.Find(main, {"miss", false, true});
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Search string miss not found"}));
    EXPECT_EQ(main.TopicIndex(), 1);
    EXPECT_EQ(main.CaretPos(), 0);
    EXPECT_FALSE(main.HasSelection());
}

// The region editor searches the region texts, and a match there moves the main editor to the same
// topic.
TEST_F(FindReplaceTest, TheNonScrollingEditorSearchesItsOwnRegions) {
    Topics({"main text", "more"});
    regions.SetTopicIndex(1);
    SetContent(regions, "region text");
    regions.SetTopicIndex(0);
    search.Find(regions, {"region", false, true});
    EXPECT_EQ(main.TopicIndex(), 1);
    EXPECT_EQ(regions.TopicIndex(), 1);
    EXPECT_EQ(regions.SelEnd(), 6);
}

// A null Element means the dialog is making a new hotspot from the selection, not editing an
// existing one.
TEST_F(FindReplaceTest, MakeJumpOpensTheJumpPropertiesForANewHotspotOfTheMatch) {
    Topics({"ab target"});
    search.Find(main, {"target", true, false});
    ASSERT_EQ(contentDialogs.JumpProperties.size(), 1u);
    EXPECT_EQ(contentDialogs.JumpProperties[0].Editor, &main);
    EXPECT_EQ(contentDialogs.JumpProperties[0].Element, nullptr) << "a new hotspot";
    EXPECT_EQ(main.SelStart(), 3);
    EXPECT_EQ(main.SelEnd(), 9) << "the selection the hotspot is made of";
    // Not found: no dialog.
    search.Find(main, {"absent", true, false});
    EXPECT_EQ(contentDialogs.JumpProperties.size(), 1u);
}

// Trace: "a" becomes "aa" after Yes, and the search finds the a at 1. Yes makes "aaa", and the a
// at 2 is found. Cancel stops there with 2 to 3 selected.
TEST_F(FindReplaceTest, ReplacingAByAaFindsTheSecondAOfEachReplacementAgain) {
    Topics({"a"});
    w.Dialogs.Answers = {TMsgResult::Yes, TMsgResult::Yes, TMsgResult::Cancel};
    search.Replace(main, {"a", "aa"});
    EXPECT_EQ(Codes(main), "aaa");
    EXPECT_EQ(main.SelStart(), 2) << "cancel leaves the match selected";
    EXPECT_EQ(main.SelEnd(), 3);
    ASSERT_EQ(w.Dialogs.Messages.size(), 3u);
    EXPECT_EQ(w.Dialogs.Messages[0].Text, "Replace string");
    EXPECT_EQ(w.Dialogs.Messages[0].Caption, "Confirm");
    EXPECT_EQ(w.Dialogs.Messages[0].Buttons, TMsgButtons::YesNoCancel);
    // The replaced text is on the clipboard as elements.
    ASSERT_TRUE(clipboard.Private);
    std::vector<TChar> cut = DecodeClipboardElements(*clipboard.Private, 2);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].Ch, 'a');
}

// No leaves the first "a" unchanged. Yes replaces the second.
TEST_F(FindReplaceTest, NoSkipsAMatch) {
    Topics({"a b a"});
    w.Dialogs.Answers = {TMsgResult::No, TMsgResult::Yes};
    search.Replace(main, {"a", "X"});
    EXPECT_EQ(Codes(main), "a b X");
    EXPECT_EQ(w.Dialogs.Messages.size(), 2u) << "a match was found: no message";
}

// Topics 0 and 1 hold three matches, one for each Yes. Topic 2 holds "dog", so the last topic
// searched has no match and the search reports it.
TEST_F(FindReplaceTest, ReplaceInAllTopicsReportsWhenTheLastTopicSearchedHadNoMatch) {
    Topics({"cat", "cat cat", "dog"});
    w.Dialogs.Answers = {TMsgResult::Yes, TMsgResult::Yes, TMsgResult::Yes};
    search.Replace(main, {"cat", "cow", true});
    EXPECT_EQ(main.Topics.Items(0).Chars.size(), 3u);
    // Text is read up to its first zero byte, so this also shows that it ends right after "cow".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(main.Topics.Items(0).Text.data())), "cow");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(main.Topics.Items(1).Text.data())),
              "cow cow");
    EXPECT_EQ(main.TopicIndex(), 0) << "back at the start topic";
    EXPECT_EQ(MessageTexts().back(), "Search string cat not found")
        << "the last topic had no match";

    // When the last topic searched had a match, nothing is reported.
    w.Dialogs.Messages.clear();
    SetContent(main, "cat");
    main.GotoTopicInBoth(2);
    SetContent(main, "cat");
    main.GotoTopicInBoth(0);
    w.Dialogs.Answers = {TMsgResult::No, TMsgResult::No};
    search.Replace(main, {"cat", "cow", true});
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Replace string", "Replace string"}));
}

// The selection runs backwards, 4 to 1. It still replaces "bcd", and the selection then covers the
// inserted "XY".
TEST_F(FindReplaceTest, ReplaceSelectionSelectsTheInsertedText) {
    Topics({"abcdef"});
    main.SetSelStart(4);
    main.SetSelEnd(1);
    ReplaceSelection(main, "XY");
    EXPECT_EQ(Codes(main), "aXYef");
    EXPECT_EQ(main.SelStart(), 1);
    EXPECT_EQ(main.SelEnd(), 3);
}

// The fake records the text the dialog was shown with, then replaces it with "two" as a user
// would, and returns Accept for both dialogs.
class TFakeFindDialogs : public IFindDialogs {
  public:
    bool Accept = true;
    std::string Shown;
    bool ExecuteFind(TFindOptions& o) override {
        Shown = o.SearchText;
        o.SearchText = "two";
        return Accept;
    }
    bool ExecuteReplace(TReplaceOptions& o) override { return Accept; }
};

// Cancel neither selects nor reports anything. On the next opening the dialog shows "two" from the
// first call, so the options are kept between calls. "two" is found at 4.
TEST_F(FindReplaceTest, TheDialogKeepsItsContentsAndCancelDoesNothing) {
    Topics({"one two"});
    TFakeFindDialogs dialogs;
    dialogs.Accept = false;
    search.Find1Click(main, dialogs);
    EXPECT_FALSE(main.HasSelection());
    EXPECT_TRUE(w.Dialogs.Messages.empty());
    dialogs.Accept = true;
    search.Find1Click(main, dialogs);
    EXPECT_EQ(dialogs.Shown, "two");
    EXPECT_EQ(main.SelStart(), 4);
}

} // namespace
} // namespace taldrin::test
