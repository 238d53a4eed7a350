// The keyboard: caret keys, the common ending with Shift, breaks, Delete,
// Insert, the Ctrl rows, over-typing and typed characters.
#include "ScreenFixture.h"
#include "editor/ClipboardData.h"

namespace taldrin::test {
namespace {

// Lines: 0 "one two" [0..7], 1 "three" [8..13], 2 empty [14], 3 "four" [15..18].
constexpr std::string_view Text = "one two\rthree\r\rfour";

// A caret start, a key with its shift state, and the caret position expected afterwards.
struct TMoveCase {
    int32_t From;
    uint16_t Key;
    TShiftState Shift;
    int32_t To;
};

class KeysTest : public ScreenTest {};

TEST_F(KeysTest, CaretKeysMoveByTheTable) {
    // Each case is one key press traced on Text. Examples: Up from 10 (column 2 of "three") goes
    // to 2. Up from 18 (column 3 of "four") goes to 14, the only position on the empty line. Down
    // from 16 on the last line stays at 16. Ctrl+Left from 6 goes to 4, the start of "two".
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
        // The caret is set again for every case, so the cases do not depend on each other.
        editor.SetCaretPos(c.From);
        Key(c.Key, c.Shift);
        EXPECT_EQ(editor.CaretPos(), c.To) << "from " << c.From << " key " << c.Key;
    }
}

TEST_F(KeysTest, RightAtTheEndDoesNotUpdateTheCaret) {
    Show("ab");
    editor.SetCaretPos(2);
    // The count before the key press; Right at the end must not place the caret again.
    int placements = w.Window.CaretPlacements;
    Key(vkRight);
    EXPECT_EQ(w.Window.CaretPlacements, placements);
}

TEST_F(KeysTest, ShiftRightSelectsOneElementAndShiftLeftTakesTheHighlightAway) {
    Show("0123456789");
    editor.SetCaretPos(6);
    // Moving with an unshifted key sets the anchor at the new caret, 5, which the Shift+Right
    // below extends.
    Key(vkLeft);
    ASSERT_EQ(editor.SelStart(), 5);
    w.Window.ClearOps();
    Key(vkRight, ssShift);
    EXPECT_EQ(editor.SelLow(), 5);
    EXPECT_EQ(editor.SelHigh(), 6);
    // The rectangle is element 5 on the first row. Shift+Left inverts the same rectangle a second
    // time, and that second inversion takes the highlight away.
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
    // Shift and Ctrl pressed alone leave the anchor where it is, still at the caret.
    Key(vkShift, ssShift); // the modifier keys themselves do nothing
    Key(vkControl, ssCtrl);
    EXPECT_EQ(editor.SelStart(), editor.CaretPos());
    Key(vkRight, ssShift);
    Key(vkMenu, ssAlt); // Alt alone, as when it opens the menu bar
    EXPECT_TRUE(editor.HasSelection()) << "kept for the menu's commands";
}

TEST_F(KeysTest, TabTakesTheTypingAttributesAndNothingWithShift) {
    Show("ab");
    editor.SetCaretPos(1);
    Key('I', ssCtrl);
    Key(vkTab);
    EXPECT_EQ(Codes(editor), "a\tb");
    EXPECT_EQ(At(1).FontStyle, fsItalic);
    EXPECT_EQ(editor.CaretPos(), 2);
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    // Shift+Tab inserts nothing and leaves the selection from 0 to 2.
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
    // A line break needs exactly Ctrl. Ctrl+Shift+Enter below falls back to a paragraph break.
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
    // Left puts the caret and anchor at 0, and Shift+Right selects element 0. Shift+Enter then
    // inserts a break at caret 1 and extends the selection from the anchor 0 to the new caret 2.
    Key(vkRight, ssShift);
    Key(vkReturn, ssShift);
    EXPECT_EQ(Codes(editor), "a\rbcd");
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelEnd(), 2);
}

