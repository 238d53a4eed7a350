/*
 * Derives each node's key and context from its text and level: level 1 is read as a type, level 3
 * as a class member, and every other level keeps its text. NodeContext puts the class name, taken
 * from the grandparent's context, in front of a member's key. For each property, the event test
 * scans every level-1 node of the tree, so a property's key depends on the other nodes the tree
 * holds.
 */
#include "import/DeclTreeKeys.h"

#include "util/Convert.h"

namespace taldrin {

namespace {

constexpr size_t kMaxKeyPart = 100;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The text before the first `c`; empty when there is none.
std::string_view Before(std::string_view text, char c) {
    size_t at = text.find(c);
    return at == std::string_view::npos ? std::string_view() : text.substr(0, at);
}

// At most `count` characters after the first `c`; from the start when there is none.
std::string_view After(std::string_view text, char c, size_t count) {
    size_t at = text.find(c);
    size_t start = at == std::string_view::npos ? 0 : at + 1;
    return text.substr(start, count);
}

std::string BlanksToUnderscores(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

std::string TypeKey(std::string_view text) {
    if (Contains(text, "class")) {
        // A "class" line ending in ";" counts as a forward declaration. "TFoo = class;" gives
        // "TFoo Type", while "TFoo = class(TControl)" gives "TFoo Component".
        bool forward = !text.empty() && text.back() == ';';
        return Trim(Before(text, ' ')) + (forward ? " Type" : " Component");
    }
    if (Contains(text, "procedure") || Contains(text, "function"))
        return Trim(Before(text, ' ')) + " Type";
    return Trim(Before(text, '=')) + " Type";
}

std::string MemberKey(const TDeclTree& tree, std::string_view text) {
    if (Contains(text, "procedure") || Contains(text, "function")) {
        // The name is taken after the first blank, at most kMaxKeyPart characters, then cut at
        // "(". So "procedure Click(Sender: TObject);" gives "Click Method".
        std::string_view name = After(text, ' ', kMaxKeyPart);
        size_t paren = name.find('(');
        if (paren != std::string_view::npos) name = name.substr(0, paren);
        return Trim(name) + " Method";
    }
    std::string name = Trim(Before(text, ':'));
    // Example: "Caption: string" has the type text "string". No event type matches it, so the key
    // is "Caption Property".
    return name + (IsEventType(tree, PropertyTypeText(text)) ? " Event" : " Property");
}

} // namespace

std::string PropertyTypeText(std::string_view memberText) {
    std::string_view type = After(memberText, ':', kMaxKeyPart);
    size_t start = 0;
    // Only leading bytes at or below the blank are removed; the rest of the type text is kept as
    // it stands.
    while (start < type.size() && static_cast<unsigned char>(type[start]) <= ' ')
        ++start;
    return std::string(type.substr(start));
}

bool IsEventType(const TDeclTree& tree, std::string_view typeText) {
    if (typeText == "TNotifyEvent") return true;
    if (typeText.empty()) return false;
    for (size_t i = 0; i < tree.Count(); ++i) {
        if (tree.Level(i) != 1) continue;
        std::string text = Trim(tree.Text(i));
        // A node matches when its trimmed text begins with the type text and contains "procedure".
        // For example, "TMyEvent = procedure(Sender: TObject) of object" matches the type text
        // "TMyEvent".
        if (text.compare(0, typeText.size(), typeText) == 0 && Contains(text, "procedure"))
            return true;
    }
    return false;
}

std::string NodeKey(const TDeclTree& tree, size_t node) {
    const std::string& text = tree.Text(node);
    switch (tree.Level(node)) {
    case 1:
        return TypeKey(text);
    case 3:
        return MemberKey(tree, text);
    default:
        return text;
    }
}

std::string NodeContext(const TDeclTree& tree, size_t node) {
    std::string own = BlanksToUnderscores(NodeKey(tree, node));
    // Only level-3 members get a class prefix. Their grandparent is the level-1 type, with the
    // section node between the two.
    if (tree.Level(node) != 3) return own;
    size_t grandparent = tree.Parent(tree.Parent(node));
    std::string classContext = BlanksToUnderscores(NodeKey(tree, grandparent));
    // The prefix is the class context up to and including its first "_". "TFoo_Component" gives
    // "TFoo_", so "Caption Property" becomes "TFoo_Caption_Property". A class key without "_"
    // gives no prefix.
    size_t underscore = classContext.find('_');
    std::string prefix =
        underscore == std::string::npos ? std::string() : classContext.substr(0, underscore + 1);
    return prefix + own;
}

} // namespace taldrin
