// Painting: the rows and elements drawn into the off-screen picture, the
// bands copied to the screen, RedrawFrom with and without a change of row
// height, and the non-scrolling editor that sizes itself to its content.
#include "ScreenFixture.h"
#include "editor/ColorGrid.h"
#include "editor/StaticEditor.h"

namespace taldrin::test {
namespace {

using Op = TCanvasOp;
// The font expected on the text operations of plain elements.
const TFontSpec Plain{"MS Sans Serif", 10};
constexpr TColor White = 0xFFFFFF;

class PaintTest : public ScreenTest {};

TEST_F(PaintTest, ARowIsDrawnElementByElementOnItsBottomWithThePilcrowInArial) {
    Show("ab\r");
    // Paint first fills the whole 400 by 170 picture, then gives each element its own background
    // fill and text in its rectangle, the break drawn as a pilcrow in Arial, and copies the
    // picture to the screen once.
    editor.Paint();
    const std::vector<Op> expected = {
        Op::FillOp({0, 0, 400, 170}, White),
        Op::FillOp({20, 0, 28, 17}, White),
        Op::TextOp({20, 0, 28, 17}, "a", Plain),
        Op::FillOp({28, 0, 36, 17}, White),
        Op::TextOp({28, 0, 36, 17}, "b", Plain),
        Op::FillOp({36, 0, 44, 17}, White),
        Op::TextOp({36, 0, 44, 17}, "\xB6", {"Arial", 10}),
    };
    EXPECT_EQ(w.Window.Bitmap.Ops, expected);
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(Op::Copy),
              (std::vector<Op>{Op::CopyOp({0, 0, 400, 170}, 0, 0)}))
        << "one copy of the whole picture";
    EXPECT_EQ(editor.StoredLineHeight(0), 17);
    EXPECT_EQ(RectOf(1), (TRect{28, 0, 36, 17}));
    // An element's stored height is its text height, 13, without the 4 pixels the row adds.
    EXPECT_EQ(Layout(1).Height, 13);
    EXPECT_EQ(Layout(1).Width, 8);
}

TEST_F(PaintTest, BreaksShowAsPilcrowAndReturnArrowOnlyWithShowReturns) {
    Show("\r\n");
    // CR and LF are each breaks with a glyph of their own, CR in Arial and LF in Symbol; the LF
    // sits on the second row at y 17.
    editor.Paint();
    EXPECT_EQ(w.Window.Bitmap.DrawnText(), "\xB6\xBF");
    EXPECT_EQ(w.Window.Bitmap.OpsOf(Op::Text)[1].Font, (TFontSpec{"Symbol", 10}));
    EXPECT_EQ(editor.StoredLineHeight(0), 17) << "a line of a break alone";
    w.Session.Prefs.ShowReturns = false;
    w.Window.ClearOps();
    editor.Paint();
    EXPECT_EQ(w.Window.Bitmap.DrawnText(), "");
    EXPECT_EQ(RectOf(1), (TRect{20, 17, 28, 34})) << "still laid out";
}

TEST_F(PaintTest, ABitmapFortyPixelsHighMakesTheLineFortyFourAndSitsTwoBelowItsTop) {
    Show("x\x01y\rz");
    // Content x0 bitmap1 y2 break3 z4. The 40-high bitmap makes row 0 44 high and is drawn 2 below
    // the top, while y's rectangle spans the whole row; z starts row 1 at 44.
    MakeBitmap(1, 30, 40);
    editor.Paint();
    EXPECT_EQ(editor.StoredLineHeight(0), 44);
    EXPECT_EQ(RectOf(1), (TRect{28, 2, 58, 42}));
    EXPECT_EQ(w.Window.Bitmap.RectsOf(Op::Bitmap), (std::vector<TRect>{{28, 2, 58, 42}}));
    EXPECT_EQ(RectOf(2), (TRect{58, 0, 66, 44}));
    EXPECT_EQ(RectOf(4), (TRect{20, 44, 28, 61})) << "the next row starts below it";
}

TEST_F(PaintTest, ABitmapWhosePictureIsMissingShowsMissingBitmap) {
    w.Session.MissingBitmap = Picture(16, 16);
    Show("\x01");
    At(0).Kind = ckBitmap;
    // The 16 by 16 missing picture is placed like any bitmap, 2 below the top, and the row is 16 +
    // 4 = 20.
    editor.Paint();
    EXPECT_EQ(RectOf(0), (TRect{20, 2, 36, 18}));
    EXPECT_EQ(editor.StoredLineHeight(0), 20);
}

TEST_F(PaintTest, AButtonWithAnEmptyCaptionIsAGreyBoxFourteenPixelsWiderThanASpace) {
    Show("\x02");
    At(0).Kind = ckButton;
    editor.Paint();
    // Arial 8: 6 pixels a character, 11 high; h = 15, w = 6 + 14.
    const TRect box{20, 2, 40, 17};
    // Expected: a grey fill, a centred space in Arial 8, then a bevel of white left and top edges
    // and black right and bottom edges.
    const std::vector<Op> expected = {
        Op::FillOp({0, 0, 400, 170}, White),
        Op::FillOp(box, RGB(192, 192, 192)),
        Op::TextOp(box, " ", {"Arial", 8}, TTextAlign::Centre),
        Op::LineOp(20, 17, 20, 2, White, false),
        Op::LineOp(20, 2, 39, 2, White, false),
        Op::LineOp(39, 2, 39, 17, clBlack, false),
        Op::LineOp(39, 17, 20, 17, clBlack, false),
    };
    EXPECT_EQ(w.Window.Bitmap.Ops, expected);
    // The row is the button's 15 plus 4.
    EXPECT_EQ(editor.StoredLineHeight(0), 19);
    EXPECT_EQ(Layout(0).Height, 15) << "kept, so that measuring agrees with painting";
    EXPECT_EQ(editor.MeasureLineHeight(0), 19);
}

TEST_F(PaintTest, AJumpGetsOneSolidLineAndAPopupOneDottedGreenLine) {
    Show("lp");
    // Element 0 is a jump link, element 1 a popup hotspot with underline and bold.
    At(0).JumpType = jtContext;
    At(0).JumpKind = jkJumpLink;
    At(0).Color = RGB(0, 128, 0);
    At(1).JumpType = jtContext;
    At(1).JumpKind = jkJumpHotspot;
    At(1).FontStyle = fsUnderline | fsBold;
    editor.Paint();
    std::vector<Op> texts = w.Window.Bitmap.OpsOf(Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Font.Style, 0) << "no underline of the font besides the line";
    EXPECT_EQ(texts[1].Font.Style, fsBold);
    EXPECT_EQ(w.Window.Bitmap.OpsOf(Op::Line),
              (std::vector<Op>{Op::LineOp(20, 15, 28, 15, RGB(0, 128, 0), false),
                               Op::LineOp(28, 15, 36, 15, RGB(0, 128, 0), true)}));
    EXPECT_EQ(At(0).FontStyle, 0) << "the line is only drawn";
}

TEST_F(PaintTest, SelectedElementsAreInvertedButBreaksNever) {
    Show("ab\rcd");
    // Content a0 b1 break2 c3 d4; the selection from 1 to 4 covers b, the break and c, but only b
    // and c are inverted.
    editor.SetSelStart(1);
    editor.SetSelEnd(4);
    w.Window.ClearOps();
    editor.Paint();
    EXPECT_EQ(w.Window.Bitmap.RectsOf(Op::Invert),
              (std::vector<TRect>{{28, 0, 36, 17}, {20, 17, 28, 34}}));
}

TEST_F(PaintTest, ATabRightAtAStopJumpsToTheNextStop) {
    editor.CurrentTopic().Props.SetValues("LeftIdent", "0"); // the margin is the first stop, 7
    Show("\tX");
    editor.Paint();
    // The tab starts at the stop 7 itself, so it reaches 54 and is 47 wide.
    EXPECT_EQ(RectOf(0), (TRect{7, 0, 54, 17}));
    EXPECT_EQ(Layout(0).Width, 47);
    EXPECT_EQ(RectOf(1), (TRect{54, 0, 62, 17}));
}

TEST_F(PaintTest, PaintingStopsAtTheBottomAndElementsRightOfTheWindowGetNoOldRectangle) {
    Show(Lines(30)); // six elements a line
    // Element 60 is the first of row 10, whose top is the bottom edge 170, so it still gets a
    // rectangle; element 66 on row 11 gets an empty one.
    EXPECT_EQ(RectOf(60), (TRect{20, 170, 28, 187})) << "the row starting at the bottom edge";
    EXPECT_EQ(RectOf(66), (TRect{})) << "never painted";

    w.Window.CW = 100;
    Show(std::string(20, 'a'));
    // In a window 100 wide, the a's from index 10 on get a zero-width rectangle at x 100.
    EXPECT_EQ(RectOf(9), (TRect{92, 0, 100, 17}));
    EXPECT_EQ(RectOf(10), (TRect{100, 0, 100, 17}));
    EXPECT_EQ(RectOf(19), (TRect{100, 0, 100, 17}));
}

TEST_F(PaintTest, RedrawFromALineCopiesTheBandFromThatRowDown) {
    Show(Lines(12));
    // Row 3 starts at 3 × 17 = 51, so the band from 51 to the bottom is copied.
    editor.Redraw(3, false);
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(Op::Copy),
              (std::vector<Op>{Op::CopyOp({0, 51, 400, 170}, 0, 51)}));
}

