// The editor's buffer: InsertText with its growth rule, DeleteChars, the
// parallel element list and the modified flags.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/HelpEditor.h"

namespace taldrin::test {
namespace {

// A fresh editor has no text. SelEnd -1 means no selection, and HoverPos -1 means nothing is
// hovered. The topic's buffer starts at 1000 bytes, and the line-height table at 1025 entries.
TEST(EditorBuffer, StartsEmptyOnTheTopicsOwnBuffer) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    EXPECT_EQ(editor.TextLen(), 0);
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_EQ(editor.SelEnd(), -1);
    EXPECT_EQ(editor.HoverPos(), -1);
    EXPECT_FALSE(editor.Modified());
    // No copy: the editor works on the topic record's buffers.
    EXPECT_EQ(editor.Buffer(), &editor.CurrentTopic().Text);
    EXPECT_EQ(editor.Elements(), &editor.CurrentTopic().Chars);
    EXPECT_EQ(editor.CurrentTopic().Text.size(), 1000u);
    EXPECT_EQ(editor.LineHeightEntries(), 1025u);
}

// One insert writes the code and a zero terminator into Text and adds one element to Chars. The
// element has the session's default font, size 10, colour 0, no style and no jump.
TEST(EditorBuffer, TypingIntoAnEmptyTopicMakesOneElementOfEachSequence) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText("a", 0);
    ASSERT_EQ(editor.TextLen(), 1);
    const TTopicItem& topic = editor.CurrentTopic();
    EXPECT_EQ(topic.Text[0], 97);
    EXPECT_EQ(topic.Text[1], 0);
    ASSERT_EQ(topic.Chars.size(), 1u);
    const TChar& a = topic.Chars[0];
    EXPECT_EQ(a.Ch, 97);
    EXPECT_EQ(a.FontName, session.DefaultFontIndex);
    EXPECT_EQ(a.FontSize, 10);
    EXPECT_EQ(a.Color, 0u);
    EXPECT_EQ(a.FontStyle, 0);
    EXPECT_EQ(a.JumpType, jtNone);
    EXPECT_EQ(a.Jump, -1);
    // The caret is the caller's business.
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_TRUE(editor.Modified());
    EXPECT_TRUE(session.Modified);
}

TEST(EditorBuffer, InsertsInTheMiddleKeepingBothSequencesParallel) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText("held", 0);
    // Position 2 splits "held" into "he" and "ld". Each element's Ch then matches the code at the
    // same index, and the terminator sits at 11.
    editor.InsertText("llo wor", 2);
    EXPECT_EQ(Codes(editor), "hello world");
    const TTopicItem& topic = editor.CurrentTopic();
    ASSERT_EQ(topic.Chars.size(), 11u);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(topic.Chars[i].Ch, topic.Text[i]) << i;
    EXPECT_EQ(topic.Text[11], 0);
}

// When the buffer size is less than length + insert + 512, it is resized to length + insert + 513.
// Here 1000 < 1501 gives 1502. Below, 1000 < 989 + 600 + 512 gives 2102, and the tail from 100
// shifts right by 600.
TEST(EditorBuffer, GrowsToExactlyLengthPlusInsertPlus513) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText(std::string(989, 'x'), 0);
    ASSERT_EQ(editor.TextLen(), 989);
    EXPECT_EQ(editor.CurrentTopic().Text.size(), 989u + 513u) << "1000 < 0 + 989 + 512";

    // A buffer with 10 spare bytes behind the terminator, then 600 codes at once.
    TTopicItem& topic = editor.CurrentTopic();
    topic.Text.resize(989 + 1 + 10);
    editor.InsertText(std::string(600, 'y'), 100);
    EXPECT_EQ(topic.Text.size(), 989u + 600u + 513u);
    EXPECT_EQ(editor.TextLen(), 1589);
    EXPECT_EQ(topic.Text[1589], 0);
    EXPECT_EQ(topic.Chars.size(), 1589u);
    EXPECT_EQ(editor.CodeAt(99), 'x');
    EXPECT_EQ(editor.CodeAt(100), 'y');
    EXPECT_EQ(editor.CodeAt(699), 'y');
    EXPECT_EQ(editor.CodeAt(700), 'x');
    EXPECT_EQ(editor.CodeAt(1588), 'x');
}

// The equality case does not grow: 487 + 1 + 512 = 1000 keeps size 1000. The next insert needs
// 1001 and grows to 1002.
TEST(EditorBuffer, GrowsOnlyWhenFewerThan512SpareBytesWouldRemain) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText(std::string(487, 'x'), 0); // 1000 >= 0 + 487 + 512
    EXPECT_EQ(editor.CurrentTopic().Text.size(), 1000u);
    editor.InsertText("z", 0); // 1000 >= 487 + 1 + 512
    EXPECT_EQ(editor.CurrentTopic().Text.size(), 1000u);
    editor.InsertText("z", 0); // 1000 < 488 + 1 + 512
    EXPECT_EQ(editor.CurrentTopic().Text.size(), 488u + 1u + 513u);
    EXPECT_EQ(editor.TextLen(), 489);
}

