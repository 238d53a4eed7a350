// Mapping the font table of a file onto the installed fonts.
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "project/FontTranslation.h"

namespace taldrin {
namespace {

const std::vector<std::string> kInstalled = {"Arial", "Times New Roman", "Courier"};

TEST(FontTranslation, InstalledFontsMapWithoutAsking) {
    test::TCountingSubstitution ask(0);
    TFontTranslation fonts({"Courier", "Arial", "Times New Roman"}, kInstalled, 1, &ask);
    EXPECT_EQ(fonts.Translate(0), 2);
    EXPECT_EQ(fonts.Translate(1), 0);
    EXPECT_EQ(fonts.Translate(2), 1);
    EXPECT_EQ(fonts.Translate(0), 2);
    EXPECT_TRUE(ask.Asked.empty());
}

TEST(FontTranslation, AMissingFontIsAskedForOnceForItsIndex) {
    test::TCountingSubstitution ask(1);
    TFontTranslation fonts({"Arial", "Gone"}, kInstalled, 0, &ask);
    // Same index twice in a row, and again after another index.
    EXPECT_EQ(fonts.Translate(1), 1);
    EXPECT_EQ(fonts.Translate(1), 1);
    EXPECT_EQ(fonts.Translate(0), 0);
    EXPECT_EQ(fonts.Translate(1), 1);
    EXPECT_EQ(ask.Asked, std::vector<std::string>{"Gone"});
    // The chosen name took the missing one's place in the table.
    EXPECT_EQ(fonts.FileFonts()[1], "Times New Roman");
}

TEST(FontTranslation, NoUsableAnswerFallsBackToTheDefault) {
    struct Case {
        const char* Name;
        std::optional<int32_t> Answer;
        bool HasCallback;
    } cases[] = {
        {"closed without a choice", std::nullopt, true},
        {"answer past the list", 7, true},
        {"negative answer", -1, true},
        {"nobody to ask", 0, false},
    };
    for (const auto& k : cases) {
        test::TCountingSubstitution ask(k.Answer);
        TFontTranslation fonts({"Gone"}, kInstalled, 2, k.HasCallback ? &ask : nullptr);
        EXPECT_EQ(fonts.Translate(0), 2) << k.Name;
        EXPECT_EQ(fonts.Translate(0), 2) << k.Name;
        EXPECT_LE(ask.Asked.size(), 1u) << k.Name;
    }
}

TEST(FontTranslation, IndicesOutsideTheTableTakeTheDefault) {
    test::TCountingSubstitution ask(0);
    TFontTranslation fonts({"Arial"}, kInstalled, 2, &ask);
    // -1 is what records carry when the file's default font is not in its
    // table; it must give the default even as the very first lookup.
    EXPECT_EQ(fonts.Translate(-1), 2);
    EXPECT_EQ(fonts.Translate(5), 2);
    EXPECT_EQ(fonts.Translate(65535), 2);
    EXPECT_EQ(fonts.Translate(0), 0);
    EXPECT_EQ(fonts.Translate(-1), 2);
    EXPECT_TRUE(ask.Asked.empty());
}

} // namespace
} // namespace taldrin
