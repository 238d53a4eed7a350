// The clipboard: the exact bytes of the private format, Cut, Paste of
// elements and of text, and damaged blocks.
#include "ScreenFixture.h"
#include "editor/ClipboardData.h"
#include "editor/ColorGrid.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// Each int is narrowed to one char, so 0xFF gives a byte with all bits set and 0 gives a real zero
// byte inside the string, which a string literal would cut off. For example, Bytes({4, 0, 0, 0})
// is a four-byte string.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// The fixture for the clipboard tests: w.Clipboard holds what Copy and Cut write (Private,
// TextData, RtfData) and what Paste reads, so a test can check or plant the exact bytes.
class ClipboardTest : public ScreenTest {
  protected:
    // The old end is set to -1 first, so the anchor is set on an editor with no selection. The end
    // may be lower than the anchor, which makes a right-to-left selection.
    void Select(int32_t anchor, int32_t end) {
        editor.SetSelEnd(-1);
        editor.SetSelStart(anchor);
        editor.SetSelEnd(end);
    }
    // "abc" and a button: plain, 12-point bold, a green topic jump, a button.
    void FourKinds() {
        // Element 3 starts as code 2 and becomes the button below; elements 1 and 2 get the
        // attributes that the record bytes in the next test must carry.
        Show("abc\x02");
        At(1).FontSize = 12;
        At(1).FontStyle = fsBold;
        At(2).Color = RGB(0, 128, 0);
        At(2).JumpKind = jkJumpLink;
        At(2).JumpType = jtContext;
        At(2).Jump = 3;
        At(3).Kind = ckButton;
        At(3).SetHelpName("Go");
        At(3).SetMacroStr("Exit()");
    }
};

TEST_F(ClipboardTest, CopyWritesTheCountTheSizeAndTheElementRecords) {
    FourKinds();
    Select(0, 4);
    editor.CopyToClipboard();
    // The header is two 32-bit little-endian values: the element count and then the length of the
    // whole block. Here that is 8 header bytes plus records of 3, 5, 13 and 10 bytes plus the 6
    // macro bytes, which makes 45. A record that keeps its defaults takes only its 3 bytes.
    const std::string expected =
        Bytes({4, 0, 0, 0, 45, 0, 0, 0}) +                       // count, size
        Bytes({'a', 0, 0}) +                                     // defaults only
        Bytes({'b', 0x22, 0, 12, fsBold}) +                      // size, style
        Bytes({'c', 0xCC, 0, 0, 0x80, 0, 0, 1, 1, 3, 0, 0, 0}) + // colour, kind, type, jump
        Bytes({2, 0x10, 0x0A, 2, 6, 2, 'G', 'o', 6, 6}) + "Exit()";
    ASSERT_TRUE(w.Clipboard.Private);
    EXPECT_EQ(*w.Clipboard.Private, expected);
    // The text form is built from the character elements alone, so the button adds nothing to it.
    EXPECT_EQ(w.Clipboard.TextData, "abc") << "the text form has no button";
    EXPECT_TRUE(w.Clipboard.RtfData);
}

TEST_F(ClipboardTest, ASelectionMadeRightToLeftIsCopiedAndCutTheSame) {
    Show("abcdef");
    // Elements 1 to 3 ("bcd") are selected left to right; the second selection covers the same
    // range with the anchor at 4.
    Select(1, 4);
    editor.CopyToClipboard();
    std::string forward = *w.Clipboard.Private;
    Select(4, 1);
    editor.CutToClipboard();
    EXPECT_EQ(*w.Clipboard.Private, forward);
    // Cutting "bcd" leaves "aef". The caret goes to the low end of the selection, 1, whichever end
    // was the anchor.
    EXPECT_EQ(Codes(editor), "aef");
    EXPECT_EQ(editor.CaretPos(), 1);
    EXPECT_FALSE(editor.HasSelection());
}

TEST_F(ClipboardTest, CopyAndCutWithoutASelectionDoNothing) {
    Show("abc");
    editor.CopyToClipboard();
    editor.CutToClipboard();
    // With no selection, neither call sets the private format, so the optional stays empty.
    EXPECT_FALSE(w.Clipboard.Private);
    EXPECT_EQ(Codes(editor), "abc");
}

TEST_F(ClipboardTest, PastedElementsKeepTheirLookHotspotsCaptionsAndJumpTargets) {
    FourKinds();
    Select(1, 4);
    editor.CopyToClipboard();
    editor.NewTopic();
    SetContent(editor, "xy");
    editor.SetCaretPos(1);
    // Element 0 "a" is not copied, so three elements ("bc" and the button) go in at caret 1, and
    // the caret ends at 1 + 3 = 4.
    editor.PasteFromClipboard();
    EXPECT_EQ(Codes(editor), "xbc\x02y");
    EXPECT_EQ(editor.CaretPos(), 4);
    EXPECT_EQ(At(1).FontSize, 12);
    EXPECT_EQ(At(1).FontStyle, fsBold);
    // The copied record for 'b' names no font, so on paste it takes the session's default font
    // index.
    EXPECT_EQ(At(1).FontName, w.Session.DefaultFontIndex);
    EXPECT_EQ(At(2).Color, RGB(0, 128, 0));
    EXPECT_EQ(At(2).JumpType, jtContext);
    EXPECT_EQ(At(2).Jump, 3);
    EXPECT_EQ(At(3).Kind, ckButton);
    EXPECT_EQ(At(3).HelpName(), "Go");
    EXPECT_EQ(At(3).MacroStr(), "Exit()");
}

