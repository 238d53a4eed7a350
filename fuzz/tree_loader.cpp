// Fuzz target: the tree file loader, then the keys and contexts of every
// node, the children walk and the deletion of a node chosen by the input.
#include <cstdint>
#include <string_view>

#include "import/DeclTreeFile.h"
#include "import/DeclTreeKeys.h"
#include "util/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    taldrin::TDeclTree tree;
    try {
        taldrin::LoadDeclTree(text, "fuzz.txt", tree);
    } catch (const taldrin::EReadError&) {
        // The nodes before the bad line stay: walk them all the same.
    }
    // Keys scan the whole tree for event types: keep the work per input bounded.
    const size_t limit = tree.Count() < 512 ? tree.Count() : 512;
    for (size_t i = 0; i < limit; ++i) {
        (void)taldrin::NodeKey(tree, i);
        (void)taldrin::NodeContext(tree, i);
        (void)tree.Children(i);
    }
    if (!tree.Empty()) {
        size_t victim = size > 0 ? data[0] % tree.Count() : 0;
        tree.Delete(victim);
        for (size_t i = 0; i < tree.Count() && i < limit; ++i)
            (void)taldrin::NodeContext(tree, i);
    }
    return 0;
}
