// Type sections and type definitions: classes, records, objects, interfaces,
// enumerations, sets, arrays, procedural types, generics and the simple rest.
#include "PascalParser.h"

namespace taldrin::delphi {

namespace {

// Words that end a simple type: the clauses of a property, absolute.
bool EndsSimpleType(const TToken& t) {
    switch (t.Word) {
    case TWord::Index:
    case TWord::Read:
    case TWord::Write:
    case TWord::Stored:
    case TWord::Default:
    case TWord::Nodefault:
    case TWord::Implements:
    case TWord::Readonly:
    case TWord::Writeonly:
    case TWord::Dispid:
    case TWord::Add:
    case TWord::Remove:
    case TWord::Absolute:
        return t.Kind == TTokenKind::Identifier;
    default:
        return false;
    }
}

// Reserved words that may stand inside a simple type or subrange expression.
bool MayStandInSimpleType(TWord w) {
    switch (w) {
    case TWord::String:
    case TWord::Nil:
    case TWord::Not:
    case TWord::And:
    case TWord::Or:
    case TWord::Xor:
    case TWord::Div:
    case TWord::Mod:
    case TWord::Shl:
    case TWord::Shr:
    case TWord::In:
        return true;
    default:
        return false;
    }
}

// Class-like words of Free Pascal's Objective-C and C++ modes; they count as
// keywords only where a class could begin.
bool IsForeignClassWord(const TToken& t) {
    return t.IsWord(TWord::Objcclass) || t.IsWord(TWord::Cppclass) || t.IsWord(TWord::Objccategory);
}

} // namespace

void TPascalParser::ParseTypeSection(TUnitDecls* unit, bool inStruct) {
    for (;;) {
        const TToken& t = Peek();
        if (t.IsSymbol("[")) {
            TakeBracketed(nullptr); // an attribute
            continue;
        }
        if (!t.IsName() || StartsRoutine()) return;
        if (inStruct && (IsVisibilityWord(t) || t.IsWord(TWord::Strict) || Peek(1).IsSymbol(":") ||
                         Peek(1).IsSymbol(",")))
            return;
        ParseTypeDeclaration(unit);
    }
}

std::string TPascalParser::ParseGenericParameters(bool& equalsTaken) {
    // TFoo<T: class, constructor; U> is written TFoo<T:class,constructor;U>,
    // so that the declared name holds no blank.
    const TToken& open = Peek();
    std::string text;
    int depth = 0;
    bool lastWasWord = false;
    for (;;) {
        const TToken& t = Peek();
        if (t.Kind == TTokenKind::EndOfFile) Fail("'>' expected", open);
        bool word = t.Kind == TTokenKind::Identifier || t.Kind == TTokenKind::Number;
        if (word && lastWasWord) text += ' ';
        lastWasWord = word;
        if (t.IsSymbol("<")) ++depth;
        if (t.IsSymbol(">") || (t.IsSymbol(">=") && depth == 1)) {
            equalsTaken = t.IsSymbol(">=");
            --depth;
            Take();
            text += '>';
            if (depth == 0) return text;
            continue;
        }
        TToken& taken = Take();
        text += taken.IsReserved() ? Lower(taken.Text) : std::string(taken.Text);
    }
}

void TPascalParser::ParseTypeDeclaration(TUnitDecls* unit) {
    TDepthGuard guard(*this);
    if (Peek().IsWord(TWord::Generic) && Peek(1).IsName()) Take(); // Free Pascal's generic TFoo<T>
    if (!Peek().IsName()) Unexpected("a type name");
    TTypeDecl decl;
    decl.Name = Take().Text;
    decl.FullName = decl.Name;
    bool equalsTaken = false;
    if (Peek().IsSymbol("<")) decl.FullName += ParseGenericParameters(equalsTaken);
    if (!equalsTaken) Expect("=");

    TPascalLine line;
    line.AddName(decl.FullName);
    line.AddSymbol("=");
    TTypeShape shape = ParseTypeDefinition(line, unit ? &decl : nullptr);
    SkipHints();
    Expect(";");
    if (!unit) return;

    decl.Text = line.Text();
    switch (shape) {
    case TTypeShape::Class:
        // Only a line that reads as a class gets sections: an Objective-C
        // category (objccategory) is written as a plain type.
        decl.IsClass = decl.Text.find("class") != std::string::npos;
        break;
    case TTypeShape::Forward:
    case TTypeShape::ClassReference:
        decl.Text += ';';
        break;
    case TTypeShape::Other:
        // A line that says "class" without a closing ";" is taken for a class
        // declaration; any other type that happens to contain the word (a
        // parameter named Subclass) keeps its ";" to stay a plain type.
        if (decl.Text.find("class") != std::string::npos) decl.Text += ';';
        break;
    }
    if (!decl.IsClass) { // members of a type that is no class are not written
        decl.Unlabelled.clear();
        decl.Public.clear();
        decl.Published.clear();
        decl.Hidden.clear();
    }
    unit->Types.push_back(std::move(decl));
}

TPascalParser::TTypeShape TPascalParser::ParseTypeDefinition(TPascalLine& line, TTypeDecl* decl) {
    TDepthGuard guard(*this);
    if (Peek().IsWord(TWord::Packed) || Peek().IsWord(TWord::Bitpacked)) line.Add(TakeKeyword());
    const TToken& t = Peek();
    const TToken& next = Peek(1);
    // objcclass and its kin begin a class, unless they are part of a dotted
    // name (a unit that happens to be called so).
    bool foreignClass = IsForeignClassWord(t) && !next.IsSymbol(".");
    if (t.IsWord(TWord::Class) || foreignClass) return ParseClassType(line, decl);
    if (t.IsWord(TWord::Interface) || t.IsWord(TWord::Dispinterface) ||
        (t.IsWord(TWord::Objcprotocol) && !next.IsSymbol(".")))
        return ParseInterfaceType(line);
    if (t.IsWord(TWord::Record)) {
        line.Add(TakeKeyword());
        if (Peek().IsWord(TWord::Helper)) {
            line.Add(TakeKeyword());
            ExpectWord(TWord::For, "for");
            line.AddKeyword("for");
            ParseSimpleType(line);
        }
        ParseStructBody(TStructKind::Record, nullptr);
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::Object)) {
        line.Add(TakeKeyword());
        if (Peek().IsSymbol("(")) TakeBracketed(&line);
        ParseStructBody(TStructKind::Object, nullptr);
        return TTypeShape::Other;
    }
    if (t.IsSymbol("(")) { // an enumeration
        TakeBracketed(&line);
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::Set) || t.IsWord(TWord::File)) {
        bool isFile = t.IsWord(TWord::File);
        line.Add(TakeKeyword());
        if (!isFile) {
            if (!Peek().IsWord(TWord::Of)) Unexpected("'of'");
        }
        if (Peek().IsWord(TWord::Of)) {
            line.Add(TakeKeyword());
            ParseTypeDefinition(line, nullptr);
        }
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::Array)) {
        line.Add(TakeKeyword());
        if (Peek().IsSymbol("[")) TakeBracketed(&line);
        ExpectWord(TWord::Of, "of");
        line.AddKeyword("of");
        if (Peek().IsWord(TWord::Const))
            line.Add(TakeKeyword()); // array of const
        else
            ParseTypeDefinition(line, nullptr);
        return TTypeShape::Other;
    }
    if (t.IsSymbol("^")) {
        line.Add(Take());
        if (Peek().IsWord(TWord::File))
            line.Add(TakeKeyword()); // a pointer to an untyped file: ^file
        else
            ParseSimpleType(line);
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::String)) {
        line.Add(TakeKeyword());
        if (Peek().IsSymbol("[") || Peek().IsSymbol("("))
            TakeBracketed(&line); // string[20], codepage
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::Procedure) || t.IsWord(TWord::Function) ||
        (t.IsWord(TWord::Reference) && next.IsWord(TWord::To))) {
        ParseProceduralType(line);
        return TTypeShape::Other;
    }
    if (t.IsWord(TWord::Type)) { // a distinct type: type Integer
        line.Add(TakeKeyword());
        if (Peek().IsWord(TWord::Helper)) { // Free Pascal: type helper for TEnum
            line.Add(TakeKeyword());
            if (Peek().IsSymbol("(")) TakeBracketed(&line);
            ExpectWord(TWord::For, "for");
            line.AddKeyword("for");
            ParseSimpleType(line);
            ParseStructBody(TStructKind::Record, nullptr);
            return TTypeShape::Other;
        }
        ParseTypeDefinition(line, nullptr);
        return TTypeShape::Other;
    }
    ParseSimpleType(line);
    return TTypeShape::Other;
}

