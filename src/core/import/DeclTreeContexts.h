#pragma once
// The topic contexts the Delphi topic generator gives the nodes of a tree.
//
// NodeContext keeps whatever the declaration lines hold (":" of a function
// without parameters, "<" of a generic, ...), and the help compiler's
// context-name hash passes over such characters, so two different contexts
// could land on one hash. The generated context therefore holds letters,
// digits, "_" and "." only, every other character made "_"; when that makes
// two different node contexts one, the later one gets "_2", "_3", ... Nodes
// with the same node context (overloaded methods) keep sharing one.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/DeclTree.h"

namespace taldrin {

// `context` with every character but ASCII letters, digits, "_" and "."
// made "_".
std::string CleanContext(std::string_view context);

class TDeclTreeContexts {
  public:
    explicit TDeclTreeContexts(const TDeclTree& tree);

    // The generated context of `node`.
    const std::string& Of(size_t node) const { return FNodes[node]; }
    // The generated context of the nodes whose NodeContext is `nodeContext`;
    // the cleaned text when no node has it.
    std::string ForNodeContext(const std::string& nodeContext) const;

  private:
    std::vector<std::string> FNodes;
    std::unordered_map<std::string, std::string> FByNodeContext;
};

} // namespace taldrin
