// What text and which paragraphs the RTF reader delivers.
#include <gtest/gtest.h>

#include <string>

#include "RtfTextCases.h"
#include "import/RtfReader.h"

namespace taldrin {
namespace {

using TCase = TRtfCase;

TEST(RtfReaderText, ParagraphsAndBreaks) {
    const TCase cases[] = {
        {"{\\rtf1 abc}", "abc|"},
        {"{\\rtf1 abc\\par}", "abc|"}, // a closed last paragraph is still one line
        {"{\\rtf1 abc\\par\\par}", "abc||"},
        {"{\\rtf1 a\\par b}", "a|b|"},
        {"{\\rtf1}", ""},
        {"{\\rtf1 \\par}", "|"},
        {"{\\rtf1 a\\sect b\\page c}", "a|b|c|"},
        {"{\\rtf1 a\\line b}", "a\nb|"},
        {"{\\rtf1 a\\tab b\tc}", "a\tb\tc|"},
        {"{\\rtf1 a\\\r\nb}", "a|b|"},    // backslash before a line end
        {"{\\rtf1 a\r\nb\rc\n}", "abc|"}, // line ends of the source are not text
        {"{\\rtf1 a}b}", "a|"},           // nothing after the document's group
        {" \r\n{\\rtf1 a}", "a|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, Characters) {
    const TCase cases[] = {
        {"{\\rtf1 \\'e9t\\'E9}", "\xE9t\xE9|"},
        {"{\\rtf1 \\{x\\}\\\\}", "{x}\\|"},
        {"{\\rtf1 a\\~b\\-c\\_d}", "a\xA0"
                                   "bc-d|"},
        {"{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
         "\x97\x96\x91\x92\x93\x94\x95|"},
        {"{\\rtf1 \\'01a\\'00b\\'0dc}", "abc|"}, // control codes never reach the text
        {"{\\rtf1 a\\unknownword b}", "ab|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, UnicodeAndFallbacks) {
    const TCase cases[] = {
        {"{\\rtf1 \\u8364?x}", "\x80x|"},    // the euro sign exists in cp1252
        {"{\\rtf1 \\u233\\'e9x}", "\xE9x|"}, // a \'hh fallback is skipped as well
        {"{\\rtf1\\uc2 \\u8364??x}", "\x80x|"},
        {"{\\rtf1\\uc0 \\u233 x}", "\xE9x|"},
        {"{\\rtf1 \\u12354?x}", "?x|"}, // not in cp1252: the fallback stands for it
        {"{\\rtf1 \\u12354\\'3fx}", "?x|"},
        {"{\\rtf1\\uc0 \\u12354 x}", "?x|"}, // no fallback at all
        {"{\\rtf1 \\u-3913?}", "?|"},        // negative: 61623, a private-use character
        {"{\\rtf1 \\u-3913?\\u233?}", "?\xE9|"},
        {"{\\rtf1 {\\u233}x}", "\xE9x|"}, // a fallback never crosses a group end
        {"{\\rtf1 {\\uc2\\u8364 ab}\\u8364 cd}", "\x80\x80"
                                                 "d|"}, // \uc belongs to its group
        {"{\\rtf1\\uc99999999 \\u8364 abc}", "\x80|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, SkippedDestinations) {
    const TCase cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}abc}",
         "abc|"},
        {"{\\rtf1 a{\\*\\generator W;}b}", "ab|"},
        {"{\\rtf1 a{\\*\\x {\\b y}\\par}z}", "az|"},
        {"{\\rtf1 a{\\pict\\wmetafile8 0a0b0c}b}", "ab|"},
        {"{\\rtf1 a{\\pict\\bin3 {}}}b}", "ab|"}, // the data holds braces
        {"{\\rtf1 {\\header H}{\\footer F}{\\headerl L}{\\footerr R}a{\\footnote N}b}", "ab|"},
        {"{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", "abd|"},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", "link|"},
        {"{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 1}}}", "1|"},
        {"{\\rtf1 {\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result shown}}}",
         "shown|"},
        {"{\\rtf1 {\\object\\objemb objtext{\\objdata 0102}}x}", "x|"},
        {"{\\rtf1 {\\listtext 1.\\tab}item}", "1.\titem|"}, // numbering text stays
        {"{\\rtf1 {\\*\\pn\\pnlvlblt{\\pntxtb B}}text}", "text|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, StarredDestinationsTheReaderKnows) {
    const TCase cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 See {\\field{\\*\\fldinst HYPERLINK "
         "\"http://x.org\"}{\\*\\fldrslt the site}} now.\\par}",
         "See the site now.|"},
        {"{\\rtf1 a{\\*\\fldrslt b}c}", "abc|"},
        // A table of contents: every entry is the result of a field.
        {"{\\rtf1 {\\field{\\*\\fldinst TOC \\\\o}{\\*\\fldrslt {\\b Intro\\tab 1}\\par "
         "{\\field{\\*\\fldinst PAGEREF x}{\\*\\fldrslt {Body}\\tab 2}}\\par}}}",
         "Intro\t1|Body\t2|"},
        {"{\\rtf1 {\\object{\\*\\objdata 0102}{\\*\\result shown}}}", "shown|"},
        {"{\\rtf1 a{\\*\\bkmkstart x}b{\\*\\fonttbl{\\f0 Arial;}}c}", "abc|"},
        // Unknown starred groups, and stars that name nothing, are skipped.
        {"{\\rtf1 a{\\*\\unknown x}{\\*\\b y}{\\* z}{\\*{w}}{\\*\\'41}b}", "ab|"},
        {"{\\rtf1 {\\*\\unknown {\\*\\fldrslt no}}y}", "y|"},
        {"{\\rtf1 {\\*\\fldinst {\\*\\fldrslt no}}y}", "y|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, TableCellsAndRows) {
    const TCase cases[] = {
        {"{\\rtf1 \\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row c}", "a\tb\t|c|"},
        {"{\\rtf1 \\trowd a\\cell\\row\\trowd b\\cell\\row}", "a\t|b\t|"},
        {"{\\rtf1 a\\nestcell\\nestrow}", "a\t|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, HostileInput) {
    const TCase cases[] = {
        {"{\\rtf1 a\\bin999999999 xyz", "a|"}, // the data runs to the end of the file
        {"{\\rtf1 a\\'", "a|"},
        {"{\\rtf1 a\\'4", "a|"},
        {"{\\rtf1 a\\'4g}", "ag|"},
        {"{\\rtf1 a\\", "a|"},
        {"{\\rtf1 abc{\\b def", "abcdef|"}, // unterminated groups end with the input
        {"{\\rtf1 {\\fonttbl{\\f0 Arial", ""},
        {"{\\rtf1 {\\colortbl\\red300;", ""},
        {"{\\rtf1 }}}}x", ""},
        {"}{\\rtf1 a}", ""}, // read directly, without the check for {\rtf
        {std::string("{\\rtf1 a\0b}", 11), "ab|"},
    };
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderText, DeepNestingNeitherRecursesNorFails) {
    const size_t depth = 100000;
    std::string rtf = "{\\rtf1 " + std::string(depth, '{') + "x" + std::string(depth, '}') + "y}";
    EXPECT_EQ(Paragraphs(ReadRtf(rtf)), "xy|");
    // Unclosed, too.
    EXPECT_EQ(Paragraphs(ReadRtf("{\\rtf1 " + std::string(depth, '{') + "z")), "z|");
}

TEST(RtfReaderText, PlainText) {
    const TCase cases[] = {
        {"abc\r\ndef\nghi\rjkl", "abc|def|ghi|jkl|"},
        {"abc\r\n", "abc|"},
        {"", ""},
        {"\n", "|"},
        {"a\r\n\r\nb", "a||b|"},
        {"a\tb\x01"
         "c",
         "a\tbc|"},
        {"{\\rtx1 a}", "{\\rtx1 a}|"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\xE9|"}, // UTF-8 after its mark
        {"\xEF\xBB\xBF"
         "a\xE4\xB8\x80",
         "a\xE4\xB8\x80|"}, // no cp1252 code: bytes stay
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Paragraphs(ReadRichText(c.Rtf)), c.Expected) << c.Rtf;
}

TEST(RtfReaderText, TellsRtfFromPlainText) {
    EXPECT_TRUE(IsRtf("{\\rtf1 x}"));
    EXPECT_TRUE(IsRtf("\r\n {\\rtf"));
    EXPECT_FALSE(IsRtf("{\\RTF1 x}"));
    EXPECT_FALSE(IsRtf("x{\\rtf1}"));
    EXPECT_FALSE(IsRtf("{\\rt"));
}

} // namespace
} // namespace taldrin