TEST_F(PaintTest, TypingInsideALineRepaintsOnlyTheRestOfThatRow) {
    Show("abc\rdef");
    editor.SetCaretPos(1);
    editor.KeyPress('x');
    // The caret is after a, so x is inserted at 1 and the repaint starts at x 28: only the rest of
    // that row is filled, drawn and copied, with no scroll.
    EXPECT_EQ(w.Window.Scrolls.size(), 0u);
    std::vector<Op> copies = w.Window.ScreenCanvas.OpsOf(Op::Copy);
    ASSERT_GE(copies.size(), 1u);
    EXPECT_EQ(copies[0].Rect, (TRect{28, 0, 400, 17}));
    EXPECT_EQ(w.Window.Bitmap.Ops[0], Op::FillOp({28, 0, 400, 17}, White));
    EXPECT_EQ(w.Window.Bitmap.DrawnText(), "xbc\xB6");
    EXPECT_EQ(RectOf(2), (TRect{36, 0, 44, 17}));
}

TEST_F(PaintTest, ARowThatGrowsScrollsTheRowsBelowDownAndIsRepaintedWhole) {
    Show(Lines(3));
    // With six elements a line, element 7 is on row 1.
    At(7).FontSize = 20; // 27-pixel rows, measured at the next edit of the row
    editor.SetCaretPos(7);
    editor.KeyPress('x');
    // Row 1 grows from 17 to 27, so everything from its old bottom at 34 scrolls down 10, and row
    // 1 is filled and drawn from 17 to 44.
    EXPECT_EQ(w.Window.Scrolls, (std::vector<TFakeWindow::TScroll>{{{0, 34, 400, 170}, 10}}));
    EXPECT_EQ(editor.StoredLineHeight(1), 27);
    EXPECT_EQ(RectOf(13), (TRect{20, 44, 28, 61})) << "the row below moved with the scroll";
    EXPECT_EQ(w.Window.Bitmap.Ops[0], Op::FillOp({0, 17, 400, 44}, White));
    EXPECT_EQ(RectOf(6), (TRect{20, 17, 28, 44})) << "the start of the row at its new height";
}

