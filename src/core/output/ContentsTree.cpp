/*
 * Holds the contents tree. Each node owns its children through unique_ptr and keeps a raw pointer
 * to its parent, and the tree owns the title node at the root. InsertAt and Detach are where nodes
 * move, and they keep the parent pointers right; the editing code and the file reader build on
 * them. Destruction, FullExpand and Entries walk the tree with explicit stacks rather than
 * recursion, so deep nesting does not grow the call stack.
 */
#include "output/ContentsTree.h"

#include <algorithm>

namespace taldrin {

TContentsNode::~TContentsNode() {
    // A contents file may nest entries very deeply; free them from a list
    // instead of letting each node's destructor recurse into its children.
    std::vector<std::unique_ptr<TContentsNode>> pending = std::move(FChildren);
    while (!pending.empty()) {
        std::unique_ptr<TContentsNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->FChildren)
            pending.push_back(std::move(child));
        node->FChildren.clear();
    }
}

size_t TContentsNode::IndexInParent() const {
    // Finding the index is a linear search among the siblings; a node without a parent gets 0.
    if (!FParent) return 0;
    const auto& siblings = FParent->FChildren;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

TContentsNode* TContentsNode::NextSibling() const {
    if (!FParent) return nullptr;
    size_t i = IndexInParent() + 1;
    return i < FParent->FChildren.size() ? FParent->FChildren[i].get() : nullptr;
}

TContentsNode* TContentsNode::PreviousSibling() const {
    if (!FParent) return nullptr;
    size_t i = IndexInParent();
    return i > 0 ? FParent->FChildren[i - 1].get() : nullptr;
}

// Counts the ancestors: the title node is at level 0 and its children at level 1, matching the
// levels of Entries and of the contents file.
int TContentsNode::Level() const {
    int level = 0;
    for (const TContentsNode* p = FParent; p; p = p->FParent)
        ++level;
    return level;
}

bool TContentsNode::Contains(const TContentsNode* node) const {
    // The walk starts at `node` itself, so a node also contains itself.
    for (const TContentsNode* p = node; p; p = p->FParent)
        if (p == this) return true;
    return false;
}

TContentsTree::TContentsTree() : FTitle(std::make_unique<TContentsNode>()) {
    FTitle->Text = "Taldrin Contents";
}

void TContentsTree::Reset() {
    // Replacing the title node frees the whole old tree, so the selection, which would point into
    // it, is cleared. BaseWindow is not touched here; the reader clears it itself.
    FSelected = nullptr;
    FTitle = std::make_unique<TContentsNode>();
    ContentsTitle.clear();
    CommandLines.clear();
    // After a reset the title reads "Contents Title: " with an empty name.
    SetTitleText(ContentsTitle);
}

void TContentsTree::SetTitleText(const std::string& contentsTitle) {
    FTitle->Text = "Contents Title: " + contentsTitle;
}

TContentsNode& TContentsTree::AddEntry(TContentsNode& parent, std::string text, TContentsItem item,
                                       int image) {
    auto node = std::make_unique<TContentsNode>();
    node->Text = std::move(text);
    node->FItem = std::move(item);
    node->ImageIndex = image;
    return InsertAt(parent, parent.FChildren.size(), std::move(node));
}

TContentsNode& TContentsTree::InsertAt(TContentsNode& parent, size_t index,
                                       std::unique_ptr<TContentsNode> node) {
    node->FParent = &parent;
    TContentsNode& result = *node;
    // An index past the end appends: index 7 with 3 children inserts at 3.
    index = std::min(index, parent.FChildren.size());
    parent.FChildren.insert(parent.FChildren.begin() + static_cast<ptrdiff_t>(index),
                            std::move(node));
    return result;
}

std::unique_ptr<TContentsNode> TContentsTree::Detach(TContentsNode& node) {
    // The node must have a parent, so the title node cannot be detached; the returned owner frees
    // the subtree when it is dropped.
    TContentsNode* parent = node.FParent;
    size_t index = node.IndexInParent();
    std::unique_ptr<TContentsNode> owned = std::move(parent->FChildren[index]);
    parent->FChildren.erase(parent->FChildren.begin() + static_cast<ptrdiff_t>(index));
    owned->FParent = nullptr;
    return owned;
}

void TContentsTree::FullExpand() {
    std::vector<TContentsNode*> pending{FTitle.get()};
    while (!pending.empty()) {
        TContentsNode* node = pending.back();
        pending.pop_back();
        node->Expanded = true;
        for (auto& child : node->FChildren)
            pending.push_back(child.get());
    }
}

std::vector<TContentsEntry> TContentsTree::Entries() const {
    std::vector<TContentsEntry> entries;
    // Children are pushed last first, so that they come off the stack in order.
    std::vector<TContentsEntry> pending;
    // Lists every node below the title in preorder, with levels from 1: A with child B, followed
    // by C, gives A 1, B 2, C 1.
    for (size_t i = FTitle->FChildren.size(); i > 0; --i)
        pending.push_back({FTitle->FChildren[i - 1].get(), 1});
    while (!pending.empty()) {
        TContentsEntry entry = pending.back();
        pending.pop_back();
        entries.push_back(entry);
        const auto& children = entry.Node->FChildren;
        for (size_t i = children.size(); i > 0; --i)
            pending.push_back({children[i - 1].get(), entry.Level + 1});
    }
    return entries;
}

int TContentsTree::SelectedImage(const TContentsNode& node) {
    const TContentsItem* item = node.Item();
    // Every non-header entry shows a page; headers and the title show an open or closed book by
    // their expanded state.
    if (item && item->EntryKind != ekHeader) return imgPage;
    return node.Expanded ? imgOpenBook : imgClosedBook;
}

} // namespace taldrin