TEST_F(ClipboardTest, PastedTextDropsLineFeedsAndTheReservedCodes) {
    Show("");
    // The length constructor keeps the exact four bytes. The line feed of "\r\n" is dropped, so
    // the content becomes "a\rb" and the caret ends at 3.
    w.Clipboard.TextData = std::string("a\r\nb", 4);
    w.Bar.Down = fsBold;
    editor.PasteFromClipboard();
    EXPECT_EQ(Codes(editor), "a\rb");
    // Pasted text starts from element defaults, so the bold style set on the bar is not used.
    EXPECT_EQ(At(0).FontStyle, 0) << "element defaults, not the bar's";
    EXPECT_EQ(editor.CaretPos(), 3);
    // The 8-byte string holds an embedded zero. Codes 1, 2 and 0 are dropped and "xyzw" is added
    // at caret 3.
    w.Clipboard.TextData = std::string("x\x01y\x02z\0w", 8);
    editor.PasteFromClipboard();
    EXPECT_EQ(Codes(editor), "a\rbxyzw");
}

TEST_F(ClipboardTest, APastedBitmapIsLoadedAgainAndAMissingFileIsReported) {
    // Only this file exists in the fake picture store, with an 8 by 6 picture; "gone.bmp" is never
    // registered.
    w.Pictures.Files["c:\\pics\\here.bmp"] = Picture(8, 6);
    Show("\x01\x01");
    for (int32_t i : {0, 1})
        At(i).Kind = ckBitmap;
    At(0).SetBmpName("c:\\pics\\here.bmp");
    At(1).SetBmpName("c:\\pics\\gone.bmp");
    Select(0, 2);
    editor.CopyToClipboard();
    SetContent(editor, "");
    // Paste loads each bitmap again by its stored name instead of taking an image from the
    // clipboard.
    editor.PasteFromClipboard();
    ASSERT_EQ(Codes(editor), "\x01\x01");
    ASSERT_NE(At(0).Bitmap(), nullptr);
    EXPECT_EQ(At(0).Bitmap()->Width, 8);
    // The missing file still gives a bitmap element with no image, and exactly one message is
    // shown for it.
    EXPECT_EQ(At(1).Bitmap(), nullptr) << "shows MissingBitmap";
    EXPECT_EQ(At(1).Kind, ckBitmap);
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(w.Dialogs.Messages[0].Text,
              "The bitmap file \"c:\\pics\\gone.bmp\" could not be loaded");
    EXPECT_EQ(w.Dialogs.Messages[0].Caption, "Taldrin");
}

// Each block is damaged at a different point. Worked examples: {1, 0} has 2 of the 4 bytes needed
// for the count. 0xFF four times reads as the count -1. An 11-byte block that claims 12 fails at
// the size field, byte 4. An 11-byte block with a matching size fails on the count 2, because only
// one 3-byte record follows the header.
TEST_F(ClipboardTest, ADamagedBlockIsReportedAndPastesNothing) {
    const struct {
        std::string Block, Message;
    } cases[] = {
        {Bytes({1, 0}), "Clipboard: unexpected end of data reading a 32-bit value (4 bytes needed, "
                        "2 left) at byte 0"},
        {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 8, 0, 0, 0}),
         "Clipboard: invalid element count -1 at byte 0"},
        {Bytes({1, 0, 0, 0, 12, 0, 0, 0, 'a', 0, 0}), "Clipboard: invalid block size 12 at byte 4"},
        {Bytes({2, 0, 0, 0, 11, 0, 0, 0, 'a', 0, 0}),
         "Clipboard: invalid element count 2 at byte 0"},
        {Bytes({2, 0, 0, 0, 14, 0, 0, 0, 'a', 0, 0, 'b', 2, 0}),
         "Clipboard: unexpected end of data reading a byte (1 bytes needed, 0 left) at byte 14"},
        {Bytes({1, 0, 0, 0, 12, 0, 0, 0, 'a', 0x08, 0, 7}),
         "Clipboard: invalid jump kind 7 at byte 11"},
    };
    Show("xy");
    // Show is called once, so every case pastes into the same "xy". The check after each case
    // shows that a failed paste inserts nothing.
    for (const auto& c : cases) {
        w.Clipboard.Private = c.Block;
        try {
            editor.PasteFromClipboard();
            // Reached only if PasteFromClipboard returns without throwing, which turns a missing
            // error into a test failure.
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_EQ(Codes(editor), "xy");
    }
}

TEST_F(ClipboardTest, RecordsAreMadeToFitTheContentModel) {
    // The block is built with four records: 'x' and 'q' each carry an extra trailing byte, while
    // the records for 0 and 2 carry only defaults.
    std::string block = Bytes({3, 0, 0, 0, 21, 0, 0, 0}) + Bytes({'x', 0x10, 0, 1}) +
                        Bytes({0, 0, 0}) + Bytes({2, 0, 0}) + Bytes({'q', 0x10, 0, 2});
    // Both header fields are overwritten to match what was actually built: the size becomes the
    // real length 22, and the count becomes 4, one per record.
    block[4] = static_cast<char>(block.size());
    block[0] = 4;
    // Only the result is checked here: the records for codes 0 and 2 are expected to vanish, and
    // 'x' and 'q' are expected to come back as a bitmap and a button, with matching code and kind.
    std::vector<TChar> elements = DecodeClipboardElements(block, 2);
    ASSERT_EQ(elements.size(), 2u) << "the codes 0 and 2 of plain characters are dropped";
    EXPECT_EQ(elements[0].Ch, chBitmap);
    EXPECT_EQ(elements[0].Kind, ckBitmap);
    EXPECT_EQ(elements[1].Ch, chButton);
    EXPECT_EQ(elements[1].Kind, ckButton);
}

} // namespace
} // namespace taldrin::test
