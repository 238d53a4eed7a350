/*
 * Moves context strings between a sorted source list and an ordered destination list for the
 * manual dialog. Items carry a selection flag. The button handlers move the selected items or all
 * of them, and the left list stays sorted, ignoring letter case, after every move.
 */
#include "output/ManualTopicLists.h"

#include "util/Convert.h"
#include <algorithm>
#include <cctype>

namespace taldrin {

namespace {
// Returns -1 when nothing is selected.
int FirstSelected(const std::vector<TManualTopicLists::TItem>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Selected) return static_cast<int>(i);
    return -1;
}

// Selects only the item at `index`, clamped to the list.
void SelectClamped(std::vector<TManualTopicLists::TItem>& list, int index) {
    for (auto& item : list)
        item.Selected = false;
    if (list.empty()) return;
    // -1 (no selection) becomes 0, and an index past the shrunken end becomes the last item.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list[static_cast<size_t>(index)].Selected = true;
}
} // namespace

void TManualTopicLists::InsertSorted(std::vector<TItem>& list, std::string text) {
    // upper_bound puts a new text after any items that compare equal ignoring case, so such
    // duplicates keep their arrival order.
    auto at = std::upper_bound(
        list.begin(), list.end(), text,
        [](const std::string& t, const TItem& item) { return LessNoCase(t, item.Text); });
    list.insert(at, TItem{std::move(text), false});
}

void TManualTopicLists::FillSource(const std::vector<std::string>& contexts) {
    SrcList.clear();
    for (const std::string& context : contexts)
        InsertSorted(SrcList, context);
}

void TManualTopicLists::IncludeBtnClick() {
    int first = FirstSelected(SrcList);
    // Walking from the end means each erase shifts only items already visited; with items 1 and 3
    // selected, the right list receives item 3 and then item 1.
    for (size_t i = SrcList.size(); i-- > 0;) {
        if (!SrcList[i].Selected) continue;
        DstList.push_back({std::move(SrcList[i].Text), false});
        SrcList.erase(SrcList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // E.g. five items with 1 and 3 selected leave three, and index 1 is selected again.
    SelectClamped(SrcList, first);
}

void TManualTopicLists::ExcludeBtnClick() {
    int first = FirstSelected(DstList);
    for (size_t i = DstList.size(); i-- > 0;) {
        if (!DstList[i].Selected) continue;
        // Each item is re-sorted into the left list rather than appended.
        InsertSorted(SrcList, std::move(DstList[i].Text));
        DstList.erase(DstList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    SelectClamped(DstList, first);
}

void TManualTopicLists::IncAllBtnClick() {
    for (TItem& item : SrcList)
        DstList.push_back({std::move(item.Text), false});
    SrcList.clear();
}

void TManualTopicLists::ExAllBtnClick() {
    for (TItem& item : DstList)
        InsertSorted(SrcList, std::move(item.Text));
    DstList.clear();
}

std::vector<std::string> TManualTopicLists::Chosen() const {
    std::vector<std::string> chosen;
    for (const TItem& item : DstList)
        chosen.push_back(item.Text);
    return chosen;
}

} // namespace taldrin
