/*
 * Checks the conversions between Windows code page 1252 and Unicode, first as single bytes and
 * code points both ways, then as whole strings to and from UTF-8. The byte-to-code-point direction
 * is total. The reverse direction and the UTF-8 reader return an empty optional for anything that
 * has no byte, and the UTF-8 reader does the same for malformed input.
 */
#include "util/Cp1252.h"

#include <gtest/gtest.h>

namespace taldrin {
namespace {

// One byte and the code point it maps to.
struct ByteCase {
    uint8_t Byte;
    char32_t CodePoint;
};

// Both directions hold for each of these pairs.
constexpr ByteCase PairCases[] = {
    {0x00, 0x0000},
    {0x09, 0x0009},
    {0x41, 0x0041},
    {0x7F, 0x007F},
    {0x80, 0x20AC},
    {0x82, 0x201A},
    {0x83, 0x0192},
    {0x85, 0x2026},
    {0x8A, 0x0160},
    {0x8C, 0x0152},
    {0x8E, 0x017D},
    {0x91, 0x2018},
    {0x92, 0x2019},
    {0x93, 0x201C},
    {0x94, 0x201D},
    {0x95, 0x2022},
    {0x96, 0x2013},
    {0x97, 0x2014},
    {0x98, 0x02DC},
    {0x99, 0x2122},
    {0x9A, 0x0161},
    {0x9C, 0x0153},
    {0x9E, 0x017E},
    {0x9F, 0x0178},
    {0xA0, 0x00A0},
    {0xA9, 0x00A9},
    {0xC4, 0x00C4},
    {0xE9, 0x00E9},
    {0xFF, 0x00FF},
    // The five codes without a character stand for the C1 control of the same value.
    {0x81, 0x0081},
    {0x8D, 0x008D},
    {0x8F, 0x008F},
    {0x90, 0x0090},
    {0x9D, 0x009D},
};

TEST(Cp1252, TablePairsConvertBothWays) {
    for (const auto& c : PairCases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(c.Byte));
        EXPECT_EQ(Cp1252ToUnicode(c.Byte), c.CodePoint);
        auto back = UnicodeToCp1252(c.CodePoint);
        // ASSERT, because dereferencing an empty optional on the next line would be undefined.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.Byte);
    }
}

// U+0080 is refused because byte 0x80 already means U+20AC, so only the five unassigned bytes keep
// their C1 values.
TEST(Cp1252, CharactersWithoutACodeAreRefused) {
    // C1 controls whose byte means a printable character, characters outside
    // the code page, surrogates and values beyond Unicode.
    constexpr char32_t Refused[] = {0x0080, 0x0082, 0x009F, 0x0100, 0x0131,  0x03A9,
                                    0x20AD, 0x4E00, 0xD800, 0xFFFD, 0x1F600, 0x110000};
    for (char32_t cp : Refused) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << uint32_t(cp));
        EXPECT_FALSE(UnicodeToCp1252(cp).has_value());
    }
}

// This holds for all 256 bytes only because the five unassigned bytes map to themselves.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        auto back = UnicodeToCp1252(Cp1252ToUnicode(static_cast<uint8_t>(b)));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1252, Utf8Strings) {
    // The literal is split so that "\x80" and "5" are not read as the single escape \x805. Byte E9
    // becomes C3 A9, and byte 80 becomes E2 82 AC.
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"
                           "5"),
              "Caf\xC3\xA9 \xE2\x82\xAC"
              "5");
    // The string_view carries length 3, so the embedded NUL is converted and not treated as an
    // end.
    EXPECT_EQ(Cp1252ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC"
                           "5"),
              std::string("Caf\xE9 \x80"
                          "5"));
    EXPECT_EQ(Utf8ToCp1252(""), std::string());

    struct {
        const char* Name;
        std::string_view Text;
    } const refused[] = {
        {"CJK character", "a\xE4\xB8\x80"},    {"truncated sequence", "a\xC3"},
        {"stray continuation byte", "\x80"},   {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"}, {"beyond Unicode", "\xF4\x90\x80\x80"},
        {"emoji", "\xF0\x9F\x98\x80"},
    };
    // Each case is either malformed UTF-8 or a code point with no byte in the code page. Either
    // one makes the whole string fail.
    for (const auto& c : refused)
        EXPECT_FALSE(Utf8ToCp1252(c.Text).has_value()) << c.Name;

    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // All 256 bytes together convert to UTF-8 and back unchanged.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

} // namespace
} // namespace taldrin
