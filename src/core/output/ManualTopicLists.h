#pragma once
// The topic choice of the manual dialog (TfrmGenManuals): all topics on the
// left, sorted, and the chosen ones on the right in manual order. The dialog
// shows these two lists and forwards its four buttons here.
#include <string>
#include <vector>

namespace taldrin {

inline constexpr const char* NoManualFileMessage = "You must enter a valid RTF filename";

class TManualTopicLists {
  public:
    struct TItem {
        std::string Text;
        bool Selected = false;
    };

    // "All Topics": sorted, letter case ignored; several may be selected.
    std::vector<TItem> SrcList;
    // "Topics ": the manual's topics in order; several may be selected.
    std::vector<TItem> DstList;

    // Empties the left list and fills it with `contexts` (sorted); the
    // right list stays as it was.
    void FillSource(const std::vector<std::string>& contexts);

    // "&Add >": the selected left items, visited from the last to the first,
    // go to the end of the right list (so several arrive in reverse order);
    // then the left item at the first selected index (0 when none was
    // selected, the last when past the end) is selected.
    void IncludeBtnClick();
    // "<&Remove": the same from the right list to the left one, where each
    // item goes to its sorted place.
    void ExcludeBtnClick();
    // "Add All" and "Remove All": every item, top to bottom.
    void IncAllBtnClick();
    void ExAllBtnClick();

    bool IncludeEnabled() const { return !SrcList.empty(); } // "&Add >", "Add All"
    bool ExcludeEnabled() const { return !DstList.empty(); } // "<&Remove", "Remove All"

    // The chosen contexts in manual order.
    std::vector<std::string> Chosen() const;

  private:
    static void InsertSorted(std::vector<TItem>& list, std::string text);
};

} // namespace taldrin
