// Typing attributes, ApplyFont and ApplyToolbarFormat.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/ColorGrid.h"
#include "editor/HelpEditor.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// Red is the colour the tests get from grid index 9, and Navy the one they expect from grid index
// 4.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Navy = RGB(0, 0, 128);

// Types one code at the caret the way the keyboard does.
void TypeKey(THelpEditor& editor, char c) {
    // The order matters: the attributes are applied while the caret is still on the new element,
    // and only then does the caret step past it. If the caret moved first, the attributes would
    // fall on the element after, or on nothing at the end.
    editor.InsertText(std::string(1, c), editor.CaretPos());
    editor.ApplyTypingAttributes();
    editor.SetCaretPos(editor.CaretPos() + 1);
}

TEST(TypingAttributes, ACharacterTakesTheBarsFontSizeColourAndStyles) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    w.Bar.Font = 4;            // Times New Roman
    w.Bar.SetFontSizeIndex(5); // "16"
    w.Bar.Foreground = 9;      // red
    w.Bar.Down = fsBold | fsUnderline;
    TypeKey(editor, 'a');
    const TChar& a = editor.CurrentTopic().Chars[0];
    EXPECT_EQ(a.Ch, 'a');
    EXPECT_EQ(a.Kind, ckChar);
    // Each value comes from the bar: font index 4, size text "16" parsed to 16, and grid colour 9
    // turned into the colour value.
    EXPECT_EQ(a.FontName, 4);
    EXPECT_EQ(a.FontSize, 16);
    EXPECT_EQ(a.Color, Red);
    EXPECT_EQ(a.FontStyle, fsBold | fsUnderline);
    EXPECT_EQ(editor.LayoutOf(0).Height, 0);
}

TEST(TypingAttributes, ABreakTakesTheDefaultFontAndSizeNoStyleButTheGridColour) {
    TEditorWorld w;
    w.Session.DefaultFontSizeIndex = 3; // "12"
    THelpEditor editor(w.Session, w.Services());
    w.Bar.Font = 0;
    w.Bar.SetFontSizeIndex(8);
    w.Bar.Foreground = 4;
    w.Bar.Down = fsItalic;
    for (char brk : {'\r', '\n'}) {
        TypeKey(editor, brk);
        // The caret has moved past the break just typed, so that break sits at CaretPos() - 1.
        // This holds for both '\r' and '\n'.
        const TChar& b = editor.CurrentTopic().Chars[static_cast<size_t>(editor.CaretPos() - 1)];
        EXPECT_EQ(b.FontName, w.Session.DefaultFontIndex);
        // Breaks ignore the bar's size index 8 and use the session's default size index 3, "12".
        EXPECT_EQ(b.FontSize, 12);
        EXPECT_EQ(b.FontStyle, 0);
        EXPECT_EQ(b.Color, Navy);
    }
}

TEST(TypingAttributes, ATabIsFormattedLikeACharacter) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    w.Bar.Font = 0;
    w.Bar.SetFontSizeIndex(0);
    TypeKey(editor, '\t');
    EXPECT_EQ(editor.CurrentTopic().Chars[0].FontName, 0);
    EXPECT_EQ(editor.CurrentTopic().Chars[0].FontSize, 6);
}

// Without services there is no bar to read, so the session's defaults are used: default font, size
// index 4 (14), colour 0 and no style.
TEST(TypingAttributes, WithoutABarTypingUsesTheDefaults) {
    TSession session = MakeSession();
    session.DefaultFontSizeIndex = 4;
    THelpEditor editor(session);
    TypeKey(editor, 'x');
    const TChar& x = editor.CurrentTopic().Chars[0];
    EXPECT_EQ(x.FontName, session.DefaultFontIndex);
    EXPECT_EQ(x.FontSize, 14);
    EXPECT_EQ(x.Color, 0u);
    EXPECT_EQ(x.FontStyle, 0);
}

TEST(TypingAttributes, NoFontSelectedFallsBackToTheDefaultFont) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    w.Bar.Font = -1;
    TypeKey(editor, 'x');
    EXPECT_EQ(editor.CurrentTopic().Chars[0].FontName, w.Session.DefaultFontIndex);
}

