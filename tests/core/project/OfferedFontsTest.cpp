// The fonts offered for help text, from fake platform font lists.
#include "project/OfferedFonts.h"

#include <gtest/gtest.h>

namespace taldrin {
namespace {

using Names = std::vector<std::string>;

// A trailing bracket group such as " [urw]" is dropped, so both C059 entries merge, while brackets
// inside a name stay. Duplicates collapse, and the sort ignores case, which puts "bitstream
// charter" before "C059".
TEST(OfferedFonts, PlainFamilyNamesAreOfferedOnceAndSorted) {
    const TOfferedFonts offered =
        OfferFonts({"DejaVu Sans", "C059 [UKWN]", "C059 [urw]", "bitstream charter",
                    "DejaVu Sans Mono", "Fira [Sans] Code", "DejaVu Sans"});
    EXPECT_EQ(offered.Names, (Names{"bitstream charter", "C059", "DejaVu Sans", "DejaVu Sans Mono",
                                    "Fira [Sans] Code"}));
    EXPECT_TRUE(offered.StandIns.empty());
}

// Known metric-compatible families are offered under the Windows name they replace, and StandIns
// records which family draws that name. DejaVu Sans has no such role and keeps its own name.
TEST(OfferedFonts, StandInsAreOfferedUnderTheWindowsName) {
    const TOfferedFonts offered = OfferFonts(
        {"Caladea", "Carlito", "DejaVu Sans", "Liberation Mono", "Liberation Sans",
         "Liberation Sans Narrow", "Liberation Serif", "Nimbus Sans [urw]", "Nimbus Sans [UKWN]"});
    EXPECT_EQ(offered.Names, (Names{"Arial", "Arial Narrow", "Calibri", "Cambria", "Courier New",
                                    "DejaVu Sans", "Times New Roman"}));
    struct Case {
        const char* WindowsName;
        const char* Family;
    };
    // Liberation Sans is the better stand-in for Arial than Nimbus Sans,
    // whatever the order the platform lists them in.
    const Case expected[] = {{"Arial", "Liberation Sans"},
                             {"Arial Narrow", "Liberation Sans Narrow"},
                             {"Calibri", "Carlito"},
                             {"Cambria", "Caladea"},
                             {"Courier New", "Liberation Mono"},
                             {"Times New Roman", "Liberation Serif"}};
    ASSERT_EQ(offered.StandIns.size(), std::size(expected));
    // Only membership is checked, not the order of StandIns.
    for (const Case& c : expected) {
        auto it =
            std::find_if(offered.StandIns.begin(), offered.StandIns.end(),
                         [&](const TFontStandIn& s) { return s.WindowsName == c.WindowsName; });
        ASSERT_NE(it, offered.StandIns.end()) << c.WindowsName;
        EXPECT_EQ(it->Family, c.Family) << c.WindowsName;
    }
    // With the listing order reversed, Liberation Sans still wins over Nimbus Sans.
    const TOfferedFonts reversed = OfferFonts({"Nimbus Sans", "Liberation Sans"});
    ASSERT_EQ(reversed.StandIns.size(), 1u);
    EXPECT_EQ(reversed.StandIns[0].Family, "Liberation Sans");
}

TEST(OfferedFonts, WindowsNamesOnlyWhenTheirStandInIsInstalled) {
    // No metric-compatible face: no Windows name offered.
    EXPECT_EQ(OfferFonts({"DejaVu Sans", "DejaVu Serif"}).Names,
              (Names{"DejaVu Sans", "DejaVu Serif"}));
    EXPECT_TRUE(OfferFonts({}).Names.empty());
    // The Windows font itself installed: offered once, drawn by itself.
    const TOfferedFonts real = OfferFonts({"Arial", "Liberation Sans", "Tinos"});
    EXPECT_EQ(real.Names, (Names{"Arial", "Times New Roman"}));
    // Liberation Sans adds no entry because Arial itself is present; only Tinos appears, standing
    // in for Times New Roman.
    ASSERT_EQ(real.StandIns.size(), 1u);
    EXPECT_EQ(real.StandIns[0].WindowsName, "Times New Roman");
    EXPECT_EQ(real.StandIns[0].Family, "Tinos");
}

// OfferedFontName strips the trailing bracket group before mapping, as the Nimbus Mono PS case
// shows. PlainFamilyName leaves a name unchanged when it is only a bracket group or has an
// unmatched bracket.
TEST(OfferedFonts, NameOfOneFamily) {
    EXPECT_EQ(OfferedFontName("Liberation Serif"), "Times New Roman");
    EXPECT_EQ(OfferedFontName("Nimbus Mono PS [urw]"), "Courier New");
    EXPECT_EQ(OfferedFontName("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(PlainFamilyName("[urw]"), "[urw]");
    EXPECT_EQ(PlainFamilyName("Sans ]"), "Sans ]");
}

} // namespace
} // namespace taldrin
