// Procedure, function, constructor, destructor and operator headings, and the
// directives that follow them (virtual; override; cdecl; message WM_PAINT;).
#include "PascalParser.h"

namespace taldrin::delphi {

bool TPascalParser::ParseRoutineHeading(TPascalLine& line) {
    bool resolution = false;
    const TToken& name = Peek();
    // Operators are named by a symbol (operator +) or a word (class operator Add).
    if (name.Kind == TTokenKind::Identifier ||
        (name.Kind == TTokenKind::Symbol && !name.IsSymbol("(") && !name.IsSymbol(";") &&
         !name.IsSymbol(":")))
        line.Add(Take());
    else
        Unexpected("a name");
    // IFoo.Bar = Baz: a method resolution clause, not a method of its own.
    while (Peek().IsSymbol(".") && Peek(1).Kind == TTokenKind::Identifier) {
        line.Add(Take());
        line.Add(Take());
        resolution = true;
    }
    if (Peek().IsSymbol("<")) { // function Convert<T>(...)
        const TToken& open = Peek();
        int depth = 0;
        do {
            const TToken& t = Peek();
            if (t.Kind == TTokenKind::EndOfFile) Fail("'>' expected", open);
            if (t.IsSymbol("<")) ++depth;
            if (t.IsSymbol(">")) --depth;
            line.Add(Take());
        } while (depth > 0);
    }
    if (Peek().IsSymbol("(")) TakeBracketed(&line);
    // Free Pascal names an operator's result: operator + (A, B: TFoo) R: TFoo
    if (Peek().IsName() && Peek(1).IsSymbol(":")) line.Add(Take());
    if (Peek().IsSymbol(":")) {
        line.Add(Take());
        ParseSimpleType(line);
    }
    if (SkipIfSymbol("=")) {
        if (Peek().Kind != TTokenKind::Identifier) Unexpected("a method name");
        Take();
        while (Peek().IsSymbol(".") && Peek(1).Kind == TTokenKind::Identifier) {
            Take();
            Take();
        }
        resolution = true;
    }
    return resolution;
}

void TPascalParser::SkipRoutineDirectives(bool inStruct) {
    for (;;) {
        const TToken& t = Peek();
        if (!inStruct && t.IsSymbol("[")) { // Free Pascal: [public, alias: 'x'];
            TakeBracketed(nullptr);
            SkipIfSymbol(";");
            continue;
        }
        bool word = t.IsName() || t.IsWord(TWord::Inline) || t.IsWord(TWord::Library);
        if (!word) return;
        const TToken& next = Peek(1);
        // A field or constant named like a directive: Message: string;
        if (next.IsSymbol(":") || next.IsSymbol(",") || next.IsSymbol("=")) return;
        if (inStruct && (IsVisibilityWord(t) || t.IsWord(TWord::Strict))) return;
        std::string lower = Lower(t.Text);
        bool directive = IsRoutineDirective(lower) ||
                         (!inStruct && (lower == "public" || lower == "cvar")) ||
                         // a directive this reader does not know, such as a macro: extdecl;
                         next.IsSymbol(";");
        if (!directive) return;
        Take();
        SkipToSemicolon(); // message WM_PAINT, external 'lib' name 'x', deprecated 'why'
        SkipIfSymbol(";");
    }
}

} // namespace taldrin::delphi
