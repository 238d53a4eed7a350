#pragma once
// THelpEditor: the scrolling-region editor. It owns a topic list and shows
// its current topic, knows the project and its windows, and formats content
// from the text-attribute bar.
//
// The non-scrolling-region editor (TStaticEditor) derives from it and keeps
// its own list in step: every topic operation of the scrolling-region editor
// is followed by the same operation on the non-scrolling one.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/Editor.h"
#include "platform/Canvas.h" // TFontSpec: the font ApplyFont takes
#include "project/Topics.h"

namespace taldrin {

class TStaticEditor;
class ITextAttributeBar;

class THelpEditor : public TEditor {
  public:
    // Starts with one topic: "Topic1", ContextNumber 1, window "main".
    explicit THelpEditor(TSession& session, TEditorServices services = {});
    ~THelpEditor() override;

    TTopics Topics;
    int32_t TopicIndex() const { return FTopicIndex; }
    TTopicItem& CurrentTopic() { return Topics.Items(FTopicIndex); }
    const TTopicItem& CurrentTopic() const { return Topics.Items(FTopicIndex); }
    // The non-scrolling-region editor that follows this one (null for that
    // editor itself, and before it is created).
    TStaticEditor* NonScrollEditor() const { return FNonScroll; }
    // Set while a project is read: no repaint, status text or topic box.
    bool Loading = false;

    // --- Clipboard: the private element format, or text ------------------
    // The selected elements as element records (nothing without a selection).
    void CopyToClipboard() override;
    // Copy, then the selection is deleted and the caret stands where it
    // began. The caller repaints.
    void CutToClipboard() override;
    // Text when the clipboard holds text, else the private elements, at the
    // caret; the caret moves behind them.
    void PasteFromClipboard() override;
    // Inserts an RTF document at the caret with its formatting (fonts not
    // installed become the default font); the caret moves behind it.
    void PasteRtf(const std::string& rtf);

    // --- Hotspots, bitmaps and buttons ------------------------------------
    // Inserts a bitmap element for the file at the caret, which stays in
    // front of it. A file that cannot be loaded is reported; the element
    // stays and shows MissingBitmap.
    void InsertBitmap(const std::string& fileName);
    // Inserts a button with `caption` (one blank when empty) and `macros`
    // at the caret, which stays in front of it.
    void InsertButton(const std::string& caption, const std::string& macros);
    // Gives the button at the caret a new caption and macros.
    void UpdateButton(const std::string& caption, const std::string& macros);
    // The selected elements become plain black regular text without
    // hotspots; bitmaps and buttons only lose their hotspot.
    void ClearFormatting();
    // A right-button release over the hotspot at FHoverPos: follows a topic
    // jump, or with exactly Ctrl opens its properties.
    void FollowHotspot(TShiftState shift);

    // --- Editing and formatting -------------------------------------------
    // UpdateToolbar.
    void CaretMoved() override;
    // The topic's LeftIdent + 120, and its TabStops (0 when empty or not a number).
    int32_t LeftIndent() const override;
    int32_t TabStopWidth() const override;
    // Applies a font to the selection; an unknown font name is reported
    // ("An error occured while trying to much the Font Named ...") and
    // changes nothing.
    void ApplyFont(const TFontSpec& font);
    // ApplyFont with the font the text-attribute bar shows.
    void ApplyToolbarFormat();
    // Keeps the text-attribute bar in step with the look typing takes at the
    // caret, and the Jump menu and status panel 2 with the element at it.
    void UpdateToolbar();

    // --- Undo: each topic keeps its own history (EditorUndo.cpp) -----------
    TUndoHistory* UndoHistoryOf(bool create) override;
    void DropUndoHistory() override;
    // Over the topics of both editors.
    bool HistoriesAtSavePoint() override;
    void MarkHistoriesSaved() override;

    // --- Topic operations, in slot order ----------------------------------
    // Shows the current topic: caret 0, its buffers, repaint and lay out.
    virtual void SetHelpLines();
    // Deletes the current topic (the only topic is emptied instead).
    virtual void DeleteTopic(bool refresh);
    // Appends a topic and makes it current.
    virtual void NewTopic();
    virtual void PreviousTopic();
    virtual void NextTopic();
    // Makes `index` current; an index outside the list does nothing.
    virtual void GotoTopic(int32_t index);
    // First position whose context equals `context` exactly; -1 when none.
    virtual int32_t FindTopic(std::string_view context) const;