TEST(TypingAttributes, ASizeThatIsNotANumberRaisesTheConversionError) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    w.Bar.SizeText = "big";
    editor.InsertText("x", 0);
    try {
        // The size comes from the bar's text, not from its index, so the text "big" fails the
        // integer conversion and raises its error.
        editor.ApplyTypingAttributes();
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'big' is not a valid integer value");
    }
}

TEST(TypingAttributes, AtTheEndOfTheContentNothingHappens) {
    TEditorWorld w;
    THelpEditor editor(w.Session, w.Services());
    // Nothing has been typed, so there is no element at the caret and the call changes nothing.
    editor.ApplyTypingAttributes();
    EXPECT_EQ(editor.TextLen(), 0);
}

// --- ApplyFont -------------------------------------------------------------

class ApplyFontTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    // Declared after w, because members are built in order of declaration and the editor needs w's
    // session and fakes to exist.
    THelpEditor editor{w.Session, w.Services()};

    void SetUp() override {
        SetContent(editor, "0123456789");
        // Element 4 is a jump hotspot in green.
        TChar& hot = editor.CurrentTopic().Chars[4];
        hot.JumpKind = jkJumpLink;
        hot.JumpType = jtContext;
        hot.Jump = 0;
        hot.Color = RGB(0, 128, 0);
    }
    // "Courier" is looked up by name in the session's font list, where it has index 1.
    TFontSpec Courier14BoldRed() { return {"Courier", 14, fsBold, Red}; }
    void Select(int32_t anchor, int32_t end) {
        editor.SetSelEnd(-1);
        editor.SetSelStart(anchor);
        editor.SetSelEnd(end);
    }
    // One tuple per element makes a whole-content comparison of the looks a single equality check.
    std::vector<std::tuple<int32_t, int, TFontStyles, TColor>> Looks() {
        std::vector<std::tuple<int32_t, int, TFontStyles, TColor>> r;
        for (const TChar& c : editor.CurrentTopic().Chars)
            r.emplace_back(c.FontName, c.FontSize, c.FontStyle, c.Color);
        return r;
    }
};

TEST_F(ApplyFontTest, ChangesTheSelectedElementsOnly) {
    // This selects elements 2 to 5; element 6 is just past the end, which is why it stays colour 0
    // below.
    Select(2, 6);
    editor.ApplyFont(Courier14BoldRed());
    const TCharList& chars = editor.CurrentTopic().Chars;
    for (size_t i = 0; i < chars.size(); ++i) {
        bool in = i >= 2 && i < 6;
        EXPECT_EQ(chars[i].FontName, in ? 1 : w.Session.DefaultFontIndex) << i;
        EXPECT_EQ(chars[i].FontSize, in ? 14 : 10) << i;
        EXPECT_EQ(chars[i].FontStyle, in ? fsBold : 0) << i;
    }
    EXPECT_EQ(chars[3].Color, Red);
    EXPECT_EQ(chars[6].Color, 0u);
    // The selection is back as it was.
    EXPECT_EQ(editor.SelStart(), 2);
    EXPECT_EQ(editor.SelEnd(), 6);
    EXPECT_TRUE(w.Session.Modified);
}

TEST_F(ApplyFontTest, AHotspotKeepsItsColourButTakesFontSizeAndStyle) {
    Select(2, 6);
    editor.ApplyFont(Courier14BoldRed());
    const TChar& hot = editor.CurrentTopic().Chars[4];
    // The hotspot's green survives even though the element lies inside the selection; only font,
    // size and style change.
    EXPECT_EQ(hot.Color, RGB(0, 128, 0));
    EXPECT_EQ(hot.FontName, 1);
    EXPECT_EQ(hot.FontSize, 14);
    EXPECT_EQ(hot.FontStyle, fsBold);
}

