// The small string helpers: only the space character is a blank.
#include <gtest/gtest.h>

#include "macros/MacroStrings.h"

namespace taldrin {
namespace {

// Only the space character is stripped: a tab stops stripping on either side, so " \ta" loses just
// its first space.
TEST(MacroStrings, StripBlanks) {
    struct {
        const char* In;
        const char* Leading;
        const char* Trailing;
    } cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"  a b  ", "a b  ", "  a b"},
        {"\t a \t", "\t a \t", "\t a \t"},
        {" \ta", "\ta", " \ta"},
        {"a\t ", "a\t ", "a\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripLeadingBlanks(c.In), c.Leading) << '[' << c.In << ']';
        EXPECT_EQ(StripTrailingBlanks(c.In), c.Trailing) << '[' << c.In << ']';
    }
}

TEST(MacroStrings, ReplaceChar) {
    EXPECT_EQ(ReplaceChar("a,b,,c", ',', ';'), "a;b;;c");
    EXPECT_EQ(ReplaceChar("abc", 'x', 'y'), "abc");
    EXPECT_EQ(ReplaceChar("", 'x', 'y'), "");
    // The explicit lengths keep the embedded zero bytes, so the result must be three zero bytes
    // rather than a string cut at the first one.
    EXPECT_EQ(ReplaceChar(std::string_view("a\0a", 3), 'a', '\0'), std::string("\0\0\0", 3));
}

} // namespace
} // namespace taldrin
