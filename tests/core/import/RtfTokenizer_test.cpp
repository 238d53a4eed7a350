#include "import/RtfTokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace taldrin {
namespace {

// The tokens of `input`, one word each: { } \name(param) S<symbol> X<hex>
// B'<data>' T'<text>'.
std::string Tokens(std::string_view input) {
    TRtfTokenizer tokenizer(input);
    TRtfToken t;
    std::string out;
    while (tokenizer.Next(t)) {
        if (!out.empty()) out += ' ';
        switch (t.Kind) {
        case TRtfTokenKind::GroupStart:
            out += '{';
            break;
        case TRtfTokenKind::GroupEnd:
            out += '}';
            break;
        case TRtfTokenKind::ControlWord:
            out += '\\' + std::string(t.Name);
            if (t.HasParam) out += '(' + std::to_string(t.Param) + ')';
            break;
        case TRtfTokenKind::ControlSymbol:
            out += 'S';
            out += static_cast<char>(t.Symbol);
            break;
        case TRtfTokenKind::HexChar: {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", t.Symbol);
            out += 'X' + std::string(hex);
            break;
        }
        case TRtfTokenKind::Binary:
            out += "B'" + std::string(t.Text) + "'";
            break;
        case TRtfTokenKind::Text:
            out += "T'" + std::string(t.Text) + "'";
            break;
        }
    }
    return out;
}

struct TCase {
    std::string Input;
    std::string Expected;
};

TEST(RtfTokenizer, SplitsInputIntoTokens) {
    const TCase cases[] = {
        {"{\\b1 ab\\'41\\*}", "{ \\b(1) T'ab' X41 S* }"},
        {"\\b ab", "\\b T'ab'"},   // the blank after a word is its delimiter
        {"\\b  ab", "\\b T' ab'"}, // only one blank
        {"\\fs-20x", "\\fs(-20) T'x'"},
        {"\\b-x", "\\b T'-x'"}, // a minus sign without digits is text
        {"a\r\nb\rc", "T'a' T'b' T'c'"},
        {"\\{\\}\\\\", "S{ S} S\\"},
        {"\\\r\nx", "S\r T'x'"}, // backslash and line end: a paragraph
        {"\\'e9\\'E9", "XE9 XE9"},
        {"\\fs99999999999", "\\fs(2147483647)"},
        {"\\fs-99999999999", "\\fs(-2147483648)"},
        {"\\bin2 ab}c", "B'ab' } T'c'"},  // binary data may hold braces
        {"\\bin3 {\\}x", "B'{\\}' T'x'"}, // ... and backslashes
        {"\\bin99 ab", "B'ab'"},          // never past the end of the input
        {"\\bin0 x", "\\bin(0) T'x'"},
        {"\\bin-5 x", "\\bin(-5) T'x'"},
        {"\\bin", "\\bin"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Tokens(c.Input), c.Expected) << c.Input;
}

TEST(RtfTokenizer, SurvivesTruncatedAndMalformedEscapes) {
    const TCase cases[] = {
        {"a\\", "T'a'"},            // a lone backslash at the end
        {"a\\'", "T'a'"},           // \' without digits
        {"a\\'4", "T'a'"},          // one digit only
        {"a\\'4g}", "T'a' T'g' }"}, // a bad digit: what follows is read as usual
        {"\\'zz", "T'zz'"},
        {"\\", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Tokens(c.Input), c.Expected) << c.Input;
}

TEST(RtfTokenizer, CutsOverlongControlWords) {
    const std::string input = "\\" + std::string(100000, 'a') + "5 x";
    TRtfTokenizer tokenizer(input);
    TRtfToken t;
    ASSERT_TRUE(tokenizer.Next(t));
    EXPECT_EQ(t.Kind, TRtfTokenKind::ControlWord);
    EXPECT_EQ(t.Name.size(), TRtfTokenizer::MaxNameLength + 1);
    EXPECT_EQ(t.Param, 5);
    ASSERT_TRUE(tokenizer.Next(t));
    EXPECT_EQ(t.Text, "x");
}

} // namespace
} // namespace taldrin
