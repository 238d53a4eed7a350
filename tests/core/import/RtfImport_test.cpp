// The RTF import into the scrolling-region editor.
#include "import/RtfImport.h"

#include <gtest/gtest.h>

#include "editor/HelpEditor.h"
#include "import/RtfReader.h"
#include "platform/Progress.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Indices into the session's font list set up below; Times stands for "Times New Roman".
constexpr int32_t Courier = 0, Arial = 1, Times = 2;

// Fake progress bar that counts Show and Hide calls and sums the StepBy deltas. Show resets the
// position, so each import starts counting from zero.
class TRecordingProgress : public IProgress {
  public:
    void Show(int max) override {
        ++Shows;
        FMax = max;
        Position = 0;
    }
    void SetMax(int max) override { FMax = max; }
    int Max() const override { return FMax; }
    void StepBy(int delta) override { Position += delta; }
    void Hide() override { ++Hides; }
    void ProcessEvents() override {}

    int Shows = 0, Hides = 0, Position = 0;

  private:
    int FMax = 0;
};

class RtfImport : public ::testing::Test {
  protected:
    // Progress is declared before Session, so it is already built when its address is stored here.
    // Symbol is in the list but has no index constant.
    RtfImport() : Session({"Courier", "Arial", "Times New Roman", "Symbol"}, "Arial") {
        Session.DefaultFontIndex = Courier;
        Session.DefaultFontSizeIndex = 3; // 12 points
        Session.Progress = &Progress;
    }

    // The codes of the current topic, with CR shown as '|' and LF as '/'.
    std::string Codes(const THelpEditor& editor) {
        std::string out;
        for (int32_t i = 0; i < editor.TextLen(); ++i) {
            // Codes are cast to char, so only single-byte codes print as themselves.
            char c = static_cast<char>(editor.CodeAt(i));
            out += c == '\r' ? '|' : c == '\n' ? '/' : c;
        }
        return out;
    }

    // The format of the editor's own elements and of imported breaks: Courier, size 10, colour 0,
    // no style. This differs from the 12-point default that imported plain text takes.
    void ExpectDefaults(const TChar& e) {
        EXPECT_EQ(e.FontName, Courier);
        EXPECT_EQ(e.FontSize, 10);
        EXPECT_EQ(e.Color, 0u);
        EXPECT_EQ(e.FontStyle, 0);
    }

    TRecordingProgress Progress;
    TSession Session;
};

TEST_F(RtfImport, OneLineInBoldArial) {
    THelpEditor editor(Session);
    // \fs24 is 24 half-points, so 12 points. Text with no colour gets 0x80000008, while the
    // paragraph break after it keeps the defaults.
    ImportRtfText(editor, ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24\\b abc}"));
    ASSERT_EQ(Codes(editor), "abc|");
    for (int32_t i = 0; i < 3; ++i) {
        const TChar& e = *editor.ElementAt(i);
        EXPECT_EQ(e.Ch, "abc"[i]);
        EXPECT_EQ(e.FontName, Arial);
        EXPECT_EQ(e.FontSize, 12);
        EXPECT_EQ(e.FontStyle, fsBold);
        EXPECT_EQ(e.Color, 0x80000008u);
    }
    ExpectDefaults(*editor.ElementAt(3)); // the paragraph break
    // The caret stays at 0, in front of the inserted text.
    EXPECT_EQ(editor.CaretPos(), 0);
    EXPECT_TRUE(editor.Modified());
    EXPECT_TRUE(Session.Modified);
}

TEST_F(RtfImport, NothingToImportChangesNothing) {
    THelpEditor editor(Session);
    editor.InsertText("xy", 0);
    Session.Modified = false;
    // A font table with no text inserts nothing, leaves Session.Modified false and never shows the
    // progress bar.
    ImportRtfText(editor, ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}}"));
    EXPECT_EQ(Codes(editor), "xy");
    EXPECT_FALSE(Session.Modified);
    ExpectDefaults(*editor.ElementAt(0));
    EXPECT_EQ(Progress.Shows, 0);
}

TEST_F(RtfImport, EveryLineEndsWithAParagraphBreak) {
    // A trailing \par adds no second break. \line gives LF and \tab a tab. Each cell ends with a
    // tab, and a table row with a paragraph break.
    const std::pair<std::string, std::string> cases[] = {
        {"{\\rtf1 a\\par\\par b\\par}", "a||b|"},
        {"{\\rtf1 a\\par\\par b}", "a||b|"},
        {"{\\rtf1 a\\line b\\tab c}", "a/b\tc|"},
        {"{\\rtf1 \\trowd x\\cell y\\cell\\row}", "x\ty\t|"},
    };
    for (const auto& [rtf, expected] : cases) {
        THelpEditor editor(Session);
        ImportRtfText(editor, ReadRtf(rtf));
        EXPECT_EQ(Codes(editor), expected) << rtf;
    }
}

TEST_F(RtfImport, InsertsAtTheCaretWhichStaysInFront) {
    THelpEditor editor(Session);
    editor.InsertText("XY", 0);
    // Caret between X and Y; the import goes in there, and the caret does not move past it.
    editor.SetCaretPos(1);
    ImportRtfText(editor, ReadRtf("{\\rtf1 one}"));
    EXPECT_EQ(Codes(editor), "Xone|Y");
    EXPECT_EQ(editor.CaretPos(), 1);
    // A second import at the same caret goes in front of the first.
    ImportRtfText(editor, ReadRtf("{\\rtf1 two\\par}"));
    EXPECT_EQ(Codes(editor), "Xtwo|one|Y");
    EXPECT_EQ(editor.CaretPos(), 1);
    // Elements 0 (X) and 9 (Y) are the editor's own text and keep the defaults.
    ExpectDefaults(*editor.ElementAt(0));
    ExpectDefaults(*editor.ElementAt(9));
    EXPECT_EQ(editor.ElementAt(5)->FontSize, 12); // 'o' of "one" keeps its own format
}