TPascalParser::TTypeShape TPascalParser::ParseClassType(TPascalLine& line, TTypeDecl* decl) {
    const TToken& classWord = Peek();
    if (decl) decl->TypeInfo = classWord.TypeInfo;
    line.Add(TakeKeyword()); // class, or objcclass and its kin
    if (Peek().IsSymbol(";")) return TTypeShape::Forward;
    if (Peek().IsWord(TWord::Of)) {
        line.Add(TakeKeyword());
        ParseSimpleType(line);
        return TTypeShape::ClassReference;
    }
    if (Peek().IsWord(TWord::External)) { // objcclass external [name 'x']
        Take();
        if (Peek().Kind == TTokenKind::String) Take();
        if (Peek().IsName() && Lower(Peek().Text) == "name") {
            Take();
            if (Peek().Kind == TTokenKind::String) Take();
        }
        if (Peek().IsSymbol(";")) return TTypeShape::Forward;
    }
    if (Peek().IsWord(TWord::Helper)) {
        line.Add(TakeKeyword());
        if (Peek().IsSymbol("(")) TakeBracketed(&line);
        ExpectWord(TWord::For, "for");
        line.AddKeyword("for");
        ParseSimpleType(line);
    }
    if (Peek().IsWord(TWord::Abstract) || Peek().IsWord(TWord::Sealed)) line.Add(TakeKeyword());
    if (Peek().IsSymbol("(")) {
        if (decl) {
            // The first ancestor, dotted names joined: Vcl.Controls.TControl.
            for (size_t k = 1;; ++k) {
                const TToken& a = Peek(k);
                if (a.Kind != TTokenKind::Identifier && !a.IsSymbol(".")) break;
                if (!a.IsWord(TWord::Specialize)) decl->Ancestor += a.Text;
            }
        }
        TakeBracketed(&line);
    }
    if (Peek().IsSymbol(";")) return TTypeShape::Class; // TFoo = class(Exception);
    ParseStructBody(TStructKind::Class, decl);
    return TTypeShape::Class;
}

