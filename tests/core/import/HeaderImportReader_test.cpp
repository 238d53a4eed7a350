/*
 * Checks how header text becomes define rows. ParseDefineLine takes one line and gives the name
 * and value of a #define, or nothing. ReadDefines applies it to each line of a text, whichever of
 * the three line endings is used. MapNumberToInt turns a value into a 32-bit int or throws
 * EConvertError. The cases fix which spellings count as a define, how comments and control
 * characters are cut from a value, and which integer constant forms are accepted.
 */
#include "import/HeaderImportReader.h"

#include <gtest/gtest.h>

#include "util/Errors.h"

namespace taldrin {
namespace {

// One input line and the row it must give; nullopt where the line must give no row at all.
struct TLineCase {
    std::string Line;
    std::optional<TDefineRow> Expected;
};

TEST(HeaderImportReader, DefineLines) {
    const TLineCase cases[] = {
        {"#define IDH_A 10", TDefineRow{"IDH_A", "10"}},
        {"#define IDH_A 10 // the contents", TDefineRow{"IDH_A", "10"}},
        {"#define IDH_OPEN   0x0010 /* File Open */", TDefineRow{"IDH_OPEN", "0x0010"}},
        {"#define IDH_B 0x1F", TDefineRow{"IDH_B", "0x1F"}},
        {"#define   IDH_C    7   ", TDefineRow{"IDH_C", "7"}},
        {"#define IDH_D\t12", TDefineRow{"IDH_D", "12"}}, // a tab separates too
        {"#define IDH_E 5\tlater", TDefineRow{"IDH_E", "5"}},
        {"#define IDH_F (100)", TDefineRow{"IDH_F", "(100)"}}, // checked only at OK
        {"#define IDH_G 5\x1A", TDefineRow{"IDH_G", "5"}},     // control characters trimmed
        {"#define IDH_H 1//c", TDefineRow{"IDH_H", "1"}},
        {"#define IDH_I 10/* the contents */", TDefineRow{"IDH_I", "10"}},
        {"#define IDH_J /* none */", std::nullopt},
        // Tabs and blanks around the "#", as preprocessors read them.
        {"#define\tEPERM\t1", TDefineRow{"EPERM", "1"}},
        {" #define X 1", TDefineRow{"X", "1"}},
        {"\t# define X 1", TDefineRow{"X", "1"}},
        {"#\tdefine\t\tX\t\t 2", TDefineRow{"X", "2"}},
        // Not a define line.
        {"#undef X 1", std::nullopt},
        {"#definex 1", std::nullopt},
        {"x #define X 1", std::nullopt},
        {"#DEFINE X 1", std::nullopt},
        {"#defineX 1", std::nullopt},
        {"/* #define X 1 */", std::nullopt},
        {"// #define X 1", std::nullopt},
        {"", std::nullopt},
        // A name without a value makes no row.
        {"#define NDEBUG", std::nullopt},
        {"#define NDEBUG   ", std::nullopt},
        {"#define X // 5", std::nullopt},
        {"#define ", std::nullopt},
        {"#define", std::nullopt},
    };
    // Streaming the line names the failing input, since every case shares this one expectation.
    for (const TLineCase& c : cases)
        EXPECT_EQ(ParseDefineLine(c.Line), c.Expected) << c.Line;
}

// The limit counts the "//" itself: 2 + 198 = 200 characters are cut, leaving " 7". With 199
// letters only 200 characters are cut, so one letter stays in front of " 7" and is read as the
// value.
TEST(HeaderImportReader, LineCommentIsCutAtMost200Characters) {
    // "//" and 198 more characters go; the blank and 7 after them stay.
    EXPECT_EQ(ParseDefineLine("#define X //" + std::string(198, 'a') + " 7"),
              (TDefineRow{"X", "7"}));
    // One character more in the comment: its last letter is left as the value.
    EXPECT_EQ(ParseDefineLine("#define X //" + std::string(199, 'a') + " 7"),
              (TDefineRow{"X", "a"}));
}

TEST(HeaderImportReader, ReadsEveryLineInOrder) {
    std::vector<TDefineRow> rows =
        ReadDefines("#define A 1\r\n#define B 2\n#define A 3\r#define C\r\n#define D 4");
    // The second A is kept in its place, so duplicates are not merged; the valueless C gives no
    // row.
    std::vector<TDefineRow> expected = {{"A", "1"}, {"B", "2"}, {"A", "3"}, {"D", "4"}};
    EXPECT_EQ(rows, expected);
    // Empty text, and text made only of line breaks, give no rows.
    EXPECT_TRUE(ReadDefines("").empty());
    EXPECT_TRUE(ReadDefines("\r\n\n\r").empty());
}

TEST(HeaderImportReader, MapNumbers) {
    // Hex constants are read as 32 bits and reinterpreted as signed, so 0xFFFFFFFF gives -1.
    // Decimal values must fit in int32_t, so 2147483648 is refused below. One pair of parentheses
    // may wrap the whole value. A sign is accepted only on decimal text: "-0x10" fails.
    const std::pair<std::string, int32_t> valid[] = {
        {"10", 10},
        {"0x1F", 31},
        {"0x0010", 16},
        {"$1F", 31},
        {"$1f", 31},
        {"-5", -5},
        {"+7", 7},
        {"0xFFFFFFFF", -1},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Integer constants as C compilers read them.
        {"0X1F", 31},
        {"0X1f", 31},
        {"1U", 1},
        {"10UL", 10},
        {"10ul", 10},
        {"7lu", 7},
        {"7LLU", 7},
        {"7ull", 7},
        {"0x10L", 16},
        {"0xFFFFFFFFu", -1},
        {"(5)", 5},
        {"(-1)", -1},
        {"(0x10U)", 16},
        {"010", 10}, // leading zeros stay decimal
        {"-5L", -5},
    };
    for (const auto& [text, value] : valid)
        EXPECT_EQ(MapNumberToInt(text), value) << text;

    // Every text here must throw EConvertError, and the message must quote the text exactly.
    // Suffixes allow at most one u and one l or ll of a single case ("1lL" and "1uLl" fail), and a
    // suffix is never taken on the $ form. Binary, floats, expressions, names, inner blanks and
    // unbalanced or doubled parentheses all fail.
    const std::string invalid[] = {"12abc", "",       "0x",    "-0x10",      "0x-5",  "2147483648",
                                   "1.5",   "0x1G",   "(5",    "5)",         "((5))", "()",
                                   "(A+1)", "(IDH_A", "1+1",   "u",          "1uu",   "1lL",
                                   "1Ll",   "1lul",   "1uLl",  "$1FU",       "0xu",   "( 5 )",
                                   "-u",    "10UL)",  "0b101", "2147483648U"};
    for (const std::string& text : invalid) {
        try {
            MapNumberToInt(text);
            // ADD_FAILURE rather than FAIL keeps the loop running, so every text that throws no
            // error is reported.
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace taldrin