TEST_F(KeysTest, DeleteRemovesTheElementAtTheCaretOrTheSelection) {
    Show("abc\rd");
    editor.SetCaretPos(5);
    // Caret 5 is the end of "abc\rd", so there is no element after it to delete.
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "abc\rd") << "nothing at the end";
    editor.SetCaretPos(1);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "ac\rd");
    editor.SetCaretPos(2);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "acd") << "a break joins the lines";
    // The caret is at 2 in "acd". Left goes to 1, and Shift+Left selects element 0, which Delete
    // then removes.
    Key(vkLeft);
    Key(vkLeft, ssShift);
    Key(vkDelete);
    EXPECT_EQ(Codes(editor), "cd");
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_FALSE(w.Clipboard.Private) << "Delete cuts nothing";
}

TEST_F(KeysTest, ShiftDeleteCutsOnlyASelection) {
    Show("abc");
    editor.SetCaretPos(1);
    // Without a selection, Shift+Delete neither deletes nor cuts.
    Key(vkDelete, ssShift);
    EXPECT_EQ(Codes(editor), "abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key(vkDelete, ssShift);
    EXPECT_EQ(Codes(editor), "c");
    EXPECT_EQ(editor.SelStart(), 0) << "the ending treats the keys as unshifted";
    // After the cut, SelEnd is -1, the value the editor holds when there is no selection.
    EXPECT_EQ(editor.SelEnd(), -1);
}

TEST_F(KeysTest, CtrlInsertAndCtrlCCopyShiftInsertPastes) {
    Show("abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key(vkInsert, ssCtrl);
    ASSERT_TRUE(w.Clipboard.Private);
    // The bytes written by Ctrl+Insert are kept so that Ctrl+C can be shown to write exactly the
    // same block.
    std::string copied = *w.Clipboard.Private;
    w.Clipboard.Private.reset();
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    Key('C', ssCtrl);
    EXPECT_EQ(w.Clipboard.Private, copied);
    editor.SetCaretPos(3);
    // Shift+Insert pastes "ab" at caret 3, and the caret ends at 3 + 2 = 5.
    Key(vkInsert, ssShift);
    EXPECT_EQ(Codes(editor), "abcab");
    EXPECT_EQ(editor.CaretPos(), 5);
    // Insert with no modifier leaves the content unchanged.
    Key(vkInsert);
    EXPECT_EQ(Codes(editor), "abcab");
}

TEST_F(KeysTest, CtrlLDeletesToTheEndOfTheLineKeepingItsBreak) {
    Show("abcd\ref");
    editor.SetCaretPos(1);
    // From caret 1, "bcd" is removed up to the break, and the break itself stays.
    Key('L', ssCtrl);
    EXPECT_EQ(Codes(editor), "a\ref");
}

TEST_F(KeysTest, CtrlYDeletesTheWholeLineWithItsBreak) {
    Show("ab\rcd\ref");
    editor.SetCaretPos(4);
    // Caret 4 is inside "cd", so "cd\r" is removed, and the caret goes to 3, the start of the line
    // that moves up.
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
    // Ctrl+Shift+L and a plain Y are not exactly Ctrl with the letter, so both leave the content
    // as it was.
    Key('L', ssCtrl | ssShift);
    Key('Y', 0);
    EXPECT_EQ(Codes(editor), "abc");
}

TEST_F(KeysTest, CtrlBToggleTheBoldButtonFormatTheSelectionAndSkipTheCaretHandling) {
    Show("abc");
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    // With a selection, Ctrl+B both presses the bar's bold button and applies bold to elements 0
    // and 1; element 2 is outside the selection.
    Key('B', ssCtrl);
    EXPECT_EQ(w.Bar.Down, fsBold);
    EXPECT_EQ(At(0).FontStyle, fsBold);
    EXPECT_EQ(At(1).FontStyle, fsBold);
    EXPECT_EQ(At(2).FontStyle, 0);
    EXPECT_EQ(editor.SelEnd(), 2) << "the selection stays";
    Key('I', ssCtrl);
    // The second Ctrl+B releases bold, so only italic and underline remain pressed and applied.
    Key('B', ssCtrl);
    Key('U', ssCtrl);
    EXPECT_EQ(w.Bar.Down, fsItalic | fsUnderline);
    EXPECT_EQ(At(0).FontStyle, fsItalic | fsUnderline);
}

TEST_F(KeysTest, TypedCharactersTakeTheLookOfTheElementBeforeTheCaret) {
    // "ab" plain, "cd" bold 14-point red, "\r", "ef" italic.
    Show("abcd\ref");
    for (int32_t i : {2, 3}) {
        At(i).FontStyle = fsBold;
        At(i).FontSize = 14;
        At(i).Color = 0x0000FFu;
    }
    At(5).FontStyle = At(6).FontStyle = fsItalic;
    const struct {
        int32_t Caret;
        TFontStyles Style;
        uint8_t Size;
    } cases[] = {
        {4, fsBold, 14},   // at the end of the bold word
        {2, 0, 10},        // before it
        {5, fsItalic, 10}, // at the start of a line: the element after
    };
    for (auto c : cases) {
        editor.SetCaretPos(c.Caret);
        Type('x');
        EXPECT_EQ(At(c.Caret).FontStyle, c.Style) << c.Caret;
        EXPECT_EQ(At(c.Caret).FontSize, c.Size) << c.Caret;
        EXPECT_EQ(w.Bar.Down, c.Style) << "the bar shows the look typed next";
        // Backspace removes the 'x' again, so every case starts from "abcd\ref".
        editor.KeyPress(8);
    }
    // Ctrl+B without a selection sets the style of what is typed next,
    // until the caret moves.
    editor.SetCaretPos(1);
    // Without a selection, Ctrl+B only presses the bar's bold button, which then overrides the
    // look of 'a' before the caret for 'y' and 'z'.
    Key('B', ssCtrl);
    Type('y');
    Type('z');
    EXPECT_EQ(At(1).FontStyle, fsBold);
    EXPECT_EQ(At(2).FontStyle, fsBold);
    Key('B', ssCtrl);
    Key(vkLeft);
    Key(vkRight);
    // After the caret moves, 'w' at 3 takes the look of the element before it, the bold 'z', not
    // the released button.
    Type('w');
    EXPECT_EQ(At(3).FontStyle, fsBold) << "moving the caret ends the set style";
    // Over a selection the look of its first element.
    editor.SetCaretPos(5);
    // This selects "cd" at 5 and 6 in "ayzwbcd\ref"; 'v' replaces both and takes the look of 'c'.
    Key(vkRight, ssShift);
    Key(vkRight, ssShift);
    Type('v');
    EXPECT_EQ(Codes(editor), "ayzwbv\ref");
    EXPECT_EQ(At(5).FontStyle, fsBold);
    EXPECT_EQ(At(5).Color, 0x0000FFu);
}

TEST_F(KeysTest, TypedCharactersInEmptyContentTakeTheBarsLookAndControlCharactersAreIgnored) {
    Show("");
    // The content is empty, so no element lends its look and the bar's values apply: font 4, size
    // index 3 (12), and colour 9, the same value the earlier test set directly.
    w.Bar.Font = 4;
    w.Bar.SetFontSizeIndex(3);
    w.Bar.Foreground = 9;
    editor.KeyPress('a');
    // Codes 1 and 27 are control characters and insert nothing, so the caret stays at 1.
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
    // Element 2 becomes a 10 by 10 bitmap, which is what makes the later deletion repaint whole
    // rows.
    MakeBitmap(2, 10, 10);
    editor.SetCaretPos(0);
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "ab\x01\rc") << "nothing before 0";
    editor.SetCaretPos(3);
    w.Window.ClearOps();
    // Deleting the bitmap before caret 3 copies the screen from the caret's row down to the
    // bottom, not just one element.
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "ab\rc");
    EXPECT_EQ(w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy)[0].Rect, (TRect{0, 0, 400, 170}))
        << "from the caret's row to the bottom";
    editor.SetCaretPos(3);
    // The break before caret 3 is removed, which joins "ab" and "c", and the caret steps back to
    // 2.
    editor.KeyPress(8);
    EXPECT_EQ(Codes(editor), "abc");
    EXPECT_EQ(editor.CaretPos(), 2);
}

} // namespace
} // namespace taldrin::test
