/*
 * Walks one file's text byte by byte, keeping the position, the line number and the offset where
 * the line starts, so that each token carries a 1-based line and column. Next first lets
 * SkipSpaceAndComments pass white space and comments, which returns early with a Directive token
 * at {$ or (*$. Otherwise the first byte picks a reader: name, &-escaped name, number, string,
 * two-byte symbol or one-byte symbol. Token text is a view into the source, so the source must
 * outlive every token.
 */
#include "PascalScanner.h"

#include "PascalError.h"

namespace taldrin::delphi {

namespace {

bool IsIdentStart(unsigned char c) {
    // Bytes above 127 belong to names written in UTF-8 or a code page.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 128;
}
bool IsIdentChar(unsigned char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// Setting FLineStart to 3 along with FPos keeps the first token at column 1 rather than 4.
TPascalScanner::TPascalScanner(std::string_view source, uint16_t file)
    : FSource(source), FFile(file) {
    // A UTF-8 byte order mark is no part of the text.
    if (FSource.substr(0, 3) == "\xEF\xBB\xBF") FPos = FLineStart = 3;
}

// A count that runs past the end stops there. Only '\n' moves to a new line, so "\r\n" counts
// once, and columns are later taken as FPos - FLineStart + 1.
void TPascalScanner::Advance(size_t count) {
    for (size_t i = 0; i < count && FPos < FSource.size(); ++i) {
        if (FSource[FPos] == '\n') {
            ++FLine;
            FLineStart = FPos + 1;
        }
        ++FPos;
    }
}

void TPascalScanner::Fail(const char* message, uint32_t line, uint32_t column) const {
    throw EPascalError(message, FFile, line, column);
}

// The reader must already have advanced past the token, since its text runs from start to the
// current FPos.
TToken TPascalScanner::MakeToken(TTokenKind kind, size_t start, uint32_t line,
                                 uint32_t column) const {
    TToken t;
    t.Kind = kind;
    t.File = FFile;
    t.Line = line;
    t.Column = column;
    t.SpaceBefore = FSpaceBefore;
    t.Text = FSource.substr(start, FPos - start);
    return t;
}

// Without FNestedComments the depth never rises above 1, so "{ a { b } c }" ends at the first "}"
// and " c }" is scanned as tokens.
void TPascalScanner::SkipBraceComment(uint32_t line, uint32_t column) {
    Advance(); // {
    int depth = 1;
    while (!AtEnd()) {
        unsigned char c = Peek();
        Advance();
        if (c == '}' && --depth == 0) return;
        if (c == '{' && FNestedComments) ++depth;
    }
    Fail("unterminated comment", line, column);
}

// In nested mode "(* a (* b *) c *)" takes depth 1, 2, 1, 0 and ends at the last "*)".
void TPascalScanner::SkipParenComment(uint32_t line, uint32_t column) {
    Advance(2); // (*
    int depth = 1;
    while (!AtEnd()) {
        if (Peek() == '*' && Peek(1) == ')') {
            Advance(2);
            if (--depth == 0) return;
        } else if (Peek() == '(' && Peek(1) == '*' && FNestedComments) {
            Advance(2);
            ++depth;
        } else {
            Advance();
        }
    }
    Fail("unterminated comment", line, column);
}

void TPascalScanner::ReadDirective(size_t openLength, std::string_view close, uint32_t line,
                                   uint32_t column, TToken& directive) {
    // {$...} or (*$...*): the text between the opening and the closing mark.
    size_t start = FPos + openLength;
    // The directive ends at the first closing mark. Advance runs through it so that the lines of a
    // directive spanning several lines are counted. For "{$M+}" the text is "M+".
    size_t end = FSource.find(close, start);
    if (end == std::string_view::npos) Fail("unterminated compiler directive", line, column);
    Advance(end + close.size() - FPos);
    directive = TToken{};
    directive.Kind = TTokenKind::Directive;
    directive.File = FFile;
    directive.Line = line;
    directive.Column = column;
    directive.Text = FSource.substr(start, end - start);
}

bool TPascalScanner::SkipSpaceAndComments(TToken& directive) {
    while (!AtEnd()) {
        unsigned char c = Peek();
        uint32_t line = FLine;
        // Taken before skipping, so an unterminated comment or directive is reported where it
        // opens.
        uint32_t column = static_cast<uint32_t>(FPos - FLineStart + 1);
        if (c <= ' ') {
            // Control characters, the end-of-file mark 26 among them, count as white space.
            Advance();
        } else if (c == '/' && Peek(1) == '/') {
            // Stops before the line break, so the next pass counts the newline through Advance.
            while (!AtEnd() && Peek() != '\n' && Peek() != '\r')
                Advance();
        } else if (c == '{' && Peek(1) == '$') {
            ReadDirective(2, "}", line, column, directive);
            return true;
        } else if (c == '{') {
            SkipBraceComment(line, column);
        } else if (c == '(' && Peek(1) == '*' && Peek(2) == '$') {
            ReadDirective(3, "*)", line, column, directive);
            return true;
        } else if (c == '(' && Peek(1) == '*') {
            SkipParenComment(line, column);
        } else {
            return false;
        }
        // Set after each skipped piece. A directive returns before reaching this, so its
        // SpaceBefore reflects only what preceded it.
        FSpaceBefore = true;
    }
    return false;
}

void TPascalScanner::ReadIdentifier() {
    while (!AtEnd() && IsIdentChar(Peek()))
        Advance();
}

// The caller has already checked the first byte, so "$", "%" or "&" is followed by a digit.
void TPascalScanner::ReadNumber() {
    unsigned char c = Peek();
    if (c == '$') {
        Advance();
        while (IsHexDigit(Peek()))
            Advance();
        return;
    }
    // Takes any decimal digits, so the digits are not checked against the base.
    if (c == '%' || c == '&') { // binary and octal (Free Pascal)
        Advance();
        while (IsDigit(Peek()))
            Advance();
        return;
    }
    while (IsDigit(Peek()))
        Advance();
    // A fraction, but not the ".." of a range such as 1..10.
    if (Peek() == '.' && IsDigit(Peek(1))) {
        Advance();
        while (IsDigit(Peek()))
            Advance();
    }
    // The exponent is taken only with digits after it: "1e5" and "2E-3" are single numbers, but in
    // "1e" the "e" is left for the next token.
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
        Advance(2);
        while (IsDigit(Peek()))
            Advance();
    }
}

void TPascalScanner::ReadString(uint32_t line, uint32_t column) {
    // 'It''s'#13#10'next' is one string token.
    for (;;) {
        if (Peek() == '\'') {
            Advance();
            for (;;) {
                // A quoted part must close on its own line; a line break or the end of the text
                // raises an error.
                if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                    Fail("unterminated string", line, column);
                if (Peek() == '\'') {
                    if (Peek(1) == '\'') {
                        Advance(2);
                        continue;
                    }
                    Advance();
                    break;
                }
                Advance();
            }
        } else if (Peek() == '#' && (IsDigit(Peek(1)) || (Peek(1) == '$' && IsHexDigit(Peek(2))))) {
            Advance();
            ReadNumber();
        } else {
            return;
        }
    }
}

TToken TPascalScanner::Next() {
    FSpaceBefore = false;
    TToken directive;
    if (SkipSpaceAndComments(directive)) {
        directive.SpaceBefore = FSpaceBefore;
        return directive;
    }
    uint32_t line = FLine;
    uint32_t column = static_cast<uint32_t>(FPos - FLineStart + 1);
    size_t start = FPos;
    if (AtEnd()) return MakeToken(TTokenKind::EndOfFile, start, line, column);

    unsigned char c = Peek();
    if (IsIdentStart(c)) {
        ReadIdentifier();
        TToken t = MakeToken(TTokenKind::Identifier, start, line, column);
        t.Word = LookupWord(t.Text);
        return t;
    }
    // Word stays None, so IsName accepts the token and IsWord matches no reserved word.
    if (c == '&' && IsIdentStart(Peek(1))) {
        // &begin: a name spelled like a reserved word.
        Advance();
        ReadIdentifier();
        return MakeToken(TTokenKind::Identifier, start, line, column);
    }
    // A "&" followed by a letter was taken above, so here "&" followed by a digit is octal. A "$"
    // without a hex digit after it falls through to a one-byte symbol.
    if (IsDigit(c) || (c == '$' && IsHexDigit(Peek(1))) || (c == '%' && IsDigit(Peek(1))) ||
        (c == '&' && IsDigit(Peek(1)))) {
        ReadNumber();
        return MakeToken(TTokenKind::Number, start, line, column);
    }
    if (c == '\'' || (c == '#' && (IsDigit(Peek(1)) || (Peek(1) == '$' && IsHexDigit(Peek(2)))))) {
        ReadString(line, column);
        return MakeToken(TTokenKind::String, start, line, column);
    }
    // Pairs are tried before the one-byte case, so ":=" or "<>" becomes one token and ": ="
    // becomes two.
    static constexpr std::string_view kPairs[] = {":=", "..", "<=", ">=", "<>",
                                                  "**", "+=", "-=", "*=", "/="};
    for (std::string_view pair : kPairs) {
        if (c == static_cast<unsigned char>(pair[0]) &&
            Peek(1) == static_cast<unsigned char>(pair[1])) {
            Advance(2);
            return MakeToken(TTokenKind::Symbol, start, line, column);
        }
    }
    // Any other byte, a lone "#" or "$" among them, becomes a one-byte symbol.
    Advance();
    return MakeToken(TTokenKind::Symbol, start, line, column);
}

} // namespace taldrin::delphi
