// The type topics: the unit, the declaration and an empty description.
#include "editor/StaticEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"

namespace taldrin {

// Fills the topic of each level-1 node whose own context contains "_Type", skipping any node that
// has no topic with its context. The regions editor gets the node's key as its heading. The main
// editor gets the unit name as a jump to the root topic, then the declaration text, then an empty
// "Description" heading.
void TDelphiTopicGenerator::WriteTypeTopics() {
    for (size_t node = 0; node < FTree.Count(); ++node) {
        if (FTree.Level(node) != 1) continue;
        if (!delphitext::Contains(NodeContext(FTree, node), "_Type")) continue;
        if (!GotoNodeTopic(node)) continue;
        AddText(FRegions, NodeKey(FTree, node), FStyles.Heading);
        AddText(FMain, "Unit\r", FStyles.Section);
        AddText(FMain, FUnitName, FStyles.Section);
        MakeJump(FMain, jkJumpLink, FRootContext);
        AddText(FMain, "\r\r", FStyles.Plain);
        AddText(FMain, "Declaration\r", FStyles.Section);
        AddText(FMain, FTree.Text(node) + "\r\r", FStyles.Plain);
        AddText(FMain, "Description\r", FStyles.Section);
    }
}

} // namespace taldrin