TPascalParser::TTypeShape TPascalParser::ParseInterfaceType(TPascalLine& line) {
    line.Add(TakeKeyword());
    if (Peek().IsSymbol(";")) return TTypeShape::Forward;
    if (Peek().IsWord(TWord::External)) {
        Take();
        if (Peek().IsName() && Lower(Peek().Text) == "name") Take();
        if (Peek().Kind == TTokenKind::String) Take();
        if (Peek().IsSymbol(";")) return TTypeShape::Forward;
    }
    if (Peek().IsSymbol("(")) TakeBracketed(&line);
    if (Peek().IsSymbol("[")) TakeBracketed(nullptr); // the GUID is not part of the line
    ParseStructBody(TStructKind::Interface, nullptr);
    return TTypeShape::Other;
}

void TPascalParser::ParseProceduralType(TPascalLine& line) {
    if (Peek().IsWord(TWord::Reference)) {
        line.Add(TakeKeyword());
        line.Add(TakeKeyword()); // to
    }
    bool isFunction = Peek().IsWord(TWord::Function);
    line.Add(TakeKeyword());
    if (Peek().IsSymbol("(")) TakeBracketed(&line);
    if (isFunction && Peek().IsSymbol(":")) {
        line.Add(Take());
        ParseSimpleType(line);
    }
    if (Peek().IsWord(TWord::Of) && Peek(1).IsWord(TWord::Object)) {
        line.Add(TakeKeyword());
        line.Add(TakeKeyword());
    } else if (Peek().IsWord(TWord::Is) && Peek(1).IsWord(TWord::Nested)) {
        line.Add(TakeKeyword());
        line.Add(TakeKeyword());
    }
    // Calling conventions are left out of the line: procedure(X: Integer); cdecl;
    for (;;) {
        const TToken& t = Peek();
        size_t at = t.IsSymbol(";") ? 1 : 0;
        const TToken& word = Peek(at);
        const TToken& after = Peek(at + 1);
        if (!word.IsName() || after.IsSymbol(":") || after.IsSymbol(",")) break;
        // A word this reader does not know between two ";" is a directive
        // too, such as a calling convention set by a macro: ...; extdecl;
        bool unknownDirective = at == 1 && after.IsSymbol(";");
        if (!IsCallingConvention(Lower(word.Text)) && !unknownDirective) break;
        if (at == 1) Take();
        Take();
    }
}

void TPascalParser::ParseSimpleType(TPascalLine& line) {
    int depth = 0;
    int angles = 0;
    size_t taken = 0;
    for (;;) {
        const TToken& t = Peek();
        if (t.Kind == TTokenKind::EndOfFile) Unexpected("';'");
        if (depth == 0 && angles == 0) {
            if (t.IsSymbol(";") || t.IsSymbol("=") || t.IsSymbol(")") || t.IsSymbol("]") ||
                t.IsSymbol(",") || t.IsSymbol(":") || EndsSimpleType(t))
                break;
            if (t.IsReserved() && !MayStandInSimpleType(t.Word)) break;
            if (t.IsHintWord() && (Peek(1).IsSymbol(";") || Peek(1).Kind == TTokenKind::String))
                break;
            if (taken > 0 && t.IsName() && IsCallingConvention(Lower(t.Text))) break;
        }
        if (t.IsSymbol("(") || t.IsSymbol("["))
            ++depth;
        else if (t.IsSymbol(")") || t.IsSymbol("]"))
            --depth;
        else if (t.IsSymbol("<") && taken > 0)
            ++angles;
        else if (t.IsSymbol(">") && angles > 0)
            --angles;
        TToken& took = (taken == 0 && t.IsWord(TWord::Specialize)) ? TakeKeyword() : Take();
        line.Add(took);
        ++taken;
    }
    if (taken == 0) Unexpected("a type");
}

bool TPascalParser::SkipHints() {
    bool any = false;
    for (;;) {
        const TToken& t = Peek();
        if (!t.IsHintWord()) return any;
        Take();
        if (t.IsWord(TWord::Deprecated) && Peek().Kind == TTokenKind::String) Take();
        any = true;
    }
}

} // namespace taldrin::delphi
