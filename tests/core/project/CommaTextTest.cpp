// Comma text: the list form of keywords, entry macros and footnotes.
#include <gtest/gtest.h>

#include "project/CommaText.h"

namespace taldrin {
namespace {

using Items = std::vector<std::string>;

// Items are written bare and joined by commas. An item holding a blank, comma, quote or control
// code is quoted, with inner quotes doubled. A lone empty item becomes "", but an empty item among
// others is just nothing between commas. Codes 127 and above need no quotes.
TEST(CommaText, Writing) {
    struct Case {
        Items In;
        std::string Out;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a"}, "a"},
        {{"a", "b", "c"}, "a,b,c"},
        {{"a", "", "b"}, "a,,b"},
        {{"two words"}, "\"two words\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"x\r\ny", "z"}, "\"x\r\ny\",z"},
        {{"\x7F\xE9"}, "\x7F\xE9"},
        {{"JumpId(`a.hlp',`x')", "CloseWindow()"}, "\"JumpId(`a.hlp',`x')\",CloseWindow()"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(MakeCommaText(k.In), k.Out);
}

// The text holds at most 4096 characters. Writing stops before the first item that would pass that
// limit, counting its comma and quotes.
TEST(CommaText, WritingStopsAt4096Characters) {
    // Exactly 4096 fits.
    EXPECT_EQ(MakeCommaText({std::string(4096, 'a')}), std::string(4096, 'a'));
    EXPECT_EQ(MakeCommaText({std::string(4094, 'a'), "b"}), std::string(4094, 'a') + ",b");
    // An item that does not fit ends the text, even when a later one would fit.
    EXPECT_EQ(MakeCommaText({std::string(4090, 'a'), "bbbbbbbbbb", "c"}), std::string(4090, 'a'));
    // If the first item is already too long, the result is empty.
    EXPECT_EQ(MakeCommaText({std::string(4097, 'a'), "b"}), "");
    // The quotes count: 4094 characters with a blank need 4096.
    std::string blank = std::string(4093, 'a') + " ";
    EXPECT_EQ(MakeCommaText({blank}), "\"" + blank + "\"");
    // One more character makes 4097 with the quotes, so nothing is written.
    EXPECT_EQ(MakeCommaText({blank + "b"}), "");
}

// Items split at commas and at whitespace outside quotes, and surrounding blanks are dropped.
// Blanks alone between commas make an empty item, and a trailing comma adds none. An unclosed
// quote runs to the end. A quote inside a bare item stays, and NUL ends the text. Backquoted
// macros with commas split apart, which is why writing quotes them.
TEST(CommaText, Reading) {
    struct Case {
        std::string In;
        Items Out;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {"a"}},
        {"a,b,c", {"a", "b", "c"}},
        {"  a , b  ", {"a", "b"}},
        {"a b", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"\"\"", {""}},
        {"\"two words\",c", {"two words", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"a,b\"", {"a,b"}},
        {"\"open", {"open"}},
        {"\"q\"x", {"q", "x"}},
        {"x\"y", {"x\"y"}},
        {std::string("a\0b", 3), {"a"}},
        {"JumpId(`a.hlp',`x'),CloseWindow()", {"JumpId(`a.hlp'", "`x')", "CloseWindow()"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(SplitCommaText(k.In), k.Out) << k.In;
}

// With 4094 characters and ",b", the cut at 4095 leaves a trailing comma, which adds no item. With
// 4093 characters the ",b" fits whole.
TEST(CommaText, ReadingTakesTheFirst4095Characters) {
    EXPECT_EQ(SplitCommaText(std::string(4095, 'a') + "b"), Items{std::string(4095, 'a')});
    EXPECT_EQ(SplitCommaText(std::string(4094, 'a') + ",b"), Items{std::string(4094, 'a')});
    EXPECT_EQ(SplitCommaText(std::string(4093, 'a') + ",b"), (Items{std::string(4093, 'a'), "b"}));
}

// The empty first item survives because ",x" reads back as an empty item followed by x.
TEST(CommaText, WrittenListsReadBack) {
    Items lists[] = {{"one", "two words", "with,comma", "say \"x\""}, {"", "x"}, {"a\tb", "c"}};
    for (const Items& items : lists)
        EXPECT_EQ(SplitCommaText(MakeCommaText(items)), items);
}

} // namespace
} // namespace taldrin
