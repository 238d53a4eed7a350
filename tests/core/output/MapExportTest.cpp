// Context maps in C, Pascal and Basic.
#include <gtest/gtest.h>

#include "BuildTestProject.h"
#include "output/MapExport.h"

namespace taldrin::test {
namespace {

#define NL "\r\n"

// Each name is padded so that the values line up in one column. Here the 20-character name plus
// the prefix ends that column with a single blank. C writes the value in hexadecimal, so -1 comes
// out as 0xFFFFFFFF, while Pascal and Basic write it in decimal.
TEST(MapExport, ThreeLanguages) {
    TBuildTestProject p;
    p.Add("Topic1", 26);
    p.Add("Zero", 0);
    p.Add("ExactlyTwentyChars__", 7);
    p.Add("Negative", -1);
    struct Case {
        TMapLanguage language;
        const char* prefix;
        std::string expected;
    };
    const Case cases[] = {
        {TMapLanguage::mlC, "CTX_",
         "#define CTX_Topic1               0x1A" NL "#define CTX_Zero                 0x0" NL
         "#define CTX_ExactlyTwentyChars__ 0x7" NL
         "#define CTX_Negative             0xFFFFFFFF" NL},
        {TMapLanguage::mlPascal, "CTX_",
         "Const" NL "  CTX_Topic1               = 26;" NL "  CTX_Zero                 = 0;" NL
         "  CTX_ExactlyTwentyChars__ = 7;" NL "  CTX_Negative             = -1;" NL},
        {TMapLanguage::mlBasic, "",
         "Public Const Topic1               = 26" NL "Public Const Zero                 = 0" NL
         "Public Const ExactlyTwentyChars__ = 7" NL "Public Const Negative             = -1" NL},
    };
    // The language number is streamed into the failure message to show which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(MakeMap(p.Topics, c.language, c.prefix), c.expected)
            << static_cast<int>(c.language);
}

// An empty project still gets the Pascal "Const" heading. C has no heading, so its map is empty.
TEST(MapExport, EmptyProject) {
    TTopics none;
    EXPECT_EQ(MakeMap(none, TMapLanguage::mlPascal, "CTX_"), "Const" NL);
    EXPECT_EQ(MakeMap(none, TMapLanguage::mlC, "CTX_"), "");
}

// Only the three names shown map to languages; a name such as "C++" yields std::nullopt.
TEST(MapExport, LanguageNames) {
    EXPECT_EQ(MapLanguageByName("c"), TMapLanguage::mlC);
    EXPECT_EQ(MapLanguageByName("pascal"), TMapLanguage::mlPascal);
    EXPECT_EQ(MapLanguageByName("basic"), TMapLanguage::mlBasic);
    EXPECT_EQ(MapLanguageByName("C++"), std::nullopt);
}

} // namespace
} // namespace taldrin::test
