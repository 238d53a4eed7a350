#include "DeclTreeWriter.h"

namespace taldrin::delphi {

namespace {

void WriteLine(std::string& out, int depth, const std::string& text) {
    out.append(static_cast<size_t>(depth), '\t');
    // A line break inside a node's text would split it in two; the scanner
    // never lets one through, and this keeps it so whatever the parser made.
    for (char c : text)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    out += "\r\n";
}

} // namespace

std::string WriteDeclarationTree(const TUnitDecls& unit) {
    std::string out;
    WriteLine(out, 0, unit.UnitName + " unit");
    for (const TTypeDecl& type : unit.Types) {
        WriteLine(out, 1, type.Text);
        if (!type.IsClass) continue;
        WriteLine(out, 2, "Public");
        for (const TMemberDecl& m : type.Public)
            WriteLine(out, 3, m.Text);
        WriteLine(out, 2, "Publish");
        for (const TMemberDecl& m : type.Published)
            WriteLine(out, 3, m.Text);
    }
    return out;
}

} // namespace taldrin::delphi
