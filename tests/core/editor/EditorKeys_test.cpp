// The keyboard: caret keys, the common ending with Shift, breaks, Delete,
// Insert, the Ctrl rows, over-typing and typed characters.
#include "ScreenFixture.h"
#include "editor/ClipboardData.h"

namespace taldrin::test {
namespace {

// Lines: 0 "one two" [0..7], 1 "three" [8..13], 2 empty [14], 3 "four" [15..18].
constexpr std::string_view Text = "one two\rthree\r\rfour";

struct TMoveCase {
    int32_t From;
    uint16_t Key;
    TShiftState Shift;
    int32_t To;
};

class KeysTest : public ScreenTest {};

TEST_F(KeysTest, CaretKeysMoveByTheTable) {
    const TMoveCase cases[] = {
        {0, vkLeft, 0, 0},       {5, vkLeft, 0, 4},        {6, vkLeft, ssCtrl, 4},
        {19, vkRight, 0, 19},    {3, vkRight, 0, 4},       {0, vkRight, ssCtrl, 4},
        {10, vkUp, 0, 2},        {2, vkUp, 0, 2},          {15, vkUp, 0, 14},
        {18, vkUp, 0, 14},       {2, vkDown, 0, 10},       {12, vkDown, 0, 14},
        {16, vkDown, 0, 16},     {14, vkDown, ssCtrl, 15}, {11, vkHome, 0, 8},
        {11, vkHome, ssCtrl, 0}, {9, vkEnd, 0, 13},        {9, vkEnd, ssCtrl, 19},
    };
    Show(Text);
    for (const TMoveCase& c : cases) {
        editor.SetCaretPos(c.From);
        Key(c.Key, c.Shift);
        EXPECT_EQ(editor.CaretPos(), c.To) << "from " << c.From << " key " << c.Key;
    }
}

TEST_F(KeysTest, RightAtTheEndDoesNotUpdateTheCaret) {
    Show("ab");
    editor.SetCaretPos(2);
    int placements = w.Window.CaretPlacements;
    Key(vkRight);
    EXPECT_EQ(w.Window.CaretPlacements, placements);
}

TEST_F(KeysTest, ShiftRightSelectsOneElementAndShiftLeftTakesTheHighlightAway) {
    Show("0123456789");
    editor.SetCaretPos(6);
    Key(vkLeft);
    ASSERT_EQ(editor.SelStart(), 5);
    w.Window.ClearOps();
    Key(vkRight, ssShift);
    EXPECT_EQ(editor.SelLow(), 5);
    EXPECT_EQ(editor.SelHigh(), 6);
    EXPECT_EQ(w.Window.ScreenCanvas.RectsOf(TCanvasOp::Invert),
              (std::vector<TRect>{{60, 0, 68, 17}}))
        << "inverted on the screen";
    Key(vkLeft, ssShift);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(w.Window.ScreenCanvas.RectsOf(TCanvasOp::Invert),
              (std::vector<TRect>{{60, 0, 68, 17}, {60, 0, 68, 17}}));
}

TEST_F(KeysTest, AKeyWithoutShiftClearsTheSelectionAndSetsTheAnchor) {
    Show(Text);
    editor.SetCaretPos(4);
    Key(vkRight, ssShift);
    Key(vkRight, ssShift);
    ASSERT_EQ(editor.SelHigh(), 6);
    Key(vkDown);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.SelStart(), editor.CaretPos());
    Key(vkShift, ssShift); // the modifier keys themselves do nothing
    Key(vkControl, ssCtrl);
    EXPECT_EQ(editor.SelStart(), editor.CaretPos());
}

TEST_F(KeysTest, TabTakesTheTypingAttributesAndNothingWithShift) {
    Show("ab");
    editor.SetCaretPos(1);
    w.Bar.Down = fsItalic;
    Key(vkTab);
    EXPECT_EQ(Codes(editor), "a\tb");
    EXPECT_EQ(At(1).FontStyle, fsItalic);
    EXPECT_EQ(editor.CaretPos(), 2);
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key(vkTab, ssShift);
    EXPECT_EQ(Codes(editor), "a\tb");
    EXPECT_EQ(editor.SelHigh(), 2) << "the selection stays";
}

TEST_F(KeysTest, EnterInsertsAParagraphBreakAndOnlyExactlyCtrlALineBreak) {
    Show("abcd");
    w.Bar.Down = fsBold;
    editor.SetCaretPos(1);
    Key(vkReturn);
    EXPECT_EQ(Codes(editor), "a\rbcd");
    EXPECT_EQ(editor.CaretPos(), 2);
    EXPECT_EQ(At(1).FontStyle, 0) << "a break takes no style";
    Key(vkReturn, ssCtrl);
    EXPECT_EQ(Codes(editor), "a\r\nbcd");
    Key(vkReturn, ssCtrl | ssShift);
    EXPECT_EQ(Codes(editor), "a\r\n\rbcd");
    EXPECT_EQ(w.View.Status[0], "  4:  1");
}

TEST_F(KeysTest, ShiftEnterExtendsTheSelectionFromTheAnchorToTheNewCaret) {
    Show("abcd");
    editor.SetCaretPos(1);
    Key(vkLeft);
    Key(vkRight, ssShift);
    Key(vkReturn, ssShift);
    EXPECT_EQ(Codes(editor), "a\rbcd");
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelEnd(), 2);
}

