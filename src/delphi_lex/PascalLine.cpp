/*
 * Collects a declaration line as pieces, each with a kind and holding either a view of the source
 * token's text or a string the parser made. Text joins the pieces and decides for each one whether
 * a blank goes before it. It bases that choice on the piece's kind, the previous piece and a count
 * of open generic brackets.
 */
#include "PascalLine.h"

namespace taldrin::delphi {

namespace {

// Words after which an opening bracket follows without a blank: procedure(,
// class(TBase), array[0..1], string[20].
bool TakesBracketDirectly(std::string_view keyword) {
    return keyword == "procedure" || keyword == "function" || keyword == "class" ||
           keyword == "interface" || keyword == "dispinterface" || keyword == "object" ||
           keyword == "array" || keyword == "string" || keyword == "helper" ||
           keyword == "abstract" || keyword == "sealed" || keyword == "objcclass" ||
           keyword == "objcprotocol" || keyword == "objccategory" || keyword == "cppclass";
}

std::string LowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace

void TPascalLine::Add(const TToken& token) {
    TPiece p{token.Text, {}, TPieceKind::Name};
    switch (token.Kind) {
    case TTokenKind::Identifier:
        // Reserved words, and identifiers the parser marked as keywords, are stored lower-cased in
        // Owned, so View returns the lowered text.
        if (token.Keyword || token.IsReserved()) {
            p.Kind = TPieceKind::Keyword;
            p.Owned = LowerAscii(token.Text);
        }
        break;
    case TTokenKind::Number:
        p.Kind = TPieceKind::Number;
        break;
    case TTokenKind::String:
        p.Kind = TPieceKind::String;
        break;
    default:
        p.Kind = TPieceKind::Symbol;
        break;
    }
    FPieces.push_back(std::move(p));
}

void TPascalLine::AddKeyword(std::string_view keyword) {
    FPieces.push_back({{}, LowerAscii(keyword), TPieceKind::Keyword});
}

void TPascalLine::AddName(std::string_view name) {
    FPieces.push_back({{}, std::string(name), TPieceKind::Name});
}

void TPascalLine::AddSymbol(std::string_view symbol) {
    FPieces.push_back({{}, std::string(symbol), TPieceKind::Symbol});
}

std::string TPascalLine::Text() const {
    std::string out;
    int genericDepth = 0;
    bool prevClosedGeneric = false;
    bool noBlankNext = true; // nothing before the first piece
    const TPiece* prev = nullptr;
    for (const TPiece& piece : FPieces) {
        std::string_view text = piece.View();
        bool symbol = piece.Kind == TPieceKind::Symbol;
        // By default a blank separates pieces; a piece that set noBlankNext glues the following
        // piece to itself.
        bool blank = !noBlankNext;
        noBlankNext = false;
        if (symbol && (text == "," || text == ";" || text == ")" || text == "]" || text == "." ||
                       text == ".." || text == ":"))
            blank = false;
        // A name, a literal or a closing bracket ends an operand; so does the
        // ">" that closes a generic's arguments (TList<T>).
        bool prevOperand =
            prev &&
            (prev->Kind == TPieceKind::Name || prev->Kind == TPieceKind::Number ||
             prev->Kind == TPieceKind::String || prevClosedGeneric ||
             (prev->Kind == TPieceKind::Symbol && (prev->View() == ")" || prev->View() == "]")));
        // An opening bracket after an operand, or after a word such as procedure or array, stands
        // close, while one after a number or a string keeps its blank. For example, procedure (
        // Sender : TObject ) becomes procedure(Sender: TObject).
        if (symbol && (text == "(" || text == "[") && prev &&
            (prevOperand ||
             (prev->Kind == TPieceKind::Keyword && TakesBracketDirectly(prev->View()))) &&
            prev->Kind != TPieceKind::Number && prev->Kind != TPieceKind::String)
            blank = false;
        prevClosedGeneric = false;
        // For TList<T>= nil this writes TList<T> = nil and closes the open generic.
        if (symbol && text == ">=" && genericDepth > 0) {
            // TList<T>= nil: the scanner took the generic's ">" and the "=" as one.
            --genericDepth;
            out += "> =";
            prev = &piece;
            continue;
        }
        // Only a < right after a name opens a generic, so 1 < 2 keeps its blanks.
        if (symbol && text == "<" && prev && prev->Kind == TPieceKind::Name) {
            // TList<Integer>: a generic's type arguments stand close.
            blank = false;
            noBlankNext = true;
            ++genericDepth;
        } else if (symbol && text == ">" && genericDepth > 0) {
            // A > closes a generic only while one is open; otherwise it is a comparison written
            // with blanks.
            blank = false;
            --genericDepth;
            prevClosedGeneric = true;
        } else if (symbol && (text == "(" || text == "[" || text == "." || text == ".." ||
                              text == "^" || text == "@")) {
            noBlankNext = true;
        } else if (symbol && (text == "-" || text == "+") && !prevOperand) {
            noBlankNext = true; // a sign: -1
        }
        if (blank) out += ' ';
        out += text;
        prev = &piece;
    }
    return out;
}

} // namespace taldrin::delphi
