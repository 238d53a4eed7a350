// The mouse: hit testing, clicks, drags, double-clicks and SelectWord.
#include "ScreenFixture.h"

namespace taldrin::test {
namespace {

class MouseTest : public ScreenTest {
  protected:
    // Makes elements [from, to) one topic jump to `target`.
    void Jump(int32_t from, int32_t to, int32_t target) {
        for (int32_t i = from; i < to; ++i) {
            At(i).JumpType = jtContext;
            At(i).JumpKind = jkJumpLink;
            At(i).Jump = target;
        }
    }
    // A first press and release, then a second press flagged ssDouble, in the order the events of
    // a double-click arrive.
    void DoubleClick(int32_t i) {
        Click(i);
        Release();
        Click(i, ssDouble);
        Release();
    }
};

TEST_F(MouseTest, HitTestFindsTheRowByYAndTheElementByX) {
    // Content a0 b1 c2 break3, break4, d5 e6, rows 17 high with a at x 20 to 28. Here x 28 still
    // hits a and 29 hits b; past a row's end, or left of the margin, gives that row's break; past
    // the last row's end gives 7, the content length; below the last row gives -1.
    Show("abc\r\rde");
    const struct {
        int X, Y;
        int32_t Index;
    } cases[] = {
        {21, 5, 0},  {28, 5, 0},  {29, 16, 1},  {300, 5, 3},  {5, 5, 3},
        {50, 20, 4}, {21, 40, 5}, {300, 40, 7}, {21, 60, -1},
    };
    for (auto c : cases)
        EXPECT_EQ(editor.HitTest(c.X, c.Y), c.Index) << c.X << "," << c.Y;
    w.Window.HasFocus = false;
    EXPECT_EQ(editor.HitTest(21, 5), -1) << "only with the focus";
}

TEST_F(MouseTest, AClickPlacesTheCaretAndTheAnchorAndTakesTheFocus) {
    Show("abcdef");
    w.Window.HasFocus = false;
    Click(3);
    EXPECT_TRUE(w.Window.HasFocus);
    EXPECT_EQ(editor.CaretPos(), 3);
    EXPECT_EQ(editor.SelStart(), 3);
    EXPECT_TRUE(editor.Selecting());
    Release();
    EXPECT_FALSE(editor.Selecting());
}

TEST_F(MouseTest, DraggingFromThreeToTheMiddleOfSevenSelectsBothInclusive) {
    Show("0123456789");
    Click(3);
    MoveTo(5);
    MoveTo(7);
    Release();
    // The element under the pointer is included, so the selection runs from 3 up to 8.
    EXPECT_EQ(editor.SelLow(), 3);
    EXPECT_EQ(editor.SelHigh(), 8);
    EXPECT_EQ(editor.CaretPos(), 8) << "at the free end";
    editor.CopyToClipboard();
    ASSERT_TRUE(w.Clipboard.Private);
    EXPECT_EQ(w.Clipboard.Private->substr(0, 8), std::string("\x05\0\0\0\x17\0\0\0", 8))
        << "five records of three bytes";
}

TEST_F(MouseTest, AMoveSelectsOnlyWhileTheLeftButtonAloneIsHeld) {
    Show("0123456789");
    Click(3);
    // A move with both buttons, or with none, does not extend the selection; a move with no button
    // only sets the hover position.
    MoveTo(6, ssLeft | ssRight);
    EXPECT_FALSE(editor.HasSelection());
    MoveTo(6, 0);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.HoverPos(), 6);
    Release();
    MoveTo(8);
    EXPECT_FALSE(editor.HasSelection()) << "the drag ended with the release";
}

TEST_F(MouseTest, ADoubleClickInsideAJumpWithSpacesAroundSelectsExactlyItsRun) {
    Show("go here now");
    // Elements 3 to 6 spell "here", between the spaces at 2 and 7.
    Jump(3, 7, 1);
    DoubleClick(5);
    EXPECT_EQ(editor.SelStart(), 3);
    EXPECT_EQ(editor.SelEnd(), 7);
    EXPECT_EQ(editor.CaretPos(), 7) << "at the free end";
}

TEST_F(MouseTest, PlainTextJoinsAHotspotsRunButNotTheOtherWayRound) {
    Show("ab"
         "cd ef");
    // Here c and d at 2 and 3 are the hotspot: from it the word reaches back over plain a and b,
    // but from plain a it stops where the hotspot begins.
    Jump(2, 4, 1);
    DoubleClick(2);
    EXPECT_EQ(editor.SelLow(), 0);
    EXPECT_EQ(editor.SelHigh(), 4);
    DoubleClick(0);
    EXPECT_EQ(editor.SelLow(), 0);
    EXPECT_EQ(editor.SelHigh(), 2);
}

TEST_F(MouseTest, AWordThatEndsItsLineIsSelectedWithoutTheBreak) {
    Show("ab cd\ref");
    DoubleClick(4);
    EXPECT_EQ(editor.SelLow(), 3);
    EXPECT_EQ(editor.SelHigh(), 5);
    // Content a0 b1 space2 c3 d4 break5 e6 f7; at 8, the end of the content, there is no word and
    // the selection start becomes 0.
    editor.SetCaretPos(8);
    editor.SelectWord();
    EXPECT_FALSE(editor.HasSelection()) << "at the end of the content";
    EXPECT_EQ(editor.SelStart(), 0);
}

TEST_F(MouseTest, ARightClickOutsideAHotspotPopsUpTheMenu) {
    Show("abc");
    // The pointer is moved there first, then a right press and release; the popup is asked for at
    // the click's coordinates.
    editor.MouseMove(0, 21, 5);
    editor.MouseDown(TMouseButton::Right, ssRight, 21, 5);
    editor.MouseUp(TMouseButton::Right, 0, 21, 5);
    EXPECT_EQ(w.Window.Popups, (std::vector<std::pair<int, int>>{{21, 5}}));
}

} // namespace
} // namespace taldrin::test
