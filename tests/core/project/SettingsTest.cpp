// TQelStrings, number conversion, the default window and a fresh session.
#include <gtest/gtest.h>

#include <climits>

#include "project/QelStrings.h"
#include "project/Session.h"
#include "project/Topics.h"
#include "project/Windows.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// A missing name reads as 0 and an empty value reads as 0. Setting a name that exists replaces its
// line in place, and INT32_MIN survives the trip through text.
TEST(QelStrings, IntegersByName) {
    TQelStrings s;
    EXPECT_EQ(s.GetInteger("Missing"), 0);
    s.SetInteger("LeftIdent", 180);
    EXPECT_EQ(s.GetInteger("LeftIdent"), 180);
    s.SetInteger("Neg", -720);
    EXPECT_EQ(s.GetInteger("Neg"), -720);
    s.SetInteger("LeftIdent", 0);
    // LeftIdent keeps its first position after being overwritten.
    EXPECT_EQ(s.Lines, (std::vector<std::string>{"LeftIdent=0", "Neg=-720"}));
    s.SetValues("Empty", "");
    EXPECT_EQ(s.GetInteger("Empty"), 0);
    s.SetInteger("Min", INT32_MIN);
    EXPECT_EQ(s.GetInteger("Min"), INT32_MIN);
}

// The exact message is checked once. Surrounding spaces, fractions, values out of 32-bit range, a
// bare sign and a bare "$" must also be rejected.
TEST(QelStrings, ANonNumberRaisesTheConversionError) {
    TQelStrings s;
    s.SetValues("X", "abc");
    try {
        s.GetInteger("X");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
    for (const char* bad : {" 1", "1 ", "1.5", "99999999999", "-", "$"}) {
        s.SetValues("X", bad);
        EXPECT_THROW(s.GetInteger("X"), EConvertError) << bad;
    }
}

// SetText splits on CRLF, LF and CR alike. Values splits at the first '=' only. A line without '='
// has no name, and Text joins the lines back with CRLF.
TEST(QelStrings, ValuesAndText) {
    TQelStrings s;
    s.SetText("Context=a=b\r\nLeftIdent=5\nlone\rTabStops=\r\n");
    EXPECT_EQ(s.Lines,
              (std::vector<std::string>{"Context=a=b", "LeftIdent=5", "lone", "TabStops="}));
    EXPECT_EQ(s.Values("Context"), "a=b");
    EXPECT_EQ(s.Values("lone"), "");
    EXPECT_EQ(s.IndexOfName("lone"), -1);
    EXPECT_EQ(s.IndexOfName("TabStops"), 3);
    EXPECT_EQ(s.Text(), "Context=a=b\r\nLeftIdent=5\r\nlone\r\nTabStops=\r\n");
}

// Decimal accepts a sign. Hex works with "$" or "0x" and may wrap to a negative: "$FFFFFFFF" gives
// -1, while decimal "2147483648" is out of range.
TEST(Convert, StrToIntForms) {
    struct Case {
        const char* Text;
        int32_t Value;
    } cases[] = {{"0", 0},
                 {"-15", -15},
                 {"+7", 7},
                 {"$FF", 255},
                 {"0x10", 16},
                 {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN},
                 {"$FFFFFFFF", -1},
                 {"-$80000000", INT32_MIN},
                 {"-$1", -1}};
    for (const auto& k : cases)
        EXPECT_EQ(StrToInt(k.Text), k.Value) << k.Text;
    for (const char* bad : {"", "2147483648", "-2147483649", "$100000000", "1e3"})
        EXPECT_FALSE(TryStrToInt(bad).has_value()) << bad;
}

// The default window is named "main" and has zero size and attributes. A fresh session holds
// exactly that window, and FindWindow matches names case-sensitively.
TEST(Settings, DefaultWindowAndFreshSession) {
    TWindows main = DefaultWindow();
    EXPECT_EQ(main.WindowType, "main");
    EXPECT_EQ(main.NoScrollColor, 0xC0C0C0u);
    EXPECT_EQ(main.Color, 0xE1FFFFu);
    EXPECT_EQ(main.Title, "");
    EXPECT_EQ(main.Comment, "");
    EXPECT_EQ(main.WindowAttributes, 0);
    EXPECT_EQ(main.Top | main.Left | main.Width | main.Height, 0);

    TSession session;
    ASSERT_EQ(session.Windows.size(), 1u);
    EXPECT_EQ(session.Windows[0], main);
    EXPECT_EQ(session.Project.Language, -1);
    EXPECT_EQ(session.Project.LeftIdent, 180);
    EXPECT_EQ(session.Project.RightIdent, 180);
    EXPECT_EQ(session.Project.TabStops, 720);
    EXPECT_EQ(session.NextTopicNumber, 1);
    EXPECT_EQ(FindWindow(session.Windows, "main"), &session.Windows[0]);
    EXPECT_EQ(FindWindow(session.Windows, "Main"), nullptr);
}

// A new topic's Props take LeftIdent from the project (100 here) and the other keys from its
// defaults. Text has 1000 entries, yet TextLength is 0.
TEST(Settings, NewTopicPropsHoldTheFourKeys) {
    THelpProject project;
    project.LeftIdent = 100;
    TTopics topics;
    int i = topics.AddTopic("Intro", project);
    EXPECT_EQ(topics.Items(i).Props.Lines,
              (std::vector<std::string>{"Context=Intro", "LeftIdent=100", "RightIdent=180",
                                        "TabStops=720"}));
    EXPECT_EQ(topics.Items(i).Text.size(), 1000u);
    EXPECT_EQ(topics.Items(i).TextLength(), 0u);
    EXPECT_EQ(topics.Items(i).WindowType, "main");
}

// With "MS Sans Serif" in the list the default is 2. Without it the session picks position 1
// (Courier), not the "Arial" it was given, and DefaultFontSize gives 10.
TEST(Settings, SessionResolvesTheDefaultFont) {
    TSession a({"Arial", "Courier", "MS Sans Serif"}, "Arial");
    EXPECT_EQ(a.DefaultFontIndex, 2);
    TSession b({"Arial", "Courier"}, "Arial");
    EXPECT_EQ(b.DefaultFontIndex, 1);
    EXPECT_EQ(b.DefaultFontName(), "Courier");
    EXPECT_EQ(b.DefaultFontSize(), 10);
}

} // namespace
} // namespace taldrin
