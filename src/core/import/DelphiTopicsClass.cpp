// The class topic: its unit, its heading and the links to its list topics.
#include "editor/StaticEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"
#include "project/CommaText.h"

namespace taldrin {

void TDelphiTopicGenerator::WriteClass(size_t node) {
    FRows = {};
    TClassInfo c;
    c.Node = node;
    c.Context = FContexts.Of(node);
    // "TFoo" for TFoo_Component.
    c.Name = std::string(delphitext::Before(NodeContext(FTree, node), '_'));
    if (GotoNodeTopic(node)) WriteClassTopic(c);
    WritePropertyTopics(c, 0);
    WritePropertyTopics(c, 1);
    WriteMethodTopics(c);
    WriteEventTopics(c);
}

void TDelphiTopicGenerator::WriteClassTopic(const TClassInfo& c) {
    AddText(FMain, "Unit\r", FStyles.Section);
    AddText(FMain, FUnitName, FStyles.Section);
    MakeJump(FMain, jkJumpLink, FRootContext);
    AddText(FMain, "\r\r", FStyles.Section);
    AddText(FMain, "Description\r", FStyles.Section);

    AddText(FRegions, NodeKey(FTree, c.Node), FStyles.Heading);
    AddText(FRegions, "\r", FStyles.Plain);

    // One footnote with the mark B; the comma-text form keeps a name with a
    // blank or comma in one piece.
    FMain.CurrentTopic().Footnotes = MakeCommaText({"{B}class_" + c.Name});

    // Each word a jump to its list topic. "Methods" and "Events" each come
    // after a plain blank, so a class without properties starts with one.
    TClassMembers members = CollectClassMembers(FTree, c.Node);
    auto link = [&](const std::vector<std::string>& list, bool blank, const char* word,
                    const char* suffix) {
        if (list.empty()) return;
        if (blank) AddText(FRegions, " ", FStyles.Plain);
        AddText(FRegions, word, FStyles.Plain);
        MakeJump(FRegions, jkJumpLink, c.Context + suffix);
    };
    link(members.Properties, false, "Properties", "_Properties");
    link(members.Methods, true, "Methods", "_Methods");
    link(members.Events, true, "Events", "_Events");
}

} // namespace taldrin
