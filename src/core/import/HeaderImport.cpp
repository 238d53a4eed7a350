/*
 * Loads the #define rows parsed from a header into a multi-select source list, moves chosen rows
 * between it and a single-select destination list, and keeps the four arrow-button flags in step
 * with which list has rows. Each single-move click reads the first selected index before moving,
 * because MoveSelected erases the selected rows. SetItem then clamps that index into the shorter
 * list, reselects a row there and calls SetButtons.
 */
#include "import/HeaderImport.h"

#include <algorithm>

#include "project/ProjectFileStorage.h"

namespace taldrin {

void TDefineList::SetSelected(int index, bool selected) {
    if (index < 0 || index >= Count()) return;
    // Only one row may be selected here, so the others are cleared before this one is set.
    // Deselecting never touches the other rows.
    if (selected && !FMultiSelect) ClearSelection();
    Items[static_cast<size_t>(index)].Selected = selected;
}

void TDefineList::ClearSelection() {
    for (TItem& item : Items)
        item.Selected = false;
}

void THeaderImport::LoadDefines(const std::string& fileName) {
    // Read first: a file that cannot be read leaves the lists as they were.
    std::string text = ReadWholeFile(fileName);
    LoadDefinesFromText(text);
}

void THeaderImport::LoadDefinesFromText(std::string_view text) {
    SrcListView.Clear();
    DstListView.Clear();
    for (TDefineRow& row : ReadDefines(text))
        SrcListView.Append(std::move(row));
    SetButtons();
}

int THeaderImport::GetFirstSelection(const TDefineList& list) const {
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items[static_cast<size_t>(i)].Selected) return i;
    return -1;
}

void THeaderImport::MoveSelected(TDefineList& list, TDefineList& other) {
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TDefineList::TItem& item = list.Items[static_cast<size_t>(i)];
        if (item.Selected) other.Append(item.Row);
    }
    // Removes every selected row in one pass, after all of them have been copied, so the indices
    // used in the loop above stay valid. The remaining rows keep their order.
    std::erase_if(list.Items, [](const TDefineList::TItem& item) { return item.Selected; });
}

void THeaderImport::SetItem(TDefineList& list, int index) {
    FocusedList = &list;
    // The upper bound stays at 0 or more, as std::clamp needs. For example, index 4 in a 3-row
    // list gives 2, and -1 (no selection) gives 0.
    index = std::clamp(index, 0, std::max(list.Count() - 1, 0));
    if (list.Count() > 0) list.SetSelected(index, true);
    SetButtons();
}

void THeaderImport::SetButtons() {
    const bool sourceHasRows = SrcListView.Count() > 0;
    const bool destinationHasRows = DstListView.Count() > 0;
    IncludeBtnEnabled = sourceHasRows;
    IncAllBtnEnabled = sourceHasRows;
    ExcludeBtnEnabled = destinationHasRows;
    ExAllBtnEnabled = destinationHasRows;
}

void THeaderImport::IncludeBtnClick() {
    // With source A, B, C and B selected, index is 1. After the move the list is A, C, and SetItem
    // selects C, the row that slid into B's place.
    int index = GetFirstSelection(SrcListView);
    MoveSelected(SrcListView, DstListView);
    SetItem(SrcListView, index);
}

void THeaderImport::ExcludeBtnClick() {
    int index = GetFirstSelection(DstListView);
    MoveSelected(DstListView, SrcListView);
    SetItem(DstListView, index);
}

void THeaderImport::MoveAll(TDefineList& list, TDefineList& other) {
    for (TDefineList::TItem& item : list.Items)
        other.Append(std::move(item.Row));
    list.Clear();
}

void THeaderImport::IncAllBtnClick() {
    MoveAll(SrcListView, DstListView);
    SetItem(SrcListView, 0);
}

void THeaderImport::ExcAllBtnClick() {
    MoveAll(DstListView, SrcListView);
    SetItem(DstListView, 0);
}

} // namespace taldrin
