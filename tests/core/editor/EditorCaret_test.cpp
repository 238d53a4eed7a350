// The caret and scrolling: UpdateCaret's vertical and horizontal rules, the
// caret's size, the status text, both scroll bars, page keys and focus.
#include "ScreenFixture.h"

namespace taldrin::test {
namespace {

using Scrolls = std::vector<TFakeWindow::TScroll>;
// This is the fake window's client area. With 17-pixel rows it shows 10 full rows, 0..170.
const TRect Client{0, 0, 400, 170};

class CaretTest : public ScreenTest {};

TEST_F(CaretTest, TheCaretSitsOnTheBottomOfItsRowAndTheStatusShowsLineAndColumn) {
    Show("abc\rdef");
    editor.SetCaretPos(5);
    editor.UpdateCaret();
    EXPECT_EQ(w.Window.CaretX, 28);
    EXPECT_EQ(w.Window.CaretY, 17 + 17 - 12) << "the caret is 13 - 1 pixels high";
    EXPECT_EQ(editor.CaretHeight(), 12);
    EXPECT_EQ(w.View.Status[0], "  2:  2");
    EXPECT_TRUE(w.Window.CaretVisible()) << "shown again after every update";
}

// The 20-point "B" makes a 27-pixel row and a 2-by-22 caret at 27 - 22. At position 2 there is no
// element, so the height stays 22 while the column becomes 3.
TEST_F(CaretTest, AChangeOfHeightRecreatesTheCaretAndTheEndOfTheContentKeepsIt) {
    Show("aB");
    At(1).FontSize = 20;
    editor.Paint();
    editor.SetCaretPos(1);
    editor.UpdateCaret();
    EXPECT_EQ(editor.CaretHeight(), 22);
    EXPECT_TRUE(w.Window.CaretExists);
    EXPECT_EQ(w.Window.CaretW, 2);
    EXPECT_EQ(w.Window.CaretH, 22);
    EXPECT_EQ(w.Window.CaretY, 27 - 22);
    editor.SetCaretPos(2);
    editor.UpdateCaret();
    EXPECT_EQ(editor.CaretHeight(), 22) << "no element at the end";
    EXPECT_EQ(w.View.Status[0], "  1:  3");
}

TEST_F(CaretTest, AnElementNotYetMeasuredGivesACaretOfThirteen) {
    Show("ab");
    // A height of 1 marks an element not yet measured, and such an element falls back to a caret
    // 13 high.
    Layout(0).Height = 1;
    editor.UpdateCaret();
    EXPECT_EQ(editor.CaretHeight(), 13);
}

TEST_F(CaretTest, MovingDownPastTheBottomScrollsByExactlyOneRow) {
    Show(Lines(30));
    editor.SetCaretPos(54); // line 9, the last fully visible one
    editor.UpdateCaret();
    ASSERT_EQ(editor.TopLine(), 0);
    w.Window.ClearOps();
    editor.KeyDown(vkDown, 0);
    EXPECT_EQ(editor.TopLine(), 1);
    EXPECT_EQ(editor.TopLineStart(), 6);
    EXPECT_EQ(editor.BottomLine(), 10);
    EXPECT_EQ(w.Window.Scrolls, (Scrolls{{Client, -17}}));
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy)[0].Rect, (TRect{0, 153, 400, 170}))
        << "only the caret's row down is repainted";
    EXPECT_EQ(RectOf(6), (TRect{20, 0, 28, 17})) << "the rows above moved up with the scroll";
    EXPECT_EQ(w.Window.Positions[TScrollBar::Vertical], 1);
    EXPECT_EQ(w.Window.CaretY, 153 + 5);
}

TEST_F(CaretTest, MovingUpAboveTheTopScrollsByOneRowTheOtherWay) {
    Show(Lines(30));
    editor.SetCaretPos(60);
    editor.UpdateCaret();
    ASSERT_EQ(editor.TopLine(), 1);
    w.Window.ClearOps();
    editor.SetCaretPos(0);
    editor.UpdateCaret();
    EXPECT_EQ(editor.TopLine(), 0);
    EXPECT_EQ(w.Window.Scrolls, (Scrolls{{Client, 17}}));
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy)[0].Rect, (TRect{0, 0, 400, 17}));
    EXPECT_EQ(RectOf(6), (TRect{20, 17, 28, 34}));
}

