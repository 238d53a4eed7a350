// The members of a class and its list topics: "Properties", "Events" and
// "Methods", each a row layout of popups to the member topics.
#include "editor/StaticEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"

namespace taldrin {

namespace {

// A list row holds four names at first and three after every break.
constexpr int RowBreakCount = 3;

} // namespace

std::vector<size_t> SectionMembers(const TDeclTree& tree, size_t node, int section) {
    std::vector<size_t> sections = tree.Children(node);
    if (section < 0 || static_cast<size_t>(section) >= sections.size()) return {};
    return tree.Children(sections[static_cast<size_t>(section)]);
}

TClassMembers CollectClassMembers(const TDeclTree& tree, size_t node) {
    TClassMembers members;
    for (int section = 0; section < 2; ++section) {
        for (size_t member : SectionMembers(tree, node, section)) {
            std::string context = NodeContext(tree, member);
            if (delphitext::Contains(context, "_Property"))
                members.Properties.push_back(std::move(context));
            else if (delphitext::Contains(context, "_Method"))
                members.Methods.push_back(std::move(context));
            else if (delphitext::Contains(context, "_Event"))
                members.Events.push_back(std::move(context));
        }
    }
    return members;
}

void TDelphiTopicGenerator::MakeListTopics() {
    struct TList {
        const std::vector<std::string>* Members;
        const char* Heading;
        const char* Suffix;
        const char* Keyword;
    };
    for (size_t node : ClassNodes()) {
        TClassMembers members = CollectClassMembers(FTree, node);
        const std::string& context = FContexts.Of(node);
        // "TFoo_" for TFoo_Component: the keyword keeps the underscore.
        std::string prefix(delphitext::Through(NodeContext(FTree, node), '_'));
        const TList lists[] = {
            {&members.Properties, "Properties", "_Properties", " properties"},
            {&members.Events, "Events", "_Events", " events"},
            {&members.Methods, "Methods", "_Methods", " methods"},
        };
        for (const TList& list : lists) {
            if (list.Members->empty()) continue;
            NewTopicInBoth();
            AddText(FMain, std::string(list.Heading) + "\r", FStyles.Section);
            TTopicItem& topic = FMain.CurrentTopic();
            topic.SetContext(context + list.Suffix);
            topic.Title = NodeKey(FTree, node);
            topic.NonScroll = false;
            topic.Keywords = QuotedCommaText({prefix + list.Keyword});
            topic.Macros.clear();
        }
    }
}

void TDelphiTopicGenerator::AddListEntry(const std::string& listContext, std::string_view name,
                                         const std::string& target, int& counter) {
    int32_t list = FMain.FindTopic(listContext);
    // The list exists whenever its class has such a member; without it the
    // entry would land in the member's own topic.
    if (list < 0) return;
    GotoTopicInBoth(list);
    FMain.SetCaretPos(FMain.TextLen());
    AddText(FMain, name, FStyles.Plain);
    MakeJump(FMain, jkJumpHotspot, target);
    if (counter == RowBreakCount) {
        AddText(FMain, "\r", FStyles.Plain);
        counter = 0;
    } else {
        AddText(FMain, "   ", FStyles.Plain);
    }
    ++counter;
}

} // namespace taldrin
