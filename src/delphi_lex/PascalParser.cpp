// Token helpers of the parser and the unit level: the unit heading and the
// sections of the interface part.
#include "PascalParser.h"

#include "PascalDefaultSection.h"
#include "PascalError.h"
#include "PascalInherited.h"

namespace taldrin::delphi {

namespace {

// Deeper nesting than this is no real unit; it ends with an error instead of
// a stack overflow.
constexpr int kMaxNesting = 64;

// Names a token in an error message, cut to its first 40 characters, as 'end' or the end of the
// file.
std::string Describe(const TToken& t) {
    if (t.Kind == TTokenKind::EndOfFile) return "the end of the file";
    std::string_view text = t.Text.substr(0, 40);
    return "'" + std::string(text) + "'";
}

} // namespace

// Counts the nesting on the parser; past the limit the constructor throws through Fail.
TPascalParser::TDepthGuard::TDepthGuard(TPascalParser& parser) : FParser(parser) {
    if (++FParser.FDepth > kMaxNesting)
        FParser.Fail("declarations nested too deeply", FParser.Peek());
}

TToken& TPascalParser::Take() {
    return FTokens.At(FTokens.Next());
}

// Marking the identifier as a keyword makes TPascalLine write it in lower case.
TToken& TPascalParser::TakeKeyword() {
    TToken& t = Take();
    if (t.Kind == TTokenKind::Identifier) t.Keyword = true;
    return t;
}

void TPascalParser::Fail(const std::string& message, const TToken& at) {
    throw EPascalError(message, at.File, at.Line, at.Column);
}

// Builds messages such as "'end' expected but ';' found", placed at the token that was found.
void TPascalParser::Unexpected(std::string_view expected) {
    const TToken& t = Peek();
    Fail(std::string(expected) + " expected but " + Describe(t) + " found", t);
}

void TPascalParser::Expect(std::string_view symbol) {
    if (!Peek().IsSymbol(symbol)) Unexpected("'" + std::string(symbol) + "'");
    Take();
}

void TPascalParser::ExpectWord(TWord word, std::string_view spelling) {
    if (!Peek().IsWord(word)) Unexpected("'" + std::string(spelling) + "'");
    TakeKeyword();
}

bool TPascalParser::SkipIfSymbol(std::string_view symbol) {
    if (!Peek().IsSymbol(symbol)) return false;
    Take();
    return true;
}

std::string TPascalParser::Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Takes the tokens from the opening bracket at Peek through its matching closing bracket. ( and [
// share one depth count, so inner brackets of either kind nest.
void TPascalParser::TakeBracketed(TPascalLine* line) {
    const TToken& open = Peek();
    const char* closing = open.IsSymbol("(") ? "')'" : "']'";
    int depth = 0;
    bool groupStart = false;
    do {
        TToken& t = Take();
        // The error points at the opening bracket, not at the end of the file.
        if (t.Kind == TTokenKind::EndOfFile) Fail(std::string(closing) + " expected", open);
        if (t.IsSymbol("(") || t.IsSymbol("["))
            ++depth;
        else if (t.IsSymbol(")") || t.IsSymbol("]"))
            --depth;
        // out and constref begin a parameter group as var and const do.
        if (groupStart && depth == 1 && (t.IsWord(TWord::Out) || t.IsWord(TWord::Constref)) &&
            Peek().IsName())
            t.Keyword = true;
        // specialize before a name, as in specialize TList<Integer>, is a keyword.
        if (t.IsWord(TWord::Specialize) && Peek().IsName()) t.Keyword = true;
        // The next token begins a parameter group when this one is ( or ;, as in (out Value:
        // Integer).
        groupStart = t.IsSymbol("(") || t.IsSymbol(";");
        if (line) line->Add(t);
        // Checked after each token, so the error names the opening bracket before Take reaches the
        // end of the file.
        if (Peek().Kind == TTokenKind::EndOfFile && depth > 0)
            Fail(std::string(closing) + " expected before the end of the file", open);
    } while (depth > 0);
}

// Stops before ;, end, ) or ] without taking it, so the caller can Expect the ;. Brackets are
// taken whole, so a ; inside parentheses does not stop it.
void TPascalParser::SkipToSemicolon(TPascalLine* line) {
    for (;;) {
        const TToken& t = Peek();
        if (t.Kind == TTokenKind::EndOfFile) Unexpected("';'");
        if (t.IsSymbol(";") || t.IsWord(TWord::End) || t.IsSymbol(")") || t.IsSymbol("]")) return;
        if (t.IsSymbol("(") || t.IsSymbol("["))
            TakeBracketed(line);
        else if (line)
            line->Add(Take());
        else
            Take();
    }
}

TUnitDecls TPascalParser::ParseUnit() {
    TUnitDecls unit;
    const TToken& first = Peek();
    if (first.IsWord(TWord::Program) || first.IsWord(TWord::Library) ||
        (first.IsName() && Lower(first.Text) == "package"))
        Fail("a program, library or package is no unit", first);
    ExpectWord(TWord::Unit, "unit");
    if (!Peek().IsName()) Unexpected("the unit name");
    unit.UnitName = Take().Text;
    // Dotted unit names, such as Vcl.Buttons, are joined back together.
    while (Peek().IsSymbol(".") && Peek(1).Kind == TTokenKind::Identifier) {
        Take();
        unit.UnitName += ".";
        unit.UnitName += Take().Text;
    }
    SkipHints();
    Expect(";");
    ExpectWord(TWord::Interface, "interface");
    ParseInterfaceSection(unit);
    // Unlabelled members are placed first because CompleteProperties looks only at the Public and
    // Published lists.
    PlaceUnlabelledMembers(unit);
    CompleteProperties(unit);
    return unit;
}

// True when the next tokens begin a procedure, function, generic routine or operator, which also
// ends a const or var section.
bool TPascalParser::StartsRoutine() {
    const TToken& t = Peek();
    if (t.IsWord(TWord::Procedure) || t.IsWord(TWord::Function)) return true;
    const TToken& next = Peek(1);
    if (t.IsWord(TWord::Generic))
        return next.IsWord(TWord::Procedure) || next.IsWord(TWord::Function);
    // Free Pascal's global operators (operator = (A, B: T): Boolean); a
    // variable or constant may be called Operator too (Operator = 5;).
    if (t.IsWord(TWord::Operator))
        return !next.IsSymbol(":") && !next.IsSymbol(",") &&
               (!next.IsSymbol("=") || Peek(2).IsSymbol("("));
    return false;
}

// Reads interface declarations until implementation or end, leaving that word for the caller. Type
// sections and routines are parsed, while uses, exports, label and property clauses are skipped to
// their ;.
void TPascalParser::ParseInterfaceSection(TUnitDecls& unit) {
    for (;;) {
        const TToken& t = Peek();
        if (t.Kind == TTokenKind::EndOfFile) Unexpected("'implementation'");
        if (t.IsWord(TWord::Implementation) || t.IsWord(TWord::End)) return;
        if (t.IsWord(TWord::Uses) || t.IsWord(TWord::Exports) || t.IsWord(TWord::Label) ||
            t.IsWord(TWord::Property)) {
            Take();
            SkipToSemicolon();
            Expect(";");
        } else if (t.IsWord(TWord::Type)) {
            Take();
            ParseTypeSection(&unit, false);
        } else if (t.IsWord(TWord::Const) || t.IsWord(TWord::Resourcestring)) {
            Take();
            // The section lasts while names follow that do not start a routine; any other word
            // ends it.
            while (Peek().IsName() && !StartsRoutine())
                SkipConstDeclaration();
        } else if (t.IsWord(TWord::Var) || t.IsWord(TWord::Threadvar)) {
            Take();
            while (Peek().IsName() && !StartsRoutine())
                SkipVarDeclaration();
        } else if (StartsRoutine()) {
            ParseMethod(TVisibility::Hidden, nullptr, false);
        } else if (t.IsSymbol("[")) {
            TakeBracketed(nullptr); // an attribute
        } else if (t.IsSymbol(";")) {
            Take();
        } else {
            Unexpected("a declaration");
        }
    }
}

// Skips name [: type] = value;. The type of a typed constant is read with ParseTypeDefinition into
// a line that is not kept.
void TPascalParser::SkipConstDeclaration() {
    Take(); // the name
    if (SkipIfSymbol(":")) {
        TPascalLine type;
        ParseTypeDefinition(type, nullptr);
    }
    Expect("=");
    SkipToSemicolon();
    Expect(";");
}

// Skips name, name: type ...;, reading the type with ParseTypeDefinition into a line that is not
// kept.
void TPascalParser::SkipVarDeclaration() {
    Take(); // the first name
    while (SkipIfSymbol(",")) {
        if (!Peek().IsName()) Unexpected("a name");
        Take();
    }
    Expect(":");
    TPascalLine type;
    ParseTypeDefinition(type, nullptr);
    SkipToSemicolon(); // absolute, an initial value, hints
    Expect(";");
    // Free Pascal's linking modifiers: cvar; external; public name 'x';
    for (;;) {
        const TToken& t = Peek();
        std::string word = t.IsName() ? Lower(t.Text) : std::string();
        if (word != "cvar" && word != "external" && word != "public" && word != "export") break;
        // A following : or , makes the word a variable name, as in cvar: Integer;, which begins
        // the next declaration.
        if (Peek(1).IsSymbol(":") || Peek(1).IsSymbol(",")) break;
        Take();
        SkipToSemicolon();
        Expect(";");
    }
}

} // namespace taldrin::delphi