TEST_F(KeysTest, DeleteRemovesTheElementAtTheCaretOrCutsTheSelection) {
    Show("abc\rd");
    editor.SetCaretPos(5);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "abc\rd") << "nothing at the end";
    editor.SetCaretPos(1);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "ac\rd");
    editor.SetCaretPos(2);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "acd") << "a break joins the lines";
    Key(vkLeft);
    Key(vkLeft, ssShift);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "cd");
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_FALSE(editor.HasSelection());
    ASSERT_TRUE(w.Clipboard.Private);
    EXPECT_EQ(DecodeClipboardElements(*w.Clipboard.Private, 2).size(), 1u);
}

TEST_F(KeysTest, ShiftDeleteCutsOnlyASelection) {
    Show("abc");
    editor.SetCaretPos(1);
    Key(vkDelete, ssShift);
    EXPECT_EQ(Codes(editor), "abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key(vkDelete, ssShift);
    EXPECT_EQ(Codes(editor), "c");
    EXPECT_EQ(editor.SelStart(), 0) << "the ending treats the keys as unshifted";
    EXPECT_EQ(editor.SelEnd(), -1);
}

TEST_F(KeysTest, CtrlInsertAndCtrlCCopyShiftInsertPastes) {
    Show("abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key(vkInsert, ssCtrl);
    ASSERT_TRUE(w.Clipboard.Private);
    std::string copied = *w.Clipboard.Private;
    w.Clipboard.Private.reset();
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key('C', ssCtrl);
    EXPECT_EQ(w.Clipboard.Private, copied);
    editor.SetCaretPos(3);
    Key(vkInsert, ssShift);
    EXPECT_EQ(Codes(editor), "abcab");
    EXPECT_EQ(editor.CaretPos(), 5);
    Key(vkInsert);
    EXPECT_EQ(Codes(editor), "abcab");
}

TEST_F(KeysTest, CtrlLDeletesToTheEndOfTheLineKeepingItsBreak) {
    Show("abcd\ref");
    editor.SetCaretPos(1);
    Key('L', ssCtrl);
    EXPECT_EQ(Codes(editor), "a\ref");
}

TEST_F(KeysTest, CtrlYDeletesTheWholeLineWithItsBreak) {
    Show("ab\rcd\ref");
    editor.SetCaretPos(4);
    Key('Y', ssCtrl);
    EXPECT_EQ(Codes(editor), "ab\ref");
    EXPECT_EQ(editor.CaretPos(), 3);
    // The last line has no break: only its own content goes, and the caret
    // steps back from the end.
    editor.SetCaretPos(4);
    Key('Y', ssCtrl);
    EXPECT_EQ(Codes(editor), "ab\r");
    EXPECT_EQ(editor.CaretPos(), 2);
}

TEST_F(KeysTest, CtrlLAndYNeedExactlyCtrl) {
    Show("abc");
    editor.SetCaretPos(1);
    Key('L', ssCtrl | ssShift);
    Key('Y', 0);
    EXPECT_EQ(Codes(editor), "abc");
}

TEST_F(KeysTest, CtrlBToggleTheBoldButtonFormatTheSelectionAndSkipTheCaretHandling) {
    Show("abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key('B', ssCtrl);
    EXPECT_EQ(w.Bar.Down, fsBold);
    EXPECT_EQ(At(0).FontStyle, fsBold);
    EXPECT_EQ(At(1).FontStyle, fsBold);
    EXPECT_EQ(At(2).FontStyle, 0);
    EXPECT_EQ(editor.SelEnd(), 2) << "the selection stays";
    Key('I', ssCtrl);
    Key('B', ssCtrl);
    Key('U', ssCtrl);
    EXPECT_EQ(w.Bar.Down, fsItalic | fsUnderline);
    EXPECT_EQ(At(0).FontStyle, fsItalic | fsUnderline);
}

TEST_F(KeysTest, TypingOverOneSelectedElementReplacesItAndPutsItOnTheClipboard) {
    Show("abcd");
    Click(1);
    MoveTo(1);
    Release();
    ASSERT_EQ(editor.SelLow(), 1);
    ASSERT_EQ(editor.SelHigh(), 2);
    Type('x');
    EXPECT_EQ(Codes(editor), "axcd");
    EXPECT_FALSE(editor.HasSelection());
    ASSERT_TRUE(w.Clipboard.Private);
    std::vector<TChar> cut = DecodeClipboardElements(*w.Clipboard.Private, 2);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].Ch, 'b');
}

TEST_F(KeysTest, TypingWithTwoSelectedOnlyRemovesTheHighlight) {
    Show("abcd");
    Click(1);
    MoveTo(2);
    Release();
    ASSERT_EQ(editor.SelHigh() - editor.SelLow(), 2);
    Type('x');
    EXPECT_EQ(Codes(editor), "abxcd") << "at the caret, behind the element under the mouse";
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_FALSE(w.Clipboard.Private);
}

TEST_F(KeysTest, ASelectedBreakIsNotOverTyped) {
    Show("ab\rc");
    editor.SetSelStart(2);
    editor.SetSelEnd(3);
    Type('x');
    EXPECT_EQ(Codes(editor), "xab\rc") << "typed at the caret; the break stays";
    EXPECT_FALSE(w.Clipboard.Private);
}

TEST_F(KeysTest, TypedCharactersTakeTheBarsLookAndControlCharactersAreIgnored) {
    Show("");
    w.Bar.Font = 4;
    w.Bar.SetFontSizeIndex(3);
    w.Bar.Foreground = 9;
    editor.KeyPress('a');
    editor.KeyPress(1);
    editor.KeyPress(27);
    EXPECT_EQ(Codes(editor), "a");
    EXPECT_EQ(At(0).FontName, 4);
    EXPECT_EQ(At(0).FontSize, 12);
    EXPECT_EQ(At(0).Color, 0x0000FFu);
    EXPECT_EQ(editor.CaretPos(), 1);
}

TEST_F(KeysTest, BackspaceDeletesBeforeTheCaretAndRepaintsRowsForBitmapsAndBreaks) {
    Show("ab\x01\rc");
    MakeBitmap(2, 10, 10);
    editor.SetCaretPos(0);
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "ab\x01\rc") << "nothing before 0";
    editor.SetCaretPos(3);
    w.Window.ClearOps();
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "ab\rc");
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy)[0].Rect, (TRect{0, 0, 400, 170}))
        << "from the caret's row to the bottom";
    editor.SetCaretPos(3);
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "abc");
    EXPECT_EQ(editor.CaretPos(), 2);
}

} // namespace
} // namespace taldrin::test
