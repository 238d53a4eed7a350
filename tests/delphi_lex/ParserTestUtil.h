#pragma once
// Helpers for the parser tests: parse a unit held in a string.
#include <string>

#include "PascalUnit.h"

namespace taldrin::delphi::test {

// The tree of a unit, with CR LF shown as "\n".
inline std::string TreeOf(const std::string& source) {
    std::string tree = ParsePascalUnitToTree("Test.pas", source);
    std::string out;
    for (size_t i = 0; i < tree.size(); ++i)
        if (!(tree[i] == '\r' && i + 1 < tree.size() && tree[i + 1] == '\n')) out += tree[i];
    return out;
}

// The tree below the root of a unit whose interface holds `declarations`.
inline std::string TypesOf(const std::string& declarations) {
    std::string tree =
        TreeOf("unit Test;\ninterface\n" + declarations + "\nimplementation\nend.\n");
    const std::string root = "Test unit\n";
    return tree.compare(0, root.size(), root) == 0 ? tree.substr(root.size()) : "<root?>" + tree;
}

// The message of the error a unit raises, or "" when it parses.
inline std::string ErrorOf(const std::string& source) {
    try {
        ParsePascalUnit("Test.pas", source);
    } catch (const EUnitError& e) {
        return e.what();
    }
    return "";
}

} // namespace taldrin::delphi::test
