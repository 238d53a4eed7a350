#pragma once
// Search > Find (Ctrl+F) and Search > Replace (Ctrl+R): find a string in the
// codes of the current topic or of all topics, select it in the active
// editor, and make it a hotspot or replace it after confirmation.
//
// The dialogs belong to the application; they edit the plain options below,
// which keep their contents between uses.
#include <cstdint>
#include <string>
#include <string_view>

namespace taldrin {

class TEditor;
class THelpEditor;
class TStaticEditor;

// What the find dialog (TfrmFind) holds.
struct TFindOptions {
    std::string SearchText; // "&Search For: "
    bool MakeJump = false;  // "&If Found": "&Make jump" rather than "&Select"
    bool AllTopics = false; // "&Find In": "&All topics" rather than "Current topic"
};

// What the replace dialog (TfrmReplace) holds.
struct TReplaceOptions {
    std::string SearchText;  // "Search For: "
    std::string ReplaceWith; // "Replace with"
    bool AllTopics = false;  // "All topics" rather than "Current topic"
};

class IFindDialogs {
  public:
    virtual ~IFindDialogs() = default;
    // Shows the dialog on `options`; false when it was cancelled.
    virtual bool ExecuteFind(TFindOptions& options) = 0;
    virtual bool ExecuteReplace(TReplaceOptions& options) = 0;
};

// The first occurrence of `s` in the editor's codes at or after the caret
// (a plain, case-sensitive byte comparison, whatever the fonts and
// hotspots); -1 when there is none or `s` is empty.
int32_t FindText(const TEditor& editor, std::string_view s);

// Replaces the selected elements by the codes of `s`: the replaced elements
// go to the clipboard, and the inserted ones are selected.
void ReplaceSelection(THelpEditor& editor, std::string_view s);

class TFindReplace {
  public:
    TFindReplace(THelpEditor& mainEditor, TStaticEditor& nonScrollEditor);

    // The contents of the two dialogs between uses.
    TFindOptions FindOptions;
    TReplaceOptions ReplaceOptions;

    // Find1Click and Replace1Click: the dialog, then the search in the
    // active editor (the one that last had the focus).
    void Find1Click(THelpEditor& active, IFindDialogs& dialogs);
    void Replace1Click(THelpEditor& active, IFindDialogs& dialogs);

    // The searches with what the dialogs hold. Messages and the
    // confirmation go through the main editor's user dialogs; a Replace
    // without them does nothing, as nothing could be confirmed.
    void Find(THelpEditor& active, const TFindOptions& options);
    void Replace(THelpEditor& active, const TReplaceOptions& options);

    static std::string NotFoundMessage(std::string_view s);
    static constexpr const char* ConfirmText = "Replace string";
    static constexpr const char* ConfirmCaption = "Confirm";

  private:
    // Both editors show topic `index`, as their NextTopic does.
    void ShowInBoth(int32_t index);
    void NextTopicInBoth();
    void ReportNotFound(std::string_view s);

    THelpEditor& FMain;
    TStaticEditor& FNonScroll;
};

} // namespace taldrin