    // Back to one empty topic "Topic1" (new project).
    void ResetTopics();
    // Rebuilds the topic box and the status text (skipped while loading).
    void RefreshTopicBox();
    // Status panel 1: "#%d %s" with the 1-based position and the context.
    void ShowTopicStatus();
    // Background from the window definition named by the current topic.
    void ApplyWindowColor();
    // Makes `topic` current and attaches its buffers, without repainting.
    void SetTopicIndex(int32_t topic);
    // Shows topic `index` as Next and Previous do (window colour, content,
    // status and topic box); an index outside the list does nothing.
    void ShowTopicAt(int32_t index);

    // --- Both editors and the back-to-topic history -------------------------
    // The scrolling-region editor: this one, or the one a non-scrolling
    // editor follows.
    virtual THelpEditor& ScrollingEditor() { return *this; }
    // GotoTopic on the scrolling-region editor, then on the non-scrolling one.
    void GotoTopicInBoth(int32_t index);
    // Goes to `target` in both editors, pushing the current position on the
    // history and enabling the back button with the hint "Back to topic: "
    // + the current context. A target outside the list does nothing.
    void FollowJump(int32_t target);
    // Goes back to the last position of the history (nothing when empty).
    void GoBack();
    // The back button and menu item after the history changed otherwise:
    // disabled with "Back to topic" when empty, else the hint for the last entry.
    void ShowBackState();

    // --- Project file ---------------------------------------------------------
    // Writes the project - both topic lists, settings and windows - and
    // clears the modified flag. A failed write raises EInOutError.
    void SaveProject(const std::string& path);
    // Reads a project and shows its first topic in both editors. A failed
    // read raises EReadError and changes nothing: only a complete read
    // replaces the topic lists, the settings, the windows, the default font
    // and the topic counter; the back-to-topic history is emptied.
    void LoadProject(const std::string& path);

  protected:
    // Ctrl+B, I, U toggle the style buttons and format the selection;
    // without one they set the style of the characters typed next.
    bool StyleShortcut(uint16_t key) override;
    // The bar's font, size, colour and styles from the typing look.
    void ShowTypingLook(ITextAttributeBar& bar);
    // The hand cursor and the hint over a hotspot.
    void ShowHover() override;
    // Follows the hotspot under the mouse, or pops up the menu.
    void RightButtonUp(TShiftState shift, int x, int y) override;
    // Loads a bitmap element's picture from its BmpName; false when the
    // file cannot be loaded (the element then shows MissingBitmap).
    bool LoadElementPicture(TChar& element);
    void ReportMissingPicture(const std::string& fileName);
    // Makes element i a button: caption, macros and the height it is shown at.
    void SetButton(int32_t i, const std::string& caption, const std::string& macros);

    // After the current topic changed by Next, Previous or Goto: status text
    // and topic box here, visibility in the non-scrolling editor.
    virtual void TopicShown();
    // Whether SetHelpLines lays out (the non-scrolling editor: only while showing).
    virtual bool CanLayOut() const { return true; }
    // Makes `index` current, applies its window colour and shows it.
    void ShowTopic(int32_t index);
    // Frees the content of the current topic and removes it; the only topic
    // is emptied instead. Returns false in that case.
    bool RemoveCurrentTopic();
    // Forgets the buffers of the current topic before its list is replaced.
    void DetachTopic();
    // Text of a hotspot hint for status panel 2; empty for an
    // element that is not a hotspot.
    std::string HotspotHint(const TChar& element, bool hover) const;
    // The topic list whose contexts jumps name: the scrolling-region list.
    virtual const TTopics& JumpTopics() const { return Topics; }
    // The window whose colours the editor shows: the one named by the
    // current topic of the scrolling-region list, which is the topic's
    // window in the compiled help file for both regions.
    virtual const std::string& ShownWindowType() const { return CurrentTopic().WindowType; }

    int32_t FTopicIndex = 0;
    TStaticEditor* FNonScroll = nullptr;
    friend class TStaticEditor;
};

// "Topic%d" with a 1-based position.
std::string TopicContextName(int32_t position);

} // namespace taldrin
