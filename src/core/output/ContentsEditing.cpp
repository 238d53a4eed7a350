// The editing rules of the contents tree: the keys, dropping and the field
// edits of the contents editor window.
#include "output/ContentsTree.h"

namespace taldrin {

// Inserts a fresh entry with the default text, an empty item and the page image at `index` in
// `parent`, then selects it so that later field edits apply to it.
TContentsNode& TContentsTree::NewEntry(TContentsNode& parent, size_t index) {
    auto node = std::make_unique<TContentsNode>();
    node->Text = NewEntryText;
    node->FItem = TContentsItem{};
    node->ImageIndex = imgPage;
    TContentsNode& entry = InsertAt(parent, index, std::move(node));
    FSelected = &entry;
    return entry;
}

// Sets the given image and, when the node has an item, makes it a header; the title node only gets
// the image.
void TContentsTree::MakeHeader(TContentsNode& node, int image) {
    if (TContentsItem* item = node.Item()) item->EntryKind = ekHeader;
    node.ImageIndex = image;
}

// An entry left without children shows as a page again. Only a header turns
// into a topic entry: a macro or topic entry keeps its kind and its target.
void TContentsTree::MakePage(TContentsNode& node) {
    if (TContentsItem* item = node.Item(); item && item->EntryKind == ekHeader)
        item->EntryKind = ekTopic;
    node.ImageIndex = imgPage;
}

// Maps a released key to an edit: Insert adds a sibling and Ctrl+Insert a child, Delete removes
// the entry, Ctrl+Right indents and Ctrl+Left outdents; every other combination does nothing.
TTreeEdit TContentsTree::KeyUp(TTreeKey key, bool ctrlOnly) {
    switch (key) {
    case tkInsert:
        return ctrlOnly ? InsertChild() : Insert();
    case tkDelete:
        return ctrlOnly ? teNone : Delete();
    case tkRight:
        return ctrlOnly ? Indent() : teNone;
    case tkLeft:
        return ctrlOnly ? Outdent() : teNone;
    case tkOther:
        break;
    }
    return teNone;
}

TTreeEdit TContentsTree::Insert() {
    if (!FSelected) return teNone;
    // On the title, the new entry goes after its last child; elsewhere it takes the selected
    // entry's index, so a selection at index 2 moves to 3.
    if (FSelected->IsTitle())
        NewEntry(*FSelected, FSelected->ChildCount());
    else
        NewEntry(*FSelected->Parent(), FSelected->IndexInParent());
    FullExpand();
    return teChanged;
}

TTreeEdit TContentsTree::Delete() {
    // The title node can never be deleted.
    if (!FSelected || FSelected->IsTitle()) return teNone;
    // The tree selects the next sibling, or else the parent.
    TContentsNode* next = FSelected->NextSibling();
    if (!next) next = FSelected->Parent();
    // The returned owner is dropped, so the detached entry and its whole subtree are freed here.
    Detach(*FSelected);
    FSelected = next;
    // The new selection's image is refreshed: a parent that has lost its last child becomes a page
    // again, and a header among those also turns into a topic entry.
    if (!next->IsTitle()) {
        if (next->HasChildren())
            next->ImageIndex = imgClosedBook;
        else
            MakePage(*next);
    }
    return teChanged;
}

TTreeEdit TContentsTree::InsertChild() {
    if (!FSelected) return teNone;
    // The title has no item to turn into a header, so the key beeps.
    if (FSelected->IsTitle()) return teBeep;
    TContentsNode& parent = *FSelected;
    // The selected entry gets a child, so it becomes a header with an open book, and the new child
    // goes after its last child.
    MakeHeader(parent, imgOpenBook);
    NewEntry(parent, parent.ChildCount());
    FullExpand();
    return teChanged;
}

TTreeEdit TContentsTree::Indent() {
    if (!FSelected) return teNone;
    if (FSelected->IsTitle()) return teBeep;
    // Indenting moves the entry to the end of its previous sibling's children; a first child has
    // no such sibling, so nothing happens.
    TContentsNode* sibling = FSelected->PreviousSibling();
    if (!sibling) return teNone;
    std::unique_ptr<TContentsNode> moved = Detach(*FSelected);
    MakeHeader(*sibling, imgOpenBook);
    InsertAt(*sibling, sibling->ChildCount(), std::move(moved));
    FullExpand();
    return teChanged;
}

TTreeEdit TContentsTree::Outdent() {
    if (!FSelected) return teNone;
    if (FSelected->IsTitle()) return teBeep;
    TContentsNode* parent = FSelected->Parent();
    // An entry directly under the title cannot go further out, so nothing happens.
    if (parent->IsTitle()) return teNone;
    TContentsNode* grandparent = parent->Parent();
    std::unique_ptr<TContentsNode> moved = Detach(*FSelected);
    // The entry lands right after its former parent: a child of A, with A at index 4, moves to
    // index 5 in A's parent.
    TContentsNode& entry = InsertAt(*grandparent, parent->IndexInParent() + 1, std::move(moved));
    // A parent left without children becomes a page. An entry that moves with its children becomes
    // a header again while keeping its current image.
    if (!parent->HasChildren()) MakePage(*parent);
    if (entry.HasChildren()) MakeHeader(entry, entry.ImageIndex);
    return teChanged;
}

TTreeEdit TContentsTree::Drop(TContentsNode* target) {
    if (!FSelected || FSelected->IsTitle() || !target || target->IsTitle()) return teNone;
    // An entry cannot move into its own subtree.
    if (FSelected->Contains(target)) return teNone;
    std::unique_ptr<TContentsNode> moved = Detach(*FSelected);
    // The entry is placed right after the target, as the target's sibling.
    InsertAt(*target->Parent(), target->IndexInParent() + 1, std::move(moved));
    return teChanged;
}

void TContentsTree::SetContentsTitle(const std::string& text) {
    ContentsTitle = text;
    SetTitleText(text);
}

void TContentsTree::SetEntryText(const std::string& text) {
    if (FSelected && !FSelected->IsTitle()) FSelected->Text = text;
}

void TContentsTree::SetEntryKind(TEntryKind kind) {
    if (TContentsItem* item = CurrentEntry()) item->EntryKind = kind;
}

void TContentsTree::SetContext(const std::string& context) {
    if (TContentsItem* item = CurrentEntry()) item->Context = context;
}

// The result depends only on the text, even when no entry is current, and tells whether the window
// field applies (see WindowEnabled in Display).
bool TContentsTree::SetHelpFile(const std::string& helpFile) {
    if (TContentsItem* item = CurrentEntry()) item->HelpFile = helpFile;
    return !helpFile.empty();
}

void TContentsTree::SetWindow(const std::string& window) {
    if (TContentsItem* item = CurrentEntry()) item->Window = window;
}

void TContentsTree::SetMacro(const std::string& macro) {
    if (TContentsItem* item = CurrentEntry()) item->Macro = macro;
}

TEntryDisplay TContentsTree::Display(const TContentsNode& node) const {
    TEntryDisplay display;
    const TContentsItem* item = node.Item();
    // A node without an item is the title node, so the panel shows the contents title and base
    // window instead of the entry fields.
    if (!item) {
        display.TitlePanel = true;
        display.ContentsTitle = ContentsTitle;
        display.BaseWindow = BaseWindow;
        return display;
    }
    display.Tab = item->EntryKind;
    display.Text = node.Text;
    display.Item = *item;
    display.WindowEnabled = !item->HelpFile.empty();
    return display;
}

std::optional<std::string> TContentsTree::TopicToDisplay(const TContentsNode& node) {
    const TContentsItem* item = node.Item();
    // Only a topic entry with a context and no other help file has a topic of this help to show;
    // every other case gives nothing.
    if (!item || item->EntryKind != ekTopic || item->Context.empty() || !item->HelpFile.empty())
        return std::nullopt;
    return item->Context;
}

} // namespace taldrin
