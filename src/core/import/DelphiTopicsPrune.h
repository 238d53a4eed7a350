#pragma once
// Leaving declarations out of the generated help: the tree dialog's Delete
// key, and the same by context for taldrin-build.
#include <cstddef>
#include <string>
#include <vector>

#include "import/DeclTree.h"

namespace taldrin {

// The Delete key on the selected node: removes the node together with every
// node below it, unless it is a root. Returns whether anything was removed.
bool DeleteDeclNode(TDeclTree& tree, size_t node);

// Deletes, as the Delete key does, every node whose context (NodeContext, or
// the context its generated topic gets, DeclTreeContexts.h) is one of
// `contexts`. The contexts are matched on the tree as it is before
// any deletion, so that dropping a procedural type does not change which
// members the other names denote. A context that names no node, or names a
// root, raises EQelError and leaves the tree unchanged.
void DropDeclNodes(TDeclTree& tree, const std::vector<std::string>& contexts);

} // namespace taldrin