TEST_F(RtfImport, FormatsOfEachCharacter) {
    THelpEditor editor(Session);
    // Font f2 is not in the session's list. \fs600 is 300 points, past the one-byte size field, so
    // it is capped at 255.
    ImportRtfText(editor,
                  ReadRtf("{\\rtf1{\\fonttbl{\\f0 arial;}{\\f1 Times New Roman;}{\\f2 Missing;}}"
                          "{\\colortbl;\\red255\\green0\\blue0;}"
                          "\\f0 a{\\f1\\fs20\\i\\cf1 b}{\\f2\\ul\\strike c}\\tab\\line\\fs600 d}"));
    ASSERT_EQ(Codes(editor), "abc\t/d|");
    struct TExpect {
        int32_t Font;
        int Size;
        TColor Color;
        TFontStyles Style;
    };
    const TExpect expected[] = {
        {Arial, 12, 0x80000008, 0},                           // letter case ignored
        {Times, 10, 0x0000FF, fsItalic},                      // red as 0x00BBGGRR
        {Courier, 12, 0x80000008, fsUnderline | fsStrikeOut}, // not installed: the default font
        {Arial, 12, 0x80000008, 0},                           // the tab has its character's format
    };
    for (int32_t i = 0; i < 4; ++i) {
        const TChar& e = *editor.ElementAt(i);
        EXPECT_EQ(e.FontName, expected[i].Font) << i;
        EXPECT_EQ(e.FontSize, expected[i].Size) << i;
        EXPECT_EQ(e.Color, expected[i].Color) << i;
        EXPECT_EQ(e.FontStyle, expected[i].Style) << i;
    }
    ExpectDefaults(*editor.ElementAt(4)); // the line break is a break like the paragraph's
    EXPECT_EQ(editor.ElementAt(5)->FontSize, 255);
}

TEST_F(RtfImport, PlainTextTakesTheDefaultFontAndSize) {
    THelpEditor editor(Session);
    // Text read without RTF has no format of its own, so each character takes the session's
    // default font and its 12-point default size.
    ImportRtfText(editor, ReadRichText("ab\r\nc"));
    ASSERT_EQ(Codes(editor), "ab|c|");
    const TChar& e = *editor.ElementAt(3);
    EXPECT_EQ(e.FontName, Courier);
    EXPECT_EQ(e.FontSize, 12);
    EXPECT_EQ(e.Color, 0x80000008u);
    EXPECT_EQ(e.FontStyle, 0);
}

TEST_F(RtfImport, ReportsProgressPerCharacterOfTheText) {
    THelpEditor editor(Session);
    // "ab" and "c\t", each with CR LF, give 4 + 4 = 8 steps; the bar is shown once and hidden
    // once.
    ImportRtfText(editor, ReadRtf("{\\rtf1 ab\\par c\\tab}"));
    // The text as lines each followed by CR LF: "ab\r\nc\t\r\n".
    EXPECT_EQ(Progress.Shows, 1);
    EXPECT_EQ(Progress.Max(), 8);
    EXPECT_EQ(Progress.Position, 8);
    EXPECT_EQ(Progress.Hides, 1);
}

TEST_F(RtfImport, ImportsFiles) {
    THelpEditor editor(Session);
    ImportRTF(editor, TALDRIN_FIXTURES "/rtf/sample.rtf");
    // Element 5 is the "r" of "red", in Times and red.
    ASSERT_EQ(Codes(editor), "Bold red|centred\tx|");
    EXPECT_EQ(editor.ElementAt(0)->FontStyle, fsBold);
    EXPECT_EQ(editor.ElementAt(5)->FontName, Times);
    EXPECT_EQ(editor.ElementAt(5)->Color, 0x0000FFu);

    THelpEditor plain(Session);
    // The same call also takes a plain text file; its two lines become two paragraphs.
    ImportRTF(plain, TALDRIN_FIXTURES "/rtf/plain.txt");
    EXPECT_EQ(Codes(plain), "first line|second|");
}

TEST_F(RtfImport, AFileThatCannotBeReadInsertsNothing) {
    THelpEditor editor(Session);
    const std::string missing = TALDRIN_FIXTURES "/rtf/no-such-file.rtf";
    try {
        ImportRTF(editor, missing);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    // The editor stays empty after the read error.
    EXPECT_EQ(editor.TextLen(), 0);
}

TEST(RtfImportFonts, FindsFontsWithoutRegardToCase) {
    // The upper and lower forms of a non-ASCII letter must also match. A name found nowhere, the
    // empty name included, gives -1.
    const std::vector<std::string> fonts = {"Arial", "Caf\xC9 Sans"};
    EXPECT_EQ(FindFontNoCase(fonts, "ARIAL"), 0);
    EXPECT_EQ(FindFontNoCase(fonts, "caf\xE9 sans"), 1);
    EXPECT_EQ(FindFontNoCase(fonts, "Arial Black"), -1);
    EXPECT_EQ(FindFontNoCase(fonts, ""), -1);
}

} // namespace
} // namespace taldrin
