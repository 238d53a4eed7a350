#pragma once
// The contents tree: the model behind the contents editor window and the
// .CNT file. One title node at the top, which carries no entry; every entry
// below it is a header (a book), a topic entry (a page that jumps to a
// topic) or a macro entry (a page that runs a help macro). An entry's level
// is its depth below the title node, children of the title node being
// level 1.
//
// The window only maps keys and widgets onto this model: the editing rules
// of the keys, dropping, the field edits and what the page control shows
// all live here. Nodes are owned by their parent; a node pointer stays valid
// until that node is deleted or the tree is reset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace taldrin {

enum class TEntryKind : uint8_t { ekHeader = 0, ekTopic = 1, ekMacro = 2 };
using enum TEntryKind;

struct TContentsItem {
    std::string Context;  // topic entry: context string of the target topic
    std::string HelpFile; // topic entry: another help file; empty for this project's
    std::string Window;   // topic entry: the window to open the topic in
    std::string Macro;    // macro entry: the help macro
    TEntryKind EntryKind = ekTopic;

    bool operator==(const TContentsItem&) const = default;
};

// Node images.
constexpr int imgClosedBook = 0;
constexpr int imgOpenBook = 1;
constexpr int imgPage = 2;

class TContentsNode {
  public:
    std::string Text;
    int ImageIndex = imgPage;
    bool Expanded = false;

    TContentsNode() = default;
    TContentsNode(const TContentsNode&) = delete;
    TContentsNode& operator=(const TContentsNode&) = delete;
    // Frees the subtree without recursion, however deep it is.
    ~TContentsNode();

    bool IsTitle() const { return FParent == nullptr; }
    // The entry; null for the title node.
    TContentsItem* Item() { return FItem ? &*FItem : nullptr; }
    const TContentsItem* Item() const { return FItem ? &*FItem : nullptr; }

    TContentsNode* Parent() const { return FParent; }
    size_t ChildCount() const { return FChildren.size(); }
    bool HasChildren() const { return !FChildren.empty(); }
    TContentsNode* Child(size_t i) const { return FChildren.at(i).get(); }
    TContentsNode* LastChild() const {
        return FChildren.empty() ? nullptr : FChildren.back().get();
    }
    // Position among the parent's children (0 for the title node).
    size_t IndexInParent() const;
    TContentsNode* NextSibling() const;
    TContentsNode* PreviousSibling() const;
    // Depth below the title node (0 for the title node).
    int Level() const;
    // Whether `node` is this node or lies in its subtree.
    bool Contains(const TContentsNode* node) const;

  private:
    friend class TContentsTree;
    std::optional<TContentsItem> FItem;
    TContentsNode* FParent = nullptr;
    std::vector<std::unique_ptr<TContentsNode>> FChildren;
};

// One entry of the tree in tree order, with its level.
struct TContentsEntry {
    const TContentsNode* Node;
    int Level;
};

// What an editing rule did: nothing, a change, or a refusal the window
// answers with a beep.
enum class TTreeEdit { teNone, teChanged, teBeep };
using enum TTreeEdit;

// The keys with editing rules; any other key has none.
enum class TTreeKey { tkInsert, tkDelete, tkLeft, tkRight, tkOther };
using enum TTreeKey;

// What the window shows for the selected node.
struct TEntryDisplay {
    bool TitlePanel = false;    // the title node: the title panel is in front
    std::string ContentsTitle;  // title panel: the contents title box
    std::string BaseWindow;     // title panel: the window-type box
    TEntryKind Tab = ekHeader;  // an entry: the tab of the page control
    std::string Text;           // an entry: the node text, for the three title boxes
    TContentsItem Item;         // an entry: its fields
    bool WindowEnabled = false; // the window box and its label: a help file is given
};

class TContentsTree {
  public:
    static constexpr const char* NewEntryText = "Header (Change it !!)";

    std::string ContentsTitle; // the :Title of the contents file
    std::string BaseWindow;    // the window of the :Base line
    // Further command lines of the file (":Index", ":Link", ":Include" and any
    // other line that starts with ":"), kept as they stood and written back
    // after the :Title line, so that nothing another tool wrote is lost.
    std::vector<std::string> CommandLines;

    // A tree with the title node "Taldrin Contents" only.
    TContentsTree();

    TContentsNode& Title() { return *FTitle; }
    const TContentsNode& Title() const { return *FTitle; }

    TContentsNode* Selected() const { return FSelected; }
    void Select(TContentsNode* node) { FSelected = node; }
    // The entry of the selected node (CurrentEntry); null for the title node or none.
    TContentsItem* CurrentEntry() { return FSelected ? FSelected->Item() : nullptr; }

    // Replaces the tree by a title node "Contents Title: " with nothing under
    // it, clears ContentsTitle and CommandLines and selects nothing.
    void Reset();
    // Appends an entry as the last child of `parent`.
    TContentsNode& AddEntry(TContentsNode& parent, std::string text, TContentsItem item,
                            int image = imgPage);
    void SetTitleText(const std::string& contentsTitle);
    void FullExpand();

    // Every entry after the title node in tree order (a node before its
    // children, children in order).
    std::vector<TContentsEntry> Entries() const;

    // The editing rules. Each acts on the selected node; new entries become
    // selected. `ctrlOnly` is true when exactly the Ctrl key is held.
    TTreeEdit KeyUp(TTreeKey key, bool ctrlOnly);
    TTreeEdit Insert();      // Insert
    TTreeEdit Delete();      // Delete
    TTreeEdit InsertChild(); // Ctrl+Insert
    TTreeEdit Indent();      // Ctrl+Right
    TTreeEdit Outdent();     // Ctrl+Left
    // Moves the selected entry to just after `target`, at its level. Nothing
    // when `target` is null, the title node, or inside the moved entry.
    TTreeEdit Drop(TContentsNode* target);

    // The field edits; the entry ones act on the selected entry.
    void SetContentsTitle(const std::string& text);
    void SetEntryText(const std::string& text);
    void SetEntryKind(TEntryKind kind); // changing the tab
    void SetContext(const std::string& context);
    // Returns whether the window box is enabled (a help file is given).
    bool SetHelpFile(const std::string& helpFile);
    void SetWindow(const std::string& window);
    void SetMacro(const std::string& macro);

    // What the window shows for `node`.
    TEntryDisplay Display(const TContentsNode& node) const;
    // The context of this project's topic that the editors show when the
    // entry is chosen and "On Contents change Display topic" is set.
    static std::optional<std::string> TopicToDisplay(const TContentsNode& node);
    // The image shown while the node is selected: 2 for an entry that is not
    // a header, 1 for an expanded header, 0 for a collapsed one.
    static int SelectedImage(const TContentsNode& node);

  private:
    TContentsNode& NewEntry(TContentsNode& parent, size_t index);
    std::unique_ptr<TContentsNode> Detach(TContentsNode& node);
    TContentsNode& InsertAt(TContentsNode& parent, size_t index,
                            std::unique_ptr<TContentsNode> node);
    static void MakeHeader(TContentsNode& node, int image);
    static void MakePage(TContentsNode& node);

    std::unique_ptr<TContentsNode> FTitle;
    TContentsNode* FSelected = nullptr;
};

} // namespace taldrin
