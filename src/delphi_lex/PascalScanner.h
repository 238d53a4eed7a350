#pragma once
// Splits the text of one source file into tokens: skips white space and the
// three kinds of comment, reads names, numbers, strings and symbols, and hands
// compiler directives on as Directive tokens for the token stream to act on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "PascalToken.h"

namespace taldrin::delphi {

class TPascalScanner {
  public:
    TPascalScanner(std::string_view source, uint16_t file);

    // The next token; EndOfFile at the end. Raises EPascalError for an
    // unterminated comment or string.
    TToken Next();

    // Free Pascal's own modes let { } and (* *) comments nest; Delphi's do not.
    void SetNestedComments(bool nested) { FNestedComments = nested; }

  private:
    bool AtEnd() const { return FPos >= FSource.size(); }
    unsigned char Peek(size_t ahead = 0) const {
        return FPos + ahead < FSource.size() ? static_cast<unsigned char>(FSource[FPos + ahead])
                                             : 0;
    }
    void Advance(size_t count = 1);
    // Skips white space and comments; returns a directive token when it meets one.
    bool SkipSpaceAndComments(TToken& directive);
    void SkipBraceComment(uint32_t line, uint32_t column);
    void ReadDirective(size_t openLength, std::string_view close, uint32_t line, uint32_t column,
                       TToken& directive);
    void SkipParenComment(uint32_t line, uint32_t column);
    TToken MakeToken(TTokenKind kind, size_t start, uint32_t line, uint32_t column) const;
    void ReadIdentifier();
    void ReadNumber();
    void ReadString(uint32_t line, uint32_t column);
    [[noreturn]] void Fail(const char* message, uint32_t line, uint32_t column) const;

    std::string_view FSource;
    size_t FPos = 0;
    size_t FLineStart = 0;
    uint32_t FLine = 1;
    uint16_t FFile;
    bool FNestedComments = false;
    bool FSpaceBefore = false;
};

} // namespace taldrin::delphi
