#pragma once
// What the parser keeps of a unit: its name and the type declarations of its
// interface section, with the public and published methods and properties of
// each class. The tree writer turns it into the declaration tree.
#include <string>
#include <vector>

namespace taldrin::delphi {

struct TMemberDecl {
    // A method as "procedure Click(Sender: TObject)", or a property as
    // "Caption: string"; a property redeclared without its type has an
    // empty TypeText until the parser finds the type in an ancestor.
    std::string Text;
    bool IsProperty = false;
    std::string PropertyName;
    std::string TypeText;
};

struct TTypeDecl {
    std::string Text;     // the declaration line, e.g. "TFoo = class(TCustomControl)"
    std::string Name;     // the declared name without generic parameters
    std::string FullName; // with them, as in TList<T>
    bool IsClass = false; // a class declaration: gets the Public and Publish sections
    std::string Ancestor; // the first name in a class's ancestor list
    // Declared where run-time type information was on ({$M+}, {$TYPEINFO ON}).
    bool TypeInfo = false;
    // The members before the first visibility word: published or public as
    // the ancestors decide (PascalDefaultSection.h), then moved there.
    std::vector<TMemberDecl> Unlabelled;
    std::vector<TMemberDecl> Public;
    std::vector<TMemberDecl> Published;
    // The private and protected properties: not written, but a descendant
    // that publishes one by name alone takes its type from here.
    std::vector<TMemberDecl> Hidden;
};

struct TUnitDecls {
    std::string UnitName;
    std::vector<TTypeDecl> Types;
};

} // namespace taldrin::delphi
