#pragma once
// The declaration tree of a Delphi unit, as the parser library writes it and
// the dialog "Parse Delphi Source" shows it: the unit at the root, its types
// below, the Public and Publish sections of each class, and their members.
//
// The nodes are kept in depth-first order with their levels, the order of the
// tree file itself: a node's descendants are the nodes that follow it at a
// deeper level. Nothing is recursive, so a tree of any depth is safe to load,
// walk and delete.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace taldrin {

class TDeclTree {
  public:
    static constexpr size_t NoNode = SIZE_MAX;

    size_t Count() const { return FNodes.size(); }
    bool Empty() const { return FNodes.empty(); }
    void Clear() { FNodes.clear(); }

    const std::string& Text(size_t node) const { return FNodes.at(node).Text; }
    void SetText(size_t node, std::string text) { FNodes.at(node).Text = std::move(text); }
    // The depth of the node: 0 for a root, 1 for its children and so on.
    int32_t Level(size_t node) const { return FNodes.at(node).Level; }
    // NoNode for a root.
    size_t Parent(size_t node) const { return FNodes.at(node).Parent; }
    std::vector<size_t> Children(size_t node) const;
    std::vector<size_t> Roots() const;
    // The first node after the node and all its descendants (Count() at the end).
    size_t SubtreeEnd(size_t node) const;

    // Appends a node behind the last one, as the last child of the last node
    // at level - 1. The level must be 0 for the first node and at most one
    // more than the last node's; std::invalid_argument otherwise.
    size_t Append(int32_t level, std::string text);

    // Removes the node with all its descendants.
    void Delete(size_t node);

  private:
    struct TNode {
        std::string Text;
        int32_t Level = 0;
        size_t Parent = NoNode;
    };
    std::vector<TNode> FNodes;
};

} // namespace taldrin
