// The member topics of a class - properties of both sections, methods of the
// first, events of the second - each with its entry in its list topic.
//
// The section decides what is written: methods of the second section and
// events of the first own a topic (from the creation pass) but get no
// content and no list entry.
#include "editor/StaticEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"
#include "project/CommaText.h"
#include "util/Convert.h"

namespace taldrin {

namespace {

// The type of an event line: at most this many characters after its ":".
constexpr size_t MaxEventType = 200;

std::string MemberName(std::string_view text) {
    return Trim(delphitext::Before(text, ':'));
}

} // namespace

void TDelphiTopicGenerator::WriteAppliesTo(const TClassInfo& c) {
    AddText(FMain, "Applies to", FStyles.Section);
    AddText(FMain, "\r", FStyles.Plain);
    AddText(FMain, c.Name, FStyles.Plain);
    MakeJump(FMain, jkJumpLink, c.Context);
    AddText(FMain, " component\r\r", FStyles.Plain);
}

void TDelphiTopicGenerator::WritePropertyTopics(const TClassInfo& c, int section) {
    for (size_t member : SectionMembers(FTree, c.Node, section)) {
        const std::string& context = FContexts.Of(member);
        if (!delphitext::Contains(context, "_Property")) continue;
        if (!GotoNodeTopic(member)) continue;
        const std::string& text = FTree.Text(member);
        std::string key = NodeKey(FTree, member);
        // Public properties are the run-time only ones.
        bool runTimeOnly = section == 0;
        if (runTimeOnly)
            FMain.CurrentTopic().Footnotes =
                MakeCommaText({"{B}prop_" + c.Name + MemberName(text)});
        AddText(FRegions, key, FStyles.Heading);
        WriteAppliesTo(c);
        AddText(FMain, "Declaration", FStyles.Section);
        AddText(FMain, "\r", FStyles.Plain);
        AddText(FMain, "property ", FStyles.Section);
        AddText(FMain, text + "\r\r", FStyles.Plain);
        AddText(FMain, "Description", FStyles.Section);
        AddText(FMain, runTimeOnly ? "\rRun-Time Only.\r" : "\r", FStyles.Plain);
        AddListEntry(c.Context + "_Properties", delphitext::FirstWord(key), context,
                     FRows.Properties);
    }
}

void TDelphiTopicGenerator::WriteMethodTopics(const TClassInfo& c) {
    for (size_t member : SectionMembers(FTree, c.Node, 0)) {
        const std::string& context = FContexts.Of(member);
        if (!delphitext::Contains(context, "_Method")) continue;
        if (!GotoNodeTopic(member)) continue;
        std::string key = NodeKey(FTree, member);
        AddText(FRegions, key, FStyles.Heading);
        WriteAppliesTo(c);
        AddText(FMain, "Declaration", FStyles.Section);
        AddText(FMain, "\r", FStyles.Plain);
        AddText(FMain, FTree.Text(member) + "\r\r", FStyles.Plain);
        AddText(FMain, "Description", FStyles.Section);
        AddText(FMain, "\r", FStyles.Plain);
        AddListEntry(c.Context + "_Methods", delphitext::FirstWord(key), context, FRows.Methods);
    }
}

void TDelphiTopicGenerator::WriteEventTopics(const TClassInfo& c) {
    for (size_t member : SectionMembers(FTree, c.Node, 1)) {
        const std::string& context = FContexts.Of(member);
        if (!delphitext::Contains(context, "_Event")) continue;
        if (!GotoNodeTopic(member)) continue;
        const std::string& text = FTree.Text(member);
        std::string name = MemberName(text);
        std::string type = Trim(delphitext::After(text, ':', MaxEventType));
        AddText(FRegions, NodeKey(FTree, member), FStyles.Heading);
        WriteAppliesTo(c);
        AddText(FMain, "Declaration", FStyles.Section);
        AddText(FMain, "\r", FStyles.Plain);
        AddText(FMain, "property ", FStyles.Section);
        AddText(FMain, name + " : ", FStyles.Plain);
        AddText(FMain, type, FStyles.Plain);
        // Only a type of this unit has a topic to link to.
        std::string typeContext = FContexts.ForNodeContext(type + "_Type");
        if (FMain.FindTopic(typeContext) >= 0) MakeJump(FMain, jkJumpLink, typeContext);
        AddText(FMain, "\r\r", FStyles.Plain);
        AddText(FMain, "Description", FStyles.Section);
        AddText(FMain, "\r", FStyles.Plain);
        AddListEntry(c.Context + "_Events", name, context, FRows.Events);
    }
}

} // namespace taldrin