TEST_F(CaretTest, AJumpOfManyRowsRepaintsTheWholeWindow) {
    Show(Lines(30));
    editor.KeyDown(vkEnd, ssCtrl);
    EXPECT_EQ(editor.CaretPos(), 180);
    EXPECT_EQ(editor.TopLine(), 21) << "the empty last line 30 at the bottom";
    EXPECT_TRUE(w.Window.Scrolls.empty());
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy).back().Rect, Client);
    EXPECT_EQ(w.View.Status[0], " 31:  1");
}

// The window is 100 wide. At position 10 the caret spans 100..108, past the edge, so the offset
// becomes 108 - 100 + 25 = 33, a quarter width inside. The caret is then drawn at 100 - 33 = 67.
TEST_F(CaretTest, MovingRightPastTheRightEdgeLeavesTheCaretAQuarterWidthInside) {
    w.Window.CW = 100;
    Show(std::string(20, 'a'));
    editor.SetCaretPos(9); // 92..100: still inside
    editor.UpdateCaret();
    EXPECT_EQ(editor.HScrollPos(), 0);
    editor.KeyDown(vkRight, 0); // 100..108
    EXPECT_EQ(editor.HScrollPos(), 108 - 100 + 25);
    EXPECT_EQ(w.Window.CaretX, 100 - 33);
    EXPECT_EQ(w.Window.Positions[TScrollBar::Horizontal], 33);
    EXPECT_EQ(RectOf(10), (TRect{67, 0, 75, 17})) << "repainted at the new offset";
    // Back to the start of the line: the offset comes down to the caret.
    editor.KeyDown(vkHome, 0);
    EXPECT_EQ(editor.HScrollPos(), 20);
    EXPECT_EQ(w.Window.CaretX, 0);
}

// A line step is 20 and a page is the client width of 400. Up moves stop at 0, and a move that
// changes nothing does not invalidate. Thumb codes leave the offset as it is here.
TEST_F(CaretTest, TheHorizontalScrollBarMovesByTwentyOrAPageAndNeverBelowZero) {
    Show("abc");
    struct TStep {
        TScrollCode Code;
        int32_t Offset;
        int Invalidations;
    };
    const TStep steps[] = {
        {TScrollCode::LineDown, 20, 1},       {TScrollCode::LineDown, 40, 2},
        {TScrollCode::LineUp, 20, 3},         {TScrollCode::PageUp, 0, 4},
        {TScrollCode::LineUp, 0, 4},          {TScrollCode::PageDown, 400, 5},
        {TScrollCode::ThumbPosition, 400, 5}, {TScrollCode::ThumbTrack, 400, 5},
    };
    for (const TStep& s : steps) {
        editor.HScroll(s.Code, 3);
        EXPECT_EQ(editor.HScrollPos(), s.Offset);
        EXPECT_EQ(w.Window.Invalidations, s.Invalidations);
        EXPECT_EQ(w.Window.Positions[TScrollBar::Horizontal], s.Offset);
    }
    EXPECT_EQ(w.Window.Ranges[TScrollBar::Horizontal], std::make_pair(0, 1024));
    for (int i = 0; i < 40; ++i)
        editor.HScroll(TScrollCode::LineDown, 0);
    // From 400, forty steps of 20 reach 1200, past the 0..1024 range.
    EXPECT_EQ(editor.HScrollPos(), 1200) << "right moves have no limit of their own";
}

