// Hotspots, bitmaps and buttons: the hover cursor and hints, following a
// topic jump with the right button, and inserting, changing and clearing.
#include "ScreenFixture.h"
#include "app/TopicCommands.h"
#include "editor/StaticEditor.h"

namespace taldrin::test {
namespace {

// Fixture with the main editor and its non-scrolling partner, both on two topics. The text "go
// jump now" is shown in topic 0, and its elements 3 to 6 ("jump") become one context hotspot
// leading to topic 1.
class HotspotsTest : public ScreenTest {
  protected:
    TStaticEditor regions{editor};
    void SetUp() override {
        ScreenTest::SetUp();
        editor.NewTopic();
        regions.NewTopic(); // "Topic2", current
        editor.GotoTopicInBoth(0);
        Show("go jump now");
        for (int32_t i = 3; i < 7; ++i) {
            At(i).JumpType = jtContext;
            At(i).JumpKind = jkJumpHotspot;
            At(i).Jump = 1;
        }
    }
    // The move comes first so the editor knows the hovered element; the right button is in the
    // shift state only while it is down.
    void RightClick(int32_t i, TShiftState shift = 0) {
        TRect r = RectOf(i);
        editor.MouseMove(0, r.Left + 1, r.Top + 1);
        editor.MouseDown(TMouseButton::Right, shift | ssRight, r.Left + 1, r.Top + 1);
        editor.MouseUp(TMouseButton::Right, shift, r.Left + 1, r.Top + 1);
    }
};

// Element 4 is inside the hotspot and element 1 is not. The last move goes below the text, where
// HoverPos gives -1.
TEST_F(HotspotsTest, HoveringAHotspotShowsTheHandAndTheHintMovingOffClearsThem) {
    MoveTo(1, 0);
    EXPECT_EQ(w.Window.Cursor, TCursorKind::IBeam);
    MoveTo(4, 0);
    EXPECT_EQ(w.Window.Cursor, TCursorKind::Hand);
    EXPECT_EQ(w.View.Status[2],
              "Jump to \"Topic2\" Topic Context. Right Click to Jump, Ctrl-Right Click properties");
    MoveTo(1, 0);
    EXPECT_EQ(w.Window.Cursor, TCursorKind::IBeam);
    EXPECT_EQ(w.View.Status[2], "");
    MoveTo(4, 0);
    editor.MouseMove(0, 20, 160); // the empty space below the text
    EXPECT_EQ(editor.HoverPos(), -1);
    EXPECT_EQ(w.Window.Cursor, TCursorKind::IBeam);
    EXPECT_EQ(w.View.Status[2], "");
}

TEST_F(HotspotsTest, HintsOfHelpFileAndMacroHotspots) {
    At(0).JumpType = jtHelpFile;
    At(0).SetHelpName("other.hlp");
    At(1).JumpType = jtMacro;
    At(1).SetMacroStr("Exit()");
    MoveTo(0, 0);
    EXPECT_EQ(w.View.Status[2], "Jump to HelpFile. [other.hlp]");
    MoveTo(1, 0);
    EXPECT_EQ(w.View.Status[2], "Call macros. [Exit()]");
}

// After the jump both editors show topic 1 with the caret at 0. The history keeps "0", the topic
// left, and Back names it; a followed jump opens no menu.
TEST_F(HotspotsTest, RightClickingATopicJumpFollowsItWithHistory) {
    editor.SetCaretPos(5);
    RightClick(4);
    EXPECT_EQ(editor.TopicIndex(), 1);
    EXPECT_EQ(regions.TopicIndex(), 1);
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_TRUE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic1");
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0"}));
    EXPECT_TRUE(w.Window.Popups.empty());
}

// With Ctrl the dialog gets the hotspot element itself, the topic stays, and the caret stays at 0,
// where SetUp left it.
TEST_F(HotspotsTest, CtrlRightClickOpensTheJumpPropertiesInstead) {
    RightClick(4, ssCtrl);
    EXPECT_EQ(editor.TopicIndex(), 0);
    ASSERT_EQ(w.ContentDialogs.JumpProperties.size(), 1u);
    EXPECT_EQ(w.ContentDialogs.JumpProperties[0].Element, &At(4));
    EXPECT_EQ(editor.CaretPos(), 0);
}

// A macro hotspot is not followed by a right click and gets no menu. Once a selection exists, a
// right click on the topic hotspot gives the popup instead of the jump.
TEST_F(HotspotsTest, OtherHotspotsFollowNothingAndASelectionGetsTheMenu) {
    At(0).JumpType = jtMacro;
    RightClick(0);
    EXPECT_EQ(editor.TopicIndex(), 0);
    EXPECT_TRUE(w.Window.Popups.empty()) << "no menu either";
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    RightClick(4);
    EXPECT_EQ(editor.TopicIndex(), 0);
    EXPECT_EQ(w.Window.Popups.size(), 1u);
}

// The blank caption is one character of Arial 8 (6 pixels) and the rectangle is 20 wide, so the
// button adds 14 pixels; "Quit" is 4 * 6 + 14 = 38 wide (36 to 74). Its height is 8 + 3 + 4 = 15.
TEST_F(HotspotsTest, AButtonWithAnEmptyCaptionGetsOneBlankAndTheCaretStaysInFront) {
    editor.SetCaretPos(2);
    editor.InsertButton("", "Exit()");
    EXPECT_EQ(Codes(editor), "go\x02 jump now");
    EXPECT_EQ(editor.CaretPos(), 2);
    EXPECT_EQ(At(2).Kind, ckButton);
    EXPECT_EQ(At(2).HelpName(), " ");
    EXPECT_EQ(At(2).MacroStr(), "Exit()");
    EXPECT_EQ(Layout(2).Height, 15) << "Arial 8: 11 + 4";
    EXPECT_EQ(RectOf(2), (TRect{36, 2, 56, 17}));
    editor.UpdateButton("Quit", "Exit()\r\nBack()");
    EXPECT_EQ(At(2).HelpName(), "Quit");
    EXPECT_EQ(At(2).MacroStr(), "Exit()\r\nBack()");
    EXPECT_EQ(RectOf(2), (TRect{36, 2, 74, 17}));
    editor.SetCaretPos(0);
    // The caret is on a plain character, so UpdateButton has no button to change.
    editor.UpdateButton("No", "");
    EXPECT_EQ(At(0).Kind, ckChar) << "only a button is changed";
}

// The picture is 12 by 30. A file that fails to load still inserts an element, with no bitmap and
// one message.
TEST_F(HotspotsTest, ABitmapIsInsertedInFrontOfTheCaretAndAMissingFileIsReported) {
    w.Pictures.Files["a.bmp"] = Picture(12, 30);
    editor.SetCaretPos(2);
    editor.InsertBitmap("a.bmp");
    EXPECT_EQ(Codes(editor), "go\x01 jump now");
    EXPECT_EQ(editor.CaretPos(), 2);
    EXPECT_EQ(At(2).Kind, ckBitmap);
    EXPECT_EQ(At(2).BmpName(), "a.bmp");
    EXPECT_EQ(editor.StoredLineHeight(0), 34);
    EXPECT_TRUE(w.Dialogs.Messages.empty());
    editor.InsertBitmap("missing.bmp");
    EXPECT_EQ(Codes(editor), "go\x01\x01 jump now");
    EXPECT_EQ(At(2).Bitmap(), nullptr);
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(w.Dialogs.Messages[0].Text, "The bitmap file \"missing.bmp\" could not be loaded");
}

// The selection 7 to 2, made backwards, covers elements 2 to 6. Hotspots, style and colour are
// cleared but the bitmap keeps its kind, and the whole 400 by 170 client area is copied to the
// screen.
TEST_F(HotspotsTest, ClearFormattingLeavesPlainBlackRegularTextAndBitmapsTheirKind) {
    At(5).FontStyle = fsBold | fsItalic;
    At(5).Color = 0x0000FF;
    At(2).Kind = ckBitmap;
    editor.SetSelStart(7);
    editor.SetSelEnd(2); // made right to left
    w.Window.ClearOps();
    editor.ClearFormatting();
    for (int32_t i = 3; i < 7; ++i) {
        EXPECT_FALSE(At(i).IsHotspot()) << i;
        EXPECT_EQ(At(i).JumpKind, jkNone);
        EXPECT_EQ(At(i).Jump, -1);
    }
    EXPECT_EQ(At(5).FontStyle, 0);
    EXPECT_EQ(At(5).Color, 0u);
    EXPECT_EQ(At(2).Kind, ckBitmap);
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy)[0].Rect, (TRect{0, 0, 400, 170}));
    EXPECT_TRUE(editor.Modified());
}

// Caret 4 is inside the hotspot, so the dialog gets element 4; caret 1 is on plain text, so it
// gets null.
TEST_F(HotspotsTest, JumpPropertiesTakeTheHotspotAtTheCaretOrMakeANewOne) {
    TTopicCommands commands(editor, regions);
    editor.SetCaretPos(4);
    commands.JumpProperties();
    editor.SetCaretPos(1);
    commands.JumpProperties();
    ASSERT_EQ(w.ContentDialogs.JumpProperties.size(), 2u);
    EXPECT_EQ(w.ContentDialogs.JumpProperties[0].Element, &At(4));
    EXPECT_EQ(w.ContentDialogs.JumpProperties[1].Element, nullptr);
}

// Panel 0 shows line and column of the caret, both 1 at position 0 of the new topic.
TEST_F(HotspotsTest, CtrlJFollowsTheTopicJumpAtTheCaretAndPlacesTheCaretAtZero) {
    TTopicCommands commands(editor, regions);
    editor.SetCaretPos(5);
    commands.JumpTo();
    EXPECT_EQ(editor.TopicIndex(), 1);
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_EQ(w.View.Status[0], "  1:  1");
}

} // namespace
} // namespace taldrin::test
