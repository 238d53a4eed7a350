// How the RTF reader turns the bytes and \u characters of a document into
// cp1252: the declared code pages and the characters cp1252 lacks.
#include <gtest/gtest.h>

#include <string>

#include "RtfTextCases.h"
#include "import/RtfCodePages.h"
#include "import/RtfReader.h"

namespace taldrin {
namespace {

using TCase = TRtfCase;

void CheckAll(std::initializer_list<TCase> cases) {
    for (const TCase& c : cases)
        Check(c);
}

TEST(RtfReaderCharset, DocumentCodePage) {
    CheckAll({
        // Cyrillic: cp1252 has none of it.
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 "
         "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}",
         "??????|"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0x}", "??x|"},
        // Central European: e-acute and s-caron exist in cp1252, c-caron does not.
        {"{\\rtf1\\ansi\\ansicpg1250 \\'e9\\'e8\\'9a}", "\xE9?\x9A|"},
        // Baltic: O-slash and o-slash sit elsewhere in cp1252; a-ogonek is missing.
        {"{\\rtf1\\ansi\\ansicpg1257 \\'a8\\'b8\\'e0}", "\xD8\xF8?|"},
        // Greek: alpha is missing, micro and copyright exist.
        {"{\\rtf1\\ansi\\ansicpg1253 \\'c1\\'b5\\'a9}", "?\xB5\xA9|"},
        // Plain 8-bit bytes mean the same as their \'hh.
        {"{\\rtf1\\ansi\\ansicpg1251 \xCF\xF0x}", "??x|"},
        {"{\\rtf1\\ansi\\ansicpg1252 \\'e8\\'80}", "\xE8\x80|"},
        {"{\\rtf1\\ansi \\'e8}", "\xE8|"},
        // Code pages named by the document's character set.
        {"{\\rtf1\\mac \\'8e}", "\xE9|"},
        {"{\\rtf1\\pc \\'82\\'b0}", "\xE9?|"},
        {"{\\rtf1\\pca \\'d0}", "\xF0|"},
        // A code page without a table: the bytes stand.
        {"{\\rtf1\\ansicpg9999 \\'e8}", "\xE8|"},
        // Symbols are added as they are: the escape is not a byte of the page.
        {"{\\rtf1\\ansicpg1251 \\emdash\\{}", "\x97{|"},
    });
}

TEST(RtfReaderCharset, FontCharsetOverridesTheDocument) {
    CheckAll({
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 "
         "Arial CE;}{\\f2 Courier;}{\\f3\\fcharset2 Symbol;}}"
         "\\f0\\'e9{\\f1\\'e8\\'e9}{\\f2\\'e9}{\\f3\\'e9}}",
         "\xE9?\xE9?\xE9|"},
        // \deff picks the font of text without \f; \plain goes back to it.
        {"{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}"
         "\\'e9\\f0\\'e9\\plain\\'e9}",
         "?\xE9?|"},
        // \cpg names the code page itself.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0\\cpg1253 Greek;}}\\f0\\'c1\\'b5}", "?\xB5|"},
        // A face name is read in its font's code page too.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial \\'e9;}}\\f0 x}", "x|"},
    });
    const TRtfText text =
        ReadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\'c0\\'e1 x;}}\\f0 x}");
    ASSERT_EQ(text.FaceNames.size(), 1u);
    EXPECT_EQ(text.FaceNames[0], "?? x");
}

TEST(RtfReaderCharset, DoubleBytePagesGiveOneMarkPerCharacter) {
    CheckAll({
        // Shift-JIS: two lead/trail pairs (the second trail a plain letter),
        // one one-byte katakana.
        {"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0a\\'83A\\'b1b}", "?a??b|"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0 \\'c4\\'e3\\'ba\\'c3!}", "??!|"},
        // A first half whose second half never comes takes nothing with it.
        {"{\\rtf1\\ansicpg936 \\'c4\\par x}", "?|x|"},
    });
}

TEST(RtfReaderCharset, UnicodeCharactersAndTheirFallbacks) {
    CheckAll({
        {"{\\rtf1\\ansicpg1253 \\u945\\'e1x}", "?x|"},    // alpha; its fallback is Greek too
        {"{\\rtf1\\ansicpg1253 \\u181\\'b5x}", "\xB5x|"}, // micro sign: cp1252 has it
        {"{\\rtf1\\ansicpg1253\\uc0 \\u945 x\\u181 y}", "?x\xB5y|"},
        {"{\\rtf1\\ansicpg1250 \\u269 c\\u233 e}", "c\xE9|"}, // a letter as fallback stands
    });
}

TEST(RtfReaderCharset, SurrogatePairsAreOneCharacter) {
    CheckAll({
        {"{\\rtf1 \\u-10179?\\u-8704?x}", "?x|"},
        {"{\\rtf1 \\u55357?\\u56832?x}", "?x|"},
        {"{\\rtf1\\uc0 \\u-10179\\u-8704 x}", "?x|"},
        {"{\\rtf1\\uc2 \\u-10179??\\u-8704??x}", "?x|"},
        {"{\\rtf1 \\u-10179\\'3f\\u-8704\\'3f\\u-10179?\\u-8703?}", "??|"},
        // Halves without their partner are one character each.
        {"{\\rtf1 \\u-8704?x\\u-10179?\\u233?y}", "?x?\xE9y|"},
    });
}

TEST(RtfCodePages, Charsets) {
    EXPECT_EQ(CodePageOfCharset(0), CodePageAnsi);
    EXPECT_EQ(CodePageOfCharset(204), 1251);
    EXPECT_EQ(CodePageOfCharset(238), 1250);
    EXPECT_EQ(CodePageOfCharset(161), 1253);
    EXPECT_EQ(CodePageOfCharset(222), 874);
    EXPECT_EQ(CodePageOfCharset(128), 932);
    EXPECT_FALSE(CodePageOfCharset(1));
    EXPECT_FALSE(CodePageOfCharset(-5));
    // Thai: the euro sign and the quotes exist in cp1252, the letters do not.
    EXPECT_EQ(CodePageToCp1252(874, "\x80\x93\xA1"), "\x80\x93?");
    EXPECT_EQ(CodePageToCp1252(1258, "\xC3\xD2\xD3"), "??\xD3"); // a combining hook is missing
}

} // namespace
} // namespace taldrin
