#pragma once
// THeaderImport: the C/C++ header import as a plain model that the dialog
// (TfrmImportCpp) drives. The defines found go to the source list; the
// author moves the wanted ones to the destination list, and OK makes a topic
// of each of those: the define name becomes the context string, the value
// the context number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/HeaderImportReader.h"

namespace taldrin {

class THelpEditor;

// One of the dialog's two report lists: rows "Context" / "Map number", and
// which rows are selected.
class TDefineList {
  public:
    struct TItem {
        TDefineRow Row; // Row.Context is the caption, edited in place by the author
        bool Selected = false;
    };

    explicit TDefineList(bool multiSelect) : FMultiSelect(multiSelect) {}

    int Count() const { return static_cast<int>(Items.size()); }
    bool MultiSelect() const { return FMultiSelect; }
    // Selects or deselects a row; in a single-selection list selecting a row
    // deselects the others. An index outside the list does nothing.
    void SetSelected(int index, bool selected);
    void ClearSelection();
    void Append(TDefineRow row) { Items.push_back({std::move(row), false}); }
    void Clear() { Items.clear(); }

    std::vector<TItem> Items;

  private:
    bool FMultiSelect;
};

class THeaderImport {
  public:
    // "C,C++ Defines": the defines found and not chosen; several rows may be selected.
    TDefineList SrcListView{true};
    // "Create Help Topics for": the chosen defines; one row at a time.
    TDefineList DstListView{false};
    // "Do not import existing context names"
    bool CheckBox1 = false;
    // "Set topic title to default as Context name"
    bool CheckBox2 = false;

    // The arrow buttons ">" ">>" "<" "<<"; "<" and "<<" start disabled.
    bool IncludeBtnEnabled = true;
    bool IncAllBtnEnabled = true;
    bool ExcludeBtnEnabled = false;
    bool ExAllBtnEnabled = false;
    // The list that last got the input focus (null before any).
    const TDefineList* FocusedList = nullptr;

    // Empties both lists, reads the header's defines into the source list and
    // sets the buttons. Raises EReadError naming the file when it cannot be read.
    void LoadDefines(const std::string& fileName);
    // The same from the header's text.
    void LoadDefinesFromText(std::string_view text);

    // The index of the first selected row, or -1.
    int GetFirstSelection(const TDefineList& list) const;
    // Moves the selected rows of `list` to the end of `other`, walking from
    // the last row to the first: they arrive in reverse order.
    void MoveSelected(TDefineList& list, TDefineList& other);
    // Focuses `list` and selects row `index`, clamped to the rows there are
    // (nothing when the list is empty); then SetButtons.
    void SetItem(TDefineList& list, int index);
    // ">" and ">>" while the source list has rows, "<" and "<<" while the
    // destination list has rows.
    void SetButtons();

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();

    // Creates a topic for every destination row in order (see
    // HeaderImportTopics.cpp). A map number that is not an integer raises
    // EConvertError; the topics made before it stay.
    void OKBtnClick(THelpEditor& editor);

  private:
    void MoveAll(TDefineList& list, TDefineList& other);
    void CreateDefineTopic(THelpEditor& editor, const TDefineRow& row, int32_t contextNumber);
};

} // namespace taldrin
