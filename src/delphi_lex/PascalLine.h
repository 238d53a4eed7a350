#pragma once
// The text of one declaration line, put together from tokens. Tokens are
// joined with the spacing Pascal programmers write (Sender: TObject,
// class(TComponent), array[0..3] of Integer, (fsOne, fsTwo)), whatever the
// spacing, line breaks and comments of the source; keywords are written in
// lower case and names as they are spelled.
#include <string>
#include <string_view>
#include <vector>

#include "PascalToken.h"

namespace taldrin::delphi {

class TPascalLine {
  public:
    // A token of the source; in lower case when it is a reserved word or
    // the parser took it as a keyword.
    void Add(const TToken& token);
    // A keyword that the line needs but the source spells otherwise.
    void AddKeyword(std::string_view keyword);
    // Text written as it stands with no blank inside (a generic name such as TList<T>).
    void AddName(std::string_view name);
    void AddSymbol(std::string_view symbol);

    bool Empty() const { return FPieces.empty(); }
    std::string Text() const;

  private:
    enum class TPieceKind { Name, Keyword, Number, String, Symbol };
    struct TPiece {
        std::string_view Text;
        std::string Owned; // for pieces made by the parser
        TPieceKind Kind;
        std::string_view View() const { return Owned.empty() ? Text : std::string_view(Owned); }
    };
    std::vector<TPiece> FPieces;
};

} // namespace taldrin::delphi