TEST_F(CaretTest, TheVerticalScrollBarCoversTheRealLinesAndMovesTheTopLine) {
    Show(Lines(30));
    // The range ends at the last line index, 30. Line and thumb moves change only the top line,
    // never the caret. BottomLine is the top line plus 9.
    EXPECT_EQ(w.Window.Ranges[TScrollBar::Vertical], std::make_pair(0, 30));
    editor.VScroll(TScrollCode::LineDown, 0);
    EXPECT_EQ(editor.TopLine(), 1);
    EXPECT_EQ(w.Window.Positions[TScrollBar::Vertical], 1);
    EXPECT_EQ(editor.CaretPos(), 0) << "line moves leave the caret";
    editor.VScroll(TScrollCode::LineUp, 0);
    editor.VScroll(TScrollCode::LineUp, 0);
    EXPECT_EQ(editor.TopLine(), 0);
    editor.VScroll(TScrollCode::ThumbPosition, 12);
    EXPECT_EQ(editor.TopLine(), 12);
    EXPECT_EQ(editor.CaretPos(), 0) << "the scroll bar leaves the caret";
    EXPECT_EQ(editor.BottomLine(), 21);
    editor.VScroll(TScrollCode::ThumbPosition, 32);
    EXPECT_EQ(editor.TopLine(), 12) << "beyond the lines";
    for (int i = 0; i < 40; ++i)
        editor.VScroll(TScrollCode::LineDown, 0);
    EXPECT_EQ(editor.TopLine(), 30) << "not past the last line";
    SetContent(editor, "a\rb");
    editor.UpdateCaret();
    EXPECT_EQ(w.Window.Ranges[TScrollBar::Vertical], std::make_pair(0, 1));
}

TEST_F(CaretTest, PageDownMakesTheLastFullyVisibleLineTheFirstButNotPastTheEnd) {
    // Each press raises the top by 8 and the caret by eight lines (48, 96, 144). The top stops at
    // 21, where the last line fills the bottom row. A topic shorter than the window keeps top 0
    // and sends the caret to its end, 8.
    Show(Lines(30)); // 31 lines, 10 in the window
    editor.KeyDown(vkNext, 0);
    EXPECT_EQ(editor.TopLine(), 8);
    EXPECT_EQ(editor.CaretPos(), 48);
    editor.KeyDown(vkNext, 0);
    EXPECT_EQ(editor.TopLine(), 16);
    EXPECT_EQ(editor.CaretPos(), 96);
    editor.KeyDown(vkNext, 0);
    EXPECT_EQ(editor.TopLine(), 21) << "the last line at the bottom of the window";
    EXPECT_EQ(editor.CaretPos(), 144);
    editor.KeyDown(vkNext, 0);
    EXPECT_EQ(editor.TopLine(), 21);
    Show("ab\rcd\ref");
    editor.SetCaretPos(0);
    editor.VScroll(TScrollCode::ThumbPosition, 0);
    editor.KeyDown(vkNext, 0);
    EXPECT_EQ(editor.TopLine(), 0) << "a topic shorter than the window stays";
    EXPECT_EQ(editor.CaretPos(), 8);
}

TEST_F(CaretTest, TheCaretIsDrawnAtItsElementAfterScrollingAndFormatting) {
    Show(Lines(30));
    editor.SetCaretPos(13); // line 2, column 2
    editor.UpdateCaret();
    EXPECT_EQ(w.Window.CaretY, 34 + 17 - 12);
    editor.VScroll(TScrollCode::LineDown, 0);
    EXPECT_EQ(w.Window.CaretX, 28);
    EXPECT_EQ(w.Window.CaretY, 17 + 17 - 12) << "up with its row";
    // A page from the trough moves the top by 10 rows and leaves the caret at 13. Its row leaves
    // the view, so Y goes negative.
    editor.VScroll(TScrollCode::PageDown, 0);
    EXPECT_EQ(editor.TopLine(), 10);
    EXPECT_EQ(editor.CaretPos(), 13) << "the trough scrolls only";
    EXPECT_LT(w.Window.CaretY, 0) << "out of view with its row";
    editor.VScroll(TScrollCode::PageUp, 0);
    editor.VScroll(TScrollCode::ThumbPosition, 0);
    EXPECT_EQ(editor.CaretPos(), 13);
    EXPECT_EQ(w.Window.CaretY, 34 + 17 - 12);
    // The element before the caret grows to 20 points (16 pixels wide, a
    // 27-pixel row): the caret moves right and down with it.
    editor.SetSelStart(12);
    editor.SetSelEnd(13);
    editor.ApplyFont({w.Session.FontList[w.Session.DefaultFontIndex], 20, fsBold, 0});
    EXPECT_EQ(w.Window.CaretX, 20 + 16);
    EXPECT_EQ(w.Window.CaretY, 34 + 27 - 12);
}

