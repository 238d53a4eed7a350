#pragma once
// Helpers for the contents tree tests: a tree read from contents text, and
// an outline of a tree that expectations can spell out.
#include <string>

#include "output/ContentsFile.h"

namespace taldrin::test {

inline TContentsTree TreeOf(const std::string& cnt) {
    TContentsTree tree;
    ReadCNTBytes(tree, cnt, "test.CNT");
    return tree;
}

// "level text kind image" per entry, separated by " | "; the kind is H
// (header), T (topic) or M (macro).
inline std::string Outline(const TContentsTree& tree) {
    std::string out;
    for (const TContentsEntry& e : tree.Entries()) {
        if (!out.empty()) out += " | ";
        const TContentsItem& item = *e.Node->Item();
        out += std::to_string(e.Level) + " " + e.Node->Text + " " +
               "HTM"[static_cast<int>(item.EntryKind)] + std::to_string(e.Node->ImageIndex);
    }
    return out;
}

// The first entry with the given text.
inline TContentsNode* Find(TContentsTree& tree, const std::string& text) {
    for (const TContentsEntry& e : tree.Entries())
        if (e.Node->Text == text) return const_cast<TContentsNode*>(e.Node);
    return nullptr;
}

} // namespace taldrin::test
