#include "import/DeclTree.h"

#include <stdexcept>

namespace taldrin {

std::vector<size_t> TDeclTree::Children(size_t node) const {
    std::vector<size_t> children;
    int32_t childLevel = Level(node) + 1;
    size_t end = SubtreeEnd(node);
    for (size_t i = node + 1; i < end; ++i)
        if (FNodes[i].Level == childLevel) children.push_back(i);
    return children;
}

std::vector<size_t> TDeclTree::Roots() const {
    std::vector<size_t> roots;
    for (size_t i = 0; i < FNodes.size(); ++i)
        if (FNodes[i].Level == 0) roots.push_back(i);
    return roots;
}

size_t TDeclTree::SubtreeEnd(size_t node) const {
    int32_t level = Level(node);
    size_t i = node + 1;
    while (i < FNodes.size() && FNodes[i].Level > level)
        ++i;
    return i;
}

size_t TDeclTree::Append(int32_t level, std::string text) {
    int32_t deepest = FNodes.empty() ? 0 : FNodes.back().Level + 1;
    if (level < 0 || level > deepest)
        throw std::invalid_argument(
            "a tree node may be at most one level deeper than the node before it");
    // The parent is the nearest ancestor-or-self of the last node one level up;
    // climbing is paid for by the levels earlier appends went down.
    size_t parent = NoNode;
    if (level > 0) {
        parent = FNodes.size() - 1;
        while (FNodes[parent].Level >= level)
            parent = FNodes[parent].Parent;
    }
    FNodes.push_back({std::move(text), level, parent});
    return FNodes.size() - 1;
}

void TDeclTree::Delete(size_t node) {
    size_t end = SubtreeEnd(node);
    size_t removed = end - node;
    FNodes.erase(FNodes.begin() + static_cast<std::ptrdiff_t>(node),
                 FNodes.begin() + static_cast<std::ptrdiff_t>(end));
    // Parents behind the removed range moved down with their children;
    // parents in front of it stayed where they were.
    for (size_t i = node; i < FNodes.size(); ++i)
        if (FNodes[i].Parent != NoNode && FNodes[i].Parent >= end) FNodes[i].Parent -= removed;
}

} // namespace taldrin
