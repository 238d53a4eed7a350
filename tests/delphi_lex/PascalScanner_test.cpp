// The scanner: comments, strings, numbers, symbols and directives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PascalError.h"
#include "PascalScanner.h"

using namespace taldrin::delphi;

namespace {

// The tokens of a text as "kind:text" items.
std::vector<std::string> Scan(std::string_view text, bool nested = false) {
    // Tokens are drawn until EndOfFile, and any kind other than the four named is labelled dir.
    TPascalScanner scanner(text, 0);
    scanner.SetNestedComments(nested);
    std::vector<std::string> out;
    for (;;) {
        TToken t = scanner.Next();
        if (t.Kind == TTokenKind::EndOfFile) return out;
        const char* kind = t.Kind == TTokenKind::Identifier ? "id"
                           : t.Kind == TTokenKind::Number   ? "num"
                           : t.Kind == TTokenKind::String   ? "str"
                           : t.Kind == TTokenKind::Symbol   ? "sym"
                                                            : "dir";
        out.push_back(std::string(kind) + ":" + std::string(t.Text));
    }
}

using V = std::vector<std::string>;

// A comment closes only on its own terminator. In the second case the brace comment ends at the
// first }, leaving x, * and ) as tokens. In the third, a { inside (* *) means nothing.
TEST(PascalScanner, PassesOverTheThreeKindsOfComment) {
    EXPECT_EQ(Scan("a { b } c (* d *) e // f\ng"), (V{"id:a", "id:c", "id:e", "id:g"}));
    EXPECT_EQ(Scan("{ (* } x *)"), (V{"id:x", "sym:*", "sym:)"}));
    EXPECT_EQ(Scan("(* { *) y"), (V{"id:y"}));
}

// Without nesting, the first } ends the comment, so still and the outer } become tokens. With
// SetNestedComments(true) the braces pair up and only z remains.
TEST(PascalScanner, NestsBraceCommentsOnlyInFreePascalModes) {
    EXPECT_EQ(Scan("{ outer { inner } still } z"), (V{"id:still", "sym:}", "id:z"}));
    EXPECT_EQ(Scan("{ outer { inner } still } z", true), (V{"id:z"}));
}

// Doubled quotes and #13 or #$0A codes join quoted parts into one string token. A lone '' is a
// token of its own.
TEST(PascalScanner, ReadsStringsWithQuotesAndCharacterCodes) {
    EXPECT_EQ(Scan("'It''s'#13#$0A'x' + ''"), (V{"str:'It''s'#13#$0A'x'", "sym:+", "str:''"}));
}

// 1..10 splits into number, .. and number rather than being read as a real. The $, % and &
// prefixes and exponent signs stay in the token text.
TEST(PascalScanner, ReadsNumbersAndRanges) {
    EXPECT_EQ(Scan("1..10 $FF %101 &17 1.5e-3 2E5"),
              (V{"num:1", "sym:..", "num:10", "num:$FF", "num:%101", "num:&17", "num:1.5e-3",
                 "num:2E5"}));
}

// &Begin is an identifier, not the keyword. A directive's text keeps only what lies inside {$ } or
// (*$ *).
TEST(PascalScanner, ReadsNamesSymbolsAndDirectives) {
    EXPECT_EQ(Scan("&Begin _x1 := <> <= >= ^P @Q {$IFDEF X} (*$I a.inc*)"),
              (V{"id:&Begin", "id:_x1", "sym::=", "sym:<>", "sym:<=", "sym:>=", "sym:^", "id:P",
                 "sym:@", "id:Q", "dir:IFDEF X", "dir:I a.inc"}));
}

// The UTF-8 byte order mark and the \x1A and \x01 bytes are skipped like whitespace.
TEST(PascalScanner, SkipsAByteOrderMarkAndControlCharacters) {
    EXPECT_EQ(Scan("\xEF\xBB\xBFunit\x1A\x01 x"), (V{"id:unit", "id:x"}));
}

// Keyword lookup ignores case. Caption matches no word and is not reserved.
TEST(PascalScanner, KeywordsAreFoundInAnyCase) {
    TPascalScanner scanner("ClAsS Caption", 0);
    EXPECT_TRUE(scanner.Next().IsWord(TWord::Class));
    TToken caption = scanner.Next();
    EXPECT_EQ(caption.Word, TWord::None);
    EXPECT_FALSE(caption.IsReserved());
}

struct TErrorCase {
    const char* Text;
    const char* Message;
    uint32_t Line;
    uint32_t Column;
};

TEST(PascalScanner, ReportsWhatIsUnterminatedAndWhere) {
    const TErrorCase cases[] = {
        {"a\n  { open", "unterminated comment", 2, 3},
        {"(* open", "unterminated comment", 1, 1},
        {"x := 'open\n';", "unterminated string", 1, 6},
        {"  {$IFDEF", "unterminated compiler directive", 1, 3},
    };
    for (const auto& c : cases) {
        TPascalScanner scanner(c.Text, 0);
        try {
            while (scanner.Next().Kind != TTokenKind::EndOfFile) {
            }
            ADD_FAILURE() << c.Text << ": no error";
        } catch (const EPascalError& e) {
            EXPECT_STREQ(e.what(), c.Message) << c.Text;
            EXPECT_EQ(e.Line, c.Line) << c.Text;
            EXPECT_EQ(e.Column, c.Column) << c.Text;
        }
    }
}

} // namespace
