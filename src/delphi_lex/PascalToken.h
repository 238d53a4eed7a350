#pragma once
// One token of an Object Pascal unit.
#include <cstdint>
#include <string_view>

#include "PascalWords.h"

namespace taldrin::delphi {

enum class TTokenKind : uint8_t {
    Identifier, // names and words, reserved or not
    Number,
    String,    // quoted strings and #nn character codes written together
    Symbol,    // punctuation and operators
    Directive, // {$...} or (*$...*): Text holds what follows the "$"
    EndOfFile,
};

struct TToken {
    TTokenKind Kind = TTokenKind::EndOfFile;
    TWord Word = TWord::None;
    bool SpaceBefore = false; // white space or a comment stood before it in the source
    bool Keyword = false;     // the parser took it as a keyword: written in lower case
    bool TypeInfo = false;    // scanned while run-time type information was on ({$M+})
    uint16_t File = 0;        // the unit (0) or an included file
    uint32_t Line = 0;
    uint32_t Column = 0;
    std::string_view Text; // as written

    bool IsWord(TWord word) const { return Kind == TTokenKind::Identifier && Word == word; }
    bool IsSymbol(std::string_view symbol) const {
        return Kind == TTokenKind::Symbol && Text == symbol;
    }
    bool IsReserved() const { return Kind == TTokenKind::Identifier && IsReservedWord(Word); }
    // deprecated, platform, experimental, unimplemented, library.
    bool IsHintWord() const {
        return IsWord(TWord::Deprecated) || IsWord(TWord::Platform) ||
               IsWord(TWord::Experimental) || IsWord(TWord::Unimplemented) ||
               IsWord(TWord::Library);
    }
    // An identifier that may name something (not a reserved word).
    bool IsName() const { return Kind == TTokenKind::Identifier && !IsReservedWord(Word); }
};

} // namespace taldrin::delphi