// An empty insert is not a change. Zero bytes are dropped so no terminator lands inside the text,
// and Chars counts only the codes kept.
TEST(EditorBuffer, SkipsZeroBytesAndIgnoresAnEmptyInsert) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText("", 0);
    EXPECT_FALSE(editor.Modified());
    editor.InsertText(std::string("a\0b", 3), 0);
    EXPECT_EQ(Codes(editor), "ab");
    EXPECT_EQ(editor.CurrentTopic().Chars.size(), 2u);
}

// A position past the end appends, and a negative position inserts at the start.
TEST(EditorBuffer, ClampsTheInsertPosition) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    editor.InsertText("ab", 0);
    editor.InsertText("Z", 99);
    editor.InsertText("A", -5);
    EXPECT_EQ(Codes(editor), "AabZ");
}

// Element 2 is made a bitmap with image data. Deleting 1..3 removes "b", that element and "c". The
// surviving 'd' has no bitmap, so no data moved into the shifted element. The text is
// re-terminated at 2.
TEST(EditorBuffer, DeleteCharsRemovesAndFreesElements) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "ab\x01"
                       "cd");
    TTopicItem& topic = editor.CurrentTopic();
    topic.Chars[2].Kind = ckBitmap;
    topic.Chars[2].SetBmpName("pic.bmp");
    topic.Chars[2].SetBitmap(TBitmap{2, 2, {1, 2, 3, 4}});
    session.Modified = false;
    editor.DeleteChars(1, 3);
    EXPECT_EQ(Codes(editor), "ad");
    EXPECT_EQ(topic.Text[2], 0);
    ASSERT_EQ(topic.Chars.size(), 2u);
    EXPECT_EQ(topic.Chars[1].Ch, 'd');
    EXPECT_EQ(topic.Chars[1].Bitmap(), nullptr);
    EXPECT_TRUE(session.Modified);
}

// The count is cut to the text's end. A start at the end, a negative start and a zero count do
// nothing, and they do not set the modified flag.
TEST(EditorBuffer, DeleteCharsIsCutAtTheEndAndDoesNothingThere) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "abcdef");
    editor.DeleteChars(4, 100);
    EXPECT_EQ(Codes(editor), "abcd");
    session.Modified = false;
    editor.DeleteChars(4, 1); // at the end
    editor.DeleteChars(-1, 1);
    editor.DeleteChars(0, 0);
    EXPECT_EQ(Codes(editor), "abcd");
    EXPECT_FALSE(session.Modified);
}

TEST(EditorBuffer, DeletingAWholeLineWithItsBreakLowersTheLineCount) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "one\rtwo\nthree");
    EXPECT_EQ(editor.LineCount(), 3);
    int32_t start = editor.StartOfLine(1);
    editor.DeleteChars(start, editor.LineEndOf(start) - start + 1);
    EXPECT_EQ(Codes(editor), "one\rthree");
    EXPECT_EQ(editor.LineCount(), 2);
}

TEST(EditorBuffer, TheCaretStaysInsideTheContentAfterADelete) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "abcdef");
    editor.SetCaretPos(6);
    editor.DeleteChars(2, 3);
    // The caret at 6 is clamped to the new length 3, and SetCaretPos clamps a later value in the
    // same way.
    EXPECT_EQ(editor.CaretPos(), 3);
    editor.SetCaretPos(50);
    EXPECT_EQ(editor.CaretPos(), 3);
}

TEST(EditorBuffer, TheLineHeightTableGrowsPastLine1024) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    // Setting a line past the table grows the table. Lines never set read 0, as does a line far
    // past the table.
    editor.SetLineHeight(3000, 17);
    EXPECT_EQ(editor.StoredLineHeight(3000), 17);
    EXPECT_EQ(editor.StoredLineHeight(2999), 0);
    EXPECT_EQ(editor.StoredLineHeight(100000), 0);
    EXPECT_GE(editor.LineHeightEntries(), 3001u);
}

// The length is the distance between the anchor and SelEnd, in either direction. An end equal to
// the anchor, or -1, means no selection and length 0.
TEST(EditorSelection, SetSelEndTracksTheLengthAndRangeEitherWay) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "0123456789");
    editor.SetSelStart(5);
    editor.SetSelEnd(6);
    EXPECT_TRUE(editor.HasSelection());
    EXPECT_EQ(editor.SelLength(), 1);
    EXPECT_EQ(editor.SelLow(), 5);
    EXPECT_EQ(editor.SelHigh(), 6);
    editor.SetSelEnd(2);
    EXPECT_EQ(editor.SelLength(), 3);
    EXPECT_EQ(editor.SelLow(), 2);
    EXPECT_EQ(editor.SelHigh(), 5);
    editor.SetSelEnd(0); // a selection back to index 0 holds the five elements before the anchor
    EXPECT_EQ(editor.SelLength(), 5);
    editor.SetSelEnd(5);
    EXPECT_FALSE(editor.HasSelection());
    editor.SetSelEnd(-1);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_EQ(editor.SelLength(), 0);
}

} // namespace
} // namespace taldrin::test
