// The bodies of classes, records, objects and interfaces: visibility
// sections, fields, variant parts, nested constants and types, methods and
// properties. The public and published methods and properties of a class
// are kept for the declaration tree.
#include "PascalParser.h"

namespace taldrin::delphi {

namespace {

bool IsMethodWord(const TToken& t) {
    return t.IsWord(TWord::Procedure) || t.IsWord(TWord::Function) ||
           t.IsWord(TWord::Constructor) || t.IsWord(TWord::Destructor) || t.IsWord(TWord::Operator);
}

} // namespace

bool TPascalParser::IsVisibilityWord(const TToken& t) {
    return t.IsWord(TWord::Private) || t.IsWord(TWord::Protected) || t.IsWord(TWord::Public) ||
           t.IsWord(TWord::Published) || t.IsWord(TWord::Automated);
}

void TPascalParser::ParseStructBody(TStructKind kind, TTypeDecl* decl) {
    TDepthGuard guard(*this);
    // Whether members before the first visibility word are published or
    // public depends on the ancestors, which are known only when the whole
    // unit has been read (PascalDefaultSection.h).
    TVisibility visibility =
        kind == TStructKind::Class ? TVisibility::Unlabelled : TVisibility::Public;
    bool inConstSection = false;
    for (;;) {
        const TToken& t = Peek();
        const TToken& next = Peek(1);
        bool memberName = next.IsSymbol(":") || next.IsSymbol(",");
        if (t.Kind == TTokenKind::EndOfFile) Unexpected("'end'");
        if (t.IsWord(TWord::End)) {
            Take();
            return;
        }
        if (IsVisibilityWord(t) && !memberName) {
            TakeKeyword();
            visibility = (t.IsWord(TWord::Private) || t.IsWord(TWord::Protected))
                             ? TVisibility::Hidden
                         : t.IsWord(TWord::Published) ? TVisibility::Published
                                                      : TVisibility::Public;
            inConstSection = false;
        } else if (t.IsWord(TWord::Strict) && IsVisibilityWord(next)) {
            TakeKeyword();
            TakeKeyword();
            visibility = TVisibility::Hidden;
            inConstSection = false;
        } else if (kind == TStructKind::Interface && !memberName && t.IsName() &&
                   (Lower(t.Text) == "required" || Lower(t.Text) == "optional")) {
            Take(); // the sections of an Objective-C protocol
        } else if (t.IsSymbol("[")) {
            TakeBracketed(nullptr); // an attribute
        } else if (t.IsSymbol(";")) {
            Take();
        } else if (t.IsWord(TWord::Case) && kind != TStructKind::Interface) {
            ParseVariantPart();
        } else if (t.IsWord(TWord::Class) && (IsMethodWord(next) || next.IsWord(TWord::Property))) {
            if (next.IsWord(TWord::Property))
                ParseProperty(visibility, decl);
            else
                ParseMethod(visibility, decl, true);
            inConstSection = false;
        } else if (t.IsWord(TWord::Class) &&
                   (next.IsWord(TWord::Var) || next.IsWord(TWord::Threadvar))) {
            Take();
            Take();
            inConstSection = false;
        } else if (t.IsWord(TWord::Var) || t.IsWord(TWord::Threadvar)) {
            Take();
            inConstSection = false;
        } else if (t.IsWord(TWord::Const)) {
            Take();
            inConstSection = true;
        } else if (t.IsWord(TWord::Type)) {
            Take();
            ParseTypeSection(nullptr, true);
            inConstSection = false;
        } else if ((IsMethodWord(t) && !(t.IsWord(TWord::Operator) && memberName)) ||
                   (t.IsWord(TWord::Generic) && IsMethodWord(next))) {
            ParseMethod(visibility, decl, true);
            inConstSection = false;
        } else if (t.IsWord(TWord::Property)) {
            ParseProperty(visibility, decl);
            inConstSection = false;
        } else if (t.IsName()) {
            if (inConstSection)
                SkipConstDeclaration();
            else
                ParseFieldDeclaration();
        } else {
            Unexpected("a field, method or property");
        }
    }
}

void TPascalParser::ParseFieldDeclaration() {
    Take(); // the first name
    while (SkipIfSymbol(",")) {
        if (!Peek().IsName()) Unexpected("a field name");
        Take();
    }
    Expect(":");
    TPascalLine type;
    ParseTypeDefinition(type, nullptr);
    SkipHints();
    // The last field of a record may go without its ";".
    if (!SkipIfSymbol(";") && !Peek().IsWord(TWord::End) && !Peek().IsSymbol(")"))
        Unexpected("';'");
}

void TPascalParser::ParseVariantPart() {
    // case Kind: TKind of 0: (A: Integer); 1, 2: (B: Double; C: Char); end
    const TToken& start = Take();
    while (!Peek().IsWord(TWord::Of)) {
        const TToken& t = Peek();
        if (t.Kind == TTokenKind::EndOfFile || t.IsSymbol(";") || t.IsWord(TWord::End))
            Unexpected("'of'");
        Take();
    }
    Take();
    for (;;) {
        if (Peek().IsWord(TWord::End)) return; // the record's end, taken by the body
        while (!Peek().IsSymbol(":")) {
            const TToken& t = Peek();
            if (t.Kind == TTokenKind::EndOfFile || t.IsSymbol(";") || t.IsWord(TWord::End))
                Fail("a variant label expected after 'case'", start);
            if (t.IsSymbol("(") || t.IsSymbol("["))
                TakeBracketed(nullptr);
            else
                Take();
        }
        Take(); // :
        if (!Peek().IsSymbol("(")) Unexpected("'('");
        TakeBracketed(nullptr);
        SkipIfSymbol(";");
    }
}

void TPascalParser::ParseMethod(TVisibility visibility, TTypeDecl* decl, bool inStruct) {
    bool classMethod = false;
    if (Peek().IsWord(TWord::Class)) {
        TakeKeyword();
        classMethod = true;
    }
    if (Peek().IsWord(TWord::Generic)) Take(); // Free Pascal's generic function Foo<T>
    const TToken& kind = TakeKeyword();

    // The line names every method with procedure or function, since that is
    // how the tree tells methods from properties: a constructor is written as
    // the function that returns the new object, a destructor as a procedure,
    // and a class method without its "class".
    TPascalLine line;
    bool isFunction = kind.IsWord(TWord::Function) || kind.IsWord(TWord::Constructor);
    line.AddKeyword(isFunction ? "function" : "procedure");
    bool resolution = ParseRoutineHeading(line);
    if (kind.IsWord(TWord::Constructor) && decl) {
        line.AddSymbol(":");
        line.AddName(decl->FullName);
    }
    // Free Pascal lets a directive follow the heading without a ";":
    // procedure Run(A: Integer) virtual; abstract;
    const TToken& after = Peek();
    bool directive =
        (after.IsName() || after.IsWord(TWord::Inline)) && IsRoutineDirective(Lower(after.Text));
    if (!directive) Expect(";");
    SkipRoutineDirectives(inStruct);

    if (!decl || visibility == TVisibility::Hidden || resolution) return;
    // Operators and class constructors are no methods a program calls by name.
    if (kind.IsWord(TWord::Operator)) return;
    if (classMethod && (kind.IsWord(TWord::Constructor) || kind.IsWord(TWord::Destructor))) return;
    TMemberDecl member;
    member.Text = line.Text();
    (visibility == TVisibility::Published    ? decl->Published
     : visibility == TVisibility::Unlabelled ? decl->Unlabelled
                                             : decl->Public)
        .push_back(std::move(member));
}

void TPascalParser::ParseProperty(TVisibility visibility, TTypeDecl* decl) {
    if (Peek().IsWord(TWord::Class)) TakeKeyword();
    TakeKeyword(); // property
    if (Peek().Kind != TTokenKind::Identifier) Unexpected("a property name");
    const TToken& name = Take();
    // The index parameters of an array property are left out, so that the
    // line keeps the shape "name: type" the tree needs.
    if (Peek().IsSymbol("[")) TakeBracketed(nullptr);
    TPascalLine type;
    if (SkipIfSymbol(":")) ParseSimpleType(type);
    SkipToSemicolon(); // read, write, stored, default and the other clauses
    if (!SkipIfSymbol(";") && !Peek().IsWord(TWord::End)) Unexpected("';'");
    for (;;) {
        if (Peek().IsWord(TWord::Default) && Peek(1).IsSymbol(";")) {
            Take(); // the default array property: property Items[I: Integer]: T ...; default;
            Take();
        } else if (Peek().IsHintWord() &&
                   (Peek(1).IsSymbol(";") || Peek(1).Kind == TTokenKind::String)) {
            Take();
            SkipToSemicolon();
            SkipIfSymbol(";");
        } else {
            break;
        }
    }
    if (!decl) return;
    TMemberDecl member;
    member.IsProperty = true;
    member.PropertyName = name.Text;
    member.TypeText = type.Text();
    (visibility == TVisibility::Published    ? decl->Published
     : visibility == TVisibility::Unlabelled ? decl->Unlabelled
     : visibility == TVisibility::Public     ? decl->Public
                                             : decl->Hidden)
        .push_back(std::move(member));
}

} // namespace taldrin::delphi
