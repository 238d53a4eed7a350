// The unit topic: the unit's heading, its sentence, and the lists of its
// components and types, each entry a jump to the entry's topic.
#include "editor/StaticEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"

namespace taldrin {

namespace {

// The nodes the unit topic lists under "Components": classes, forward
// declarations (ending in ";") excepted.
bool IsListedComponent(std::string_view text) {
    return delphitext::Contains(text, "class") && !(!text.empty() && text.back() == ';');
}

} // namespace

void TDelphiTopicGenerator::WriteUnitTopic() {
    const std::string& root = FTree.Text(0);
    SetupTopic(0);
    AddText(FRegions, root, FStyles.Heading);
    AddText(FMain, "The following items are declared in the " + root + "\r\r", FStyles.Plain);
    AddText(FMain, "Components\r", FStyles.Section);

    auto listEntries = [this](bool components) {
        for (size_t node = 0; node < FTree.Count(); ++node) {
            if (FTree.Level(node) != 1) continue;
            const std::string& text = FTree.Text(node);
            if (IsListedComponent(text) != components) continue;
            AddText(FMain, std::string(delphitext::Before(text, ' ')) + "\r", FStyles.List);
            MakeJump(FMain, jkJumpLink, FContexts.Of(node));
        }
    };
    listEntries(true);
    AddText(FMain, "\r", FStyles.Plain);
    AddText(FMain, "Types\r", FStyles.Section);
    listEntries(false);

    ResetSelection(FMain);
    ResetSelection(FRegions);
}

} // namespace taldrin
