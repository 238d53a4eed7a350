// Which character formats the RTF reader delivers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "import/RtfReader.h"

namespace taldrin {
namespace {

// "[face size style colour]" where the format changes, then the text; "|"
// after each paragraph. Style letters B I U S ("-" for none); the colour as
// the 0x00BBGGRR value in hexadecimal, or "auto". A format that names no
// font shows the face "?".
std::string Describe(const TRtfText& text) {
    std::string out;
    for (size_t p = 0; p < text.ParagraphCount(); ++p) {
        const TRtfCharFormat* last = nullptr;
        for (size_t i = text.ParagraphStart(p); i < text.ParagraphEnds[p]; ++i) {
            const TRtfCharFormat& f = text.FormatAt(i);
            if (!last || !(*last == f)) {
                std::string face(text.FaceName(f));
                std::string style;
                if (f.Style & fsBold) style += 'B';
                if (f.Style & fsItalic) style += 'I';
                if (f.Style & fsUnderline) style += 'U';
                if (f.Style & fsStrikeOut) style += 'S';
                char color[16];
                std::snprintf(color, sizeof color, "%06X", f.Color);
                out += "[" + (face.empty() ? "?" : face) + " " + std::to_string(f.Size) + " " +
                       (style.empty() ? "-" : style) + " " + (f.AutoColor ? "auto" : color) + "]";
                last = &f;
            }
            out += text.Text[i];
        }
        out += '|';
    }
    return out;
}

struct TCase {
    std::string Rtf;
    std::string Expected;
};

const std::string Fonts = "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}";
const std::string Colors = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

TEST(RtfReaderFormat, FontsSizesAndStyles) {
    const TCase cases[] = {
        {"{\\rtf1" + Fonts + "\\f0\\fs24\\b abc\\b0 {\\f1\\fs20 de}}",
         "[Arial 12 B auto]abc[Times New Roman 10 - auto]de|"},
        {"{\\rtf1" + Fonts + "\\f0 {\\b a{\\i b}c}d}",
         "[Arial 12 B auto]a[Arial 12 BI auto]b[Arial 12 B auto]c[Arial 12 - auto]d|"},
        {"{\\rtf1" + Fonts + "\\b\\i\\ul\\strike x\\plain y}",
         "[Arial 12 BIUS auto]x[Arial 12 - auto]y|"},
        {"{\\rtf1 \\b1 a\\b0 b\\i1 c\\i0 d}",
         "[? 12 B auto]a[? 12 - auto]b[? 12 I auto]c[? 12 - auto]d|"},
        // A paragraph break keeps the character format.
        {"{\\rtf1" + Fonts + "\\f1\\i a\\par b}",
         "[Times New Roman 12 I auto]a|[Times New Roman 12 I auto]b|"},
        // \pard is paragraph format only.
        {"{\\rtf1\\b a\\pard b}", "[? 12 B auto]ab|"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderFormat, UnderlineAndStrikeVariants) {
    const TCase cases[] = {
        {"{\\rtf1 \\ul a\\ul0 b}", "[? 12 U auto]a[? 12 - auto]b|"},
        {"{\\rtf1 \\uld a\\ulnone b}", "[? 12 U auto]a[? 12 - auto]b|"},
        {"{\\rtf1 \\uldb a\\ulwave b\\ulw c\\ulth d}", "[? 12 U auto]abcd|"},
        {"{\\rtf1 \\ulc2 a}", "[? 12 - auto]a|"}, // the underline colour is no underline
        {"{\\rtf1 \\strike a\\strike0 b\\striked1 c}",
         "[? 12 S auto]a[? 12 - auto]b[? 12 S auto]c|"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderFormat, PointSizes) {
    const TCase cases[] = {
        {"{\\rtf1 a}", "[? 12 - auto]a|"},        // RTF's default, 24 half-points
        {"{\\rtf1 \\fs25 a}", "[? 12 - auto]a|"}, // half-points / 2, truncated
        {"{\\rtf1 \\fs21 a}", "[? 10 - auto]a|"},
        {"{\\rtf1 \\fs1 a}", "[? 1 - auto]a|"}, // never 0
        {"{\\rtf1 \\fs-8 a}", "[? 1 - auto]a|"},
        {"{\\rtf1 \\fs1000 a}", "[? 255 - auto]a|"}, // within the one-byte size field
        {"{\\rtf1 \\fs99999999999 a}", "[? 255 - auto]a|"},
        {"{\\rtf1 \\fs40 a\\plain b}", "[? 20 - auto]a[? 12 - auto]b|"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderFormat, Colors) {
    const TCase cases[] = {
        {"{\\rtf1" + Colors + "\\cf1 r\\cf2 b\\cf0 a\\cf9 x\\cf1 y\\plain z}",
         "[? 12 - 0000FF]r[? 12 - FF0000]b[? 12 - auto]ax[? 12 - 0000FF]y[? 12 - auto]z|"},
        // An entry 0 with components is a real colour.
        {"{\\rtf1{\\colortbl\\red0\\green128\\blue0;}\\cf0 g}", "[? 12 - 008000]g|"},
        {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}\\cf1 k}", "[? 12 - 000000]k|"},
        {"{\\rtf1{\\colortbl;\\red999\\green-4\\blue1;}\\cf1 c}", "[? 12 - 0100FF]c|"},
        {"{\\rtf1{\\colortbl;\\red255}\\cf1 c}", "[? 12 - auto]c|"}, // an entry without ';' is none
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderFormat, FontTable) {
    const TCase cases[] = {
        // \deff names the font of text without \f, and after \plain.
        {"{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}x\\f0 y\\plain z}",
         "[B 12 - auto]x[A 12 - auto]y[B 12 - auto]z|"},
        // Entries without groups, and a missing last ';'.
        {"{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1 Courier}\\f1 a\\f0 b}",
         "[Courier 12 - auto]a[Helvetica 12 - auto]b|"},
        {"{\\rtf1{\\fonttbl{\\f0\\froman{\\*\\panose 02020603}{\\*\\falt Tms}Times;}}\\f0 a}",
         "[Times 12 - auto]a|"},
        {"{\\rtf1{\\fonttbl{\\f0   Spaced Name  ;}}a}", "[Spaced Name 12 - auto]a|"},
        {"{\\rtf1{\\fonttbl{\\f0 A123456789B123456789C123456789D123456789;}}a}",
         "[A123456789B123456789C123456789D 12 - auto]a|"}, // at most 31 characters
        {"{\\rtf1{\\fonttbl{\\f0 Caf\\'e9;}{\\f1 \\u8364?Sign;}}a\\f1 b}",
         "[Caf\xE9 12 - auto]a[\x80Sign 12 - auto]b|"},
        {"{\\rtf1{\\fonttbl{\\f0 A;}}\\f7 a}", "[? 12 - auto]a|"}, // an unknown font number
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderFormat, SameFaceNamesShareOneEntry) {
    TRtfText text =
        ReadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Arial;}{\\f2 Symbol;}}a\\f1 b\\f2 c}");
    ASSERT_EQ(text.FaceNames.size(), 2u);
    EXPECT_EQ(text.FormatAt(0).Face, text.FormatAt(1).Face);
    EXPECT_EQ(text.FaceName(text.FormatAt(2)), "Symbol");
}

TEST(RtfReaderFormat, PlainTextHasNoFormat) {
    TRtfText text = ReadRichText("ab\r\ncd");
    const TRtfCharFormat none;
    for (size_t i = 0; i < text.Text.size(); ++i) {
        EXPECT_EQ(text.FormatAt(i), none);
        EXPECT_EQ(text.FormatAt(i).Face, -1);
        EXPECT_EQ(text.FormatAt(i).Size, 0);
        EXPECT_TRUE(text.FormatAt(i).AutoColor);
    }
}

TEST(RtfReaderFormat, RunsCoverTheTextInOrder) {
    TRtfText text = ReadRtf("{\\rtf1 {\\b}{\\i}a{\\ul}{\\b b}\\v hidden\\v0{\\i}}");
    ASSERT_EQ(text.Text, "ab");
    ASSERT_EQ(text.Runs.size(), 2u); // formats without characters leave no run
    EXPECT_EQ(text.Runs[0].Start, 0u);
    EXPECT_EQ(text.Runs[1].Start, 1u);
}

} // namespace
} // namespace taldrin