TEST_F(PaintTest, ARowThatShrinksPullsTheRowsUpAndPaintsTheUncoveredBottom) {
    Show(Lines(12));
    At(7).FontSize = 20;
    editor.Paint();
    ASSERT_EQ(editor.StoredLineHeight(1), 27);
    w.Window.ClearOps();
    editor.SetCaretPos(8);
    editor.KeyPress(8); // deletes the 20-point element
    // Row 1 goes back from 27 to 17: the area below its old bottom at 44 scrolls up 10, and the
    // second copy covers the uncovered strip from 160 to 170.
    EXPECT_EQ(w.Window.Scrolls, (std::vector<TFakeWindow::TScroll>{{{0, 44, 400, 170}, -10}}));
    std::vector<Op> copies = w.Window.ScreenCanvas.OpsOf(Op::Copy);
    ASSERT_GE(copies.size(), 2u);
    EXPECT_EQ(copies[1].Rect, (TRect{0, 160, 400, 170}));
    EXPECT_EQ(editor.StoredLineHeight(1), 17);
}

TEST_F(PaintTest, TheOffScreenPictureFollowsTheClientSize) {
    Show("a");
    EXPECT_EQ(w.Window.Bitmap.W, 400);
    EXPECT_EQ(w.Window.Bitmap.H, 170);
    w.Window.CW = 300;
    w.Window.CH = 100;
    // Resized gives the off-screen picture the new client size.
    editor.Resized();
    EXPECT_EQ(w.Window.Bitmap.W, 300);
    EXPECT_EQ(w.Window.Bitmap.H, 100);
}

TEST_F(PaintTest, NothingIsPaintedWhileTheEditorIsHidden) {
    Show("abc");
    w.Window.IsShowing = false;
    editor.Paint();
    EXPECT_TRUE(w.Window.Bitmap.Ops.empty());
}

class StaticEditorPaintTest : public ScreenTest {
  protected:
    TStaticEditor regions{editor};
    TFakeWindow window;
    // The regions editor gets its own window, 40 high to begin with; the base set-up runs first,
    // and the window is attached before the editor is shown and focused.
    void SetUp() override {
        ScreenTest::SetUp();
        window.CH = 40;
        regions.SetWindow(&window);
        regions.SetVisible(true);
        regions.FocusIn();
    }
};

TEST_F(StaticEditorPaintTest, ItsClientHeightIsTheSumOfItsLineHeights) {
    // Showing it already reached the window; two rows of 17 make the client 34 high, and the
    // window's outer height is 4 more.
    EXPECT_EQ(window.ShownState, std::optional<bool>(true));
    SetContent(regions, "a\rb");
    regions.Paint();
    EXPECT_EQ(window.CH, 34);
    EXPECT_EQ(window.Height(), 38);
}

TEST_F(StaticEditorPaintTest, EnterMakesItOneRowTallerAndDeletingTheBreakShorter) {
    SetContent(regions, "ab");
    regions.Paint();
    ASSERT_EQ(window.CH, 17);
    regions.SetCaretPos(1);
    // Enter at 1 splits ab into two rows, and Delete at 1 removes the break again; the client
    // height follows each time.
    regions.KeyDown(vkReturn, 0);
    EXPECT_EQ(Codes(regions), "a\rb");
    EXPECT_EQ(window.CH, 34);
    regions.SetCaretPos(1);
    regions.KeyDown(vkDelete, 0);
    EXPECT_EQ(Codes(regions), "ab");
    EXPECT_EQ(window.CH, 17);
}

} // namespace
} // namespace taldrin::test
