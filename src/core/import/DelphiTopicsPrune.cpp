// The Delete key of the tree dialog, by node and by context.
#include "import/DelphiTopicsPrune.h"

#include <set>

#include "import/DeclTreeContexts.h"
#include "import/DeclTreeKeys.h"
#include "util/Errors.h"

namespace taldrin {

bool DeleteDeclNode(TDeclTree& tree, size_t node) {
    if (node >= tree.Count() || tree.Level(node) == 0) return false;
    tree.Delete(node);
    return true;
}

void DropDeclNodes(TDeclTree& tree, const std::vector<std::string>& contexts) {
    std::vector<std::string> nodeContexts;
    nodeContexts.reserve(tree.Count());
    for (size_t node = 0; node < tree.Count(); ++node)
        nodeContexts.push_back(NodeContext(tree, node));
    const TDeclTreeContexts generated(tree);

    std::set<size_t> doomed;
    for (const std::string& context : contexts) {
        bool found = false;
        for (size_t node = 0; node < tree.Count(); ++node) {
            if (nodeContexts[node] != context && generated.Of(node) != context) continue;
            if (tree.Level(node) == 0)
                throw EQelError("The unit itself (" + context + ") cannot be left out");
            doomed.insert(node);
            found = true;
        }
        if (!found) throw EQelError("No declaration has the context " + context);
    }
    // From the last node back: a deletion moves only the nodes behind it, so
    // the nodes still to delete keep their positions, and a node inside a
    // subtree that is deleted later goes first.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        DeleteDeclNode(tree, *it);
}

} // namespace taldrin