TEST_F(ApplyFontTest, ASelectionMadeRightToLeftChangesTheSameElements) {
    Select(2, 6);
    editor.ApplyFont(Courier14BoldRed());
    auto forward = Looks();
    // SetUp is called again to refill the content, and the loop below then restores the plain
    // looks and the hotspot's green, so the second run starts from the same state as the first.
    SetUp(); // fresh content
    for (TChar& c : editor.CurrentTopic().Chars) {
        c.FontName = w.Session.DefaultFontIndex;
        c.FontSize = 10;
        c.FontStyle = 0;
    }
    editor.CurrentTopic().Chars[4].Color = RGB(0, 128, 0);
    Select(6, 2);
    editor.ApplyFont(Courier14BoldRed());
    EXPECT_EQ(Looks(), forward);
    // The selection keeps its direction: the anchor stays at 6 and the end at 2.
    EXPECT_EQ(editor.SelStart(), 6);
    EXPECT_EQ(editor.SelEnd(), 2);
}

TEST_F(ApplyFontTest, AnUnknownFontIsReportedAndChangesNothing) {
    Select(2, 6);
    auto before = Looks();
    // Cleared first, so the check below shows that the failed ApplyFont did not mark the session
    // as modified.
    w.Session.Modified = false;
    // "Wingdings" is not among the five session fonts, so the name cannot be turned into an index.
    editor.ApplyFont({"Wingdings", 12, 0, 0});
    ASSERT_EQ(w.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(w.Dialogs.Messages[0].Text,
              "An error occured while trying to much the Font Named \"Wingdings\"\r"
              "with the Fonts of QEL. Operation aborted");
    EXPECT_EQ(w.Dialogs.Messages[0].Caption, "Taldrin");
    EXPECT_EQ(w.Dialogs.Messages[0].Icon, TMsgIcon::Stop);
    EXPECT_EQ(w.Dialogs.Messages[0].Buttons, TMsgButtons::Ok);
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(w.Session.Modified);
}

TEST_F(ApplyFontTest, WithoutDialogsAnUnknownFontRaisesTheSameMessage) {
    // An editor with no services has no dialogs, so the same text is thrown as an EQelError
    // instead of being shown.
    THelpEditor headless(w.Session);
    try {
        headless.ApplyFont({"Wingdings", 12, 0, 0});
        FAIL() << "no error";
    } catch (const EQelError& e) {
        EXPECT_STREQ(e.what(),
                     "An error occured while trying to much the Font Named \"Wingdings\"\r"
                     "with the Fonts of QEL. Operation aborted");
    }
}

TEST_F(ApplyFontTest, WithoutASelectionNothingChanges) {
    // The fixture starts with no selection, so ApplyFont has no range to change.
    auto before = Looks();
    editor.ApplyFont(Courier14BoldRed());
    EXPECT_EQ(Looks(), before);
}

TEST_F(ApplyFontTest, ToolbarFormatBuildsTheFontFromTheBar) {
    Select(0, 3);
    w.Bar.Font = 3;             // Symbol
    w.Bar.SetFontSizeIndex(10); // "26"
    w.Bar.Foreground = 12;      // blue
    w.Bar.Down = fsItalic | fsUnderline;
    // This builds the font spec from the bar: name index 3, size text "26" from index 10, the
    // pressed styles and grid colour 12.
    editor.ApplyToolbarFormat();
    const TChar& c = editor.CurrentTopic().Chars[1];
    EXPECT_EQ(c.FontName, 3);
    EXPECT_EQ(c.FontSize, 26);
    EXPECT_EQ(c.FontStyle, fsItalic | fsUnderline);
    EXPECT_EQ(c.Color, RGB(0, 0, 255));
}

TEST(ColorGrid, IndexOfAColourOutsideTheGridIsBlack) {
    // Exact grid colours map back to their indices, such as 9 for RGB(255, 0, 0) and 15 for white.
    // Any colour not in the grid, including clWindowText, gives 0.
    EXPECT_EQ(ColorGridIndex(RGB(255, 0, 0)), 9);
    EXPECT_EQ(ColorGridIndex(RGB(128, 0, 0)), 1);
    EXPECT_EQ(ColorGridIndex(RGB(255, 255, 255)), 15);
    EXPECT_EQ(ColorGridIndex(RGB(1, 2, 3)), 0);
    EXPECT_EQ(ColorGridIndex(clWindowText), 0);
    // Index 16 lies past 15, the highest index the test uses, and gives black.
    EXPECT_EQ(ColorGridColor(16), RGB(0, 0, 0));
}

} // namespace
} // namespace taldrin::test