// The cut takes "alpha" and leaves the caret at 0. Pasting at 5, the end of " beta", puts the
// caret after the paste at 10, which is column 11 and X 20 + 80.
TEST_F(CaretTest, TheStatusFollowsTheCaretThroughCutAndPaste) {
    Show("alpha beta");
    editor.SetCaretPos(5);
    editor.SetSelStart(0);
    editor.SetSelEnd(5);
    editor.UpdateCaret();
    EXPECT_EQ(w.View.Status[0], "  1:  6");
    editor.CutToClipboard();
    EXPECT_EQ(w.View.Status[0], "  1:  1");
    EXPECT_EQ(w.Window.CaretX, 20);
    editor.SetCaretPos(5);
    editor.PasteFromClipboard();
    EXPECT_EQ(Codes(editor), " betaalpha");
    EXPECT_EQ(w.View.Status[0], "  1: 11");
    EXPECT_EQ(w.Window.CaretX, 20 + 80);
}

// From top 20 the old top plus one, 21, becomes the bottom, so the top is 12 and the caret moves
// to 12 * 6 = 72. The next press gives bottom 13 and top 4. The press after that clamps to 0.
TEST_F(CaretTest, PageUpMakesTheOldTopLinePlusOneTheBottomLine) {
    Show(Lines(30));
    editor.VScroll(TScrollCode::ThumbPosition, 20);
    editor.KeyDown(vkPrior, 0);
    EXPECT_EQ(editor.TopLine(), 12);
    EXPECT_EQ(editor.BottomLine(), 21);
    EXPECT_EQ(editor.CaretPos(), 72);
    editor.KeyDown(vkPrior, 0);
    EXPECT_EQ(editor.TopLine(), 4);
    editor.KeyDown(vkPrior, 0);
    EXPECT_EQ(editor.TopLine(), 0) << "the start of the content";
    EXPECT_EQ(editor.CaretPos(), 0);
}

// Losing focus destroys the caret. A mouse at X 30 falls in 28..36, element 1. Gaining focus
// clears the hover and makes a 2-wide caret of the current height, shown.
TEST_F(CaretTest, FocusCreatesTheCaretAndLosingItDestroysItAndForgetsTheHover) {
    Show("abc");
    editor.FocusOut();
    EXPECT_FALSE(w.Window.CaretExists);
    w.Window.HasFocus = true;
    editor.MouseMove(0, 30, 5);
    EXPECT_EQ(editor.HoverPos(), 1);
    editor.FocusIn();
    EXPECT_EQ(editor.HoverPos(), -1);
    EXPECT_TRUE(w.Window.CaretExists);
    EXPECT_EQ(w.Window.CaretW, 2);
    EXPECT_EQ(w.Window.CaretH, editor.CaretHeight());
    EXPECT_TRUE(w.Window.CaretVisible());
}

// This editor has no window, yet keys still move the indices and update the status. Down from 0
// lands at 3, the start of "cd", and Shift+Right selects 3..4. The typed "x" replaces the selected
// "c".
TEST_F(CaretTest, WithoutAWindowOnlyTheIndicesAndTheStatusChange) {
    THelpEditor headless(w.Session, w.Services());
    SetContent(headless, "ab\rcd");
    headless.KeyDown(vkDown, 0);
    headless.KeyDown(vkRight, ssShift);
    EXPECT_EQ(headless.CaretPos(), 4);
    EXPECT_EQ(headless.SelLow(), 3);
    EXPECT_EQ(headless.SelHigh(), 4);
    EXPECT_EQ(w.View.Status[0], "  2:  2");
    headless.KeyPress('x');
    EXPECT_EQ(Codes(headless), "ab\rxd") << "over the selection";
}

} // namespace
} // namespace taldrin::test
