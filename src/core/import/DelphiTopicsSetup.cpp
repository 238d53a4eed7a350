// SetupTopic and the creation pass: one topic for every node of the tree.
#include "editor/HelpEditor.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"

namespace taldrin {

namespace {

// R of a member keyword: the key after its first blank, at most this long.
constexpr size_t MaxMemberKeyword = 200;

bool IsSectionNode(std::string_view text) {
    return text == "Public" || text == "Publish";
}

} // namespace

std::vector<std::string> SetupTopicKeywords(std::string_view context, std::string_view unitName) {
    using namespace delphitext;
    std::string key = Replace(context, '_', ' ');
    std::vector<std::string> items{key};
    if (Contains(key, " Property") || Contains(key, " Event") || Contains(key, " Method")) {
        // "TFoo Caption Property" adds "Caption Property" and "Caption".
        std::string_view rest = After(key, ' ', MaxMemberKeyword);
        items.emplace_back(rest);
        items.emplace_back(FirstWord(rest));
    }
    // The unit name ends with its blank: "Buttons " + " unit " + "TFooStyle".
    if (Contains(key, " Type"))
        items.push_back(std::string(unitName) + " unit " + std::string(FirstWord(key)));
    return items;
}

std::string QuotedCommaText(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ',';
        text += '"';
        for (char c : item) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

void TDelphiTopicGenerator::SetupTopic(size_t node) {
    // Title and keywords read the node's own context, whatever characters it
    // holds; only the context itself must suit the help compiler.
    std::string context = NodeContext(FTree, node);
    TTopicItem& topic = FMain.CurrentTopic();
    topic.SetContext(FContexts.Of(node));
    topic.Title = context;
    topic.NonScroll = true;
    topic.Macros.clear();
    topic.Keywords = QuotedCommaText(SetupTopicKeywords(context, FUnitName));
}

void TDelphiTopicGenerator::MakeTopics() {
    for (size_t node = 0; node < FTree.Count(); ++node) {
        SetupTopic(node);
        // A section owns no topic: the next node is set up on the same one.
        if (IsSectionNode(FTree.Text(node))) continue;
        if (node + 1 < FTree.Count()) NewTopicInBoth();
    }
}

} // namespace taldrin
