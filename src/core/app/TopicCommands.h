#pragma once
// The main window's topic commands: each acts on both editors,
// the scrolling-region editor first. Questions and input boxes go through
// the user dialogs, the window parts through the main view, the font and
// style reset of New topic through the text-attribute bar - all taken from
// the main editor's services (any may be null).
#include <cstdint>
#include <string>

namespace taldrin {

class THelpEditor;
class TStaticEditor;
class TTopicItem;

class TTopicCommands {
  public:
    TTopicCommands(THelpEditor& mainEditor, TStaticEditor& nonScrollEditor);

    // The editor that last had the focus: Jump > To and Jump to Topic use
    // the element at its caret.
    THelpEditor* ActiveEditor;

    // Topics > New: plain B/I/U, default font and size in the bar, a new
    // topic in both editors, its properties dialog, contents refresh.
    void NewTopic();
    void NextTopic();
    void PreviousTopic();
    // Topics > Delete: asks, clears the jumps to the current topic, moves the
    // later jumps and history entries down, deletes in both editors.
    void DeleteTopic();
    // Topics > Duplicate: a new topic with the current topic's content and
    // settings (not its context and number).
    void DuplicateTopic();
    // Topics > Find Topic: by context, through an input box.
    void FindTopic();
    // Topics > Goto Topic: by 0-based number, through an input box; a text
    // that is not a number raises EConvertError.
    void GotoTopic();
    // The topic box's selection changed to `context`.
    void TopicBoxChange(const std::string& context);
    // Jump > To: follows the topic jump at the caret, with history.
    void JumpTo();
    // Pop-up Jump to Topic: goes to the jump's target without history.
    void JumpToTopic();
    // Jump > Properties (Ctrl+P) and pop-up Jump Properties: the jump
    // properties dialog for the hotspot at the caret, or, when the element
    // there is no hotspot, for a new hotspot of the selection.
    void JumpProperties();
    // Topics > Back to topic.
    void BackToTopic();

    // The question of DeleteTopic and the message of FindTopic.
    static constexpr const char* DeleteQuestion =
        "Deleting a topic may cause QEL to remove any jump references\r"
        "Do you really want to continue ?";
    static constexpr const char* UnknownContextMessage = "The specified topic context don't exists";

  private:
    // The topic jump target at the active editor's caret, or -1.
    int32_t JumpTargetAtCaret() const;
    // Copies the code string and the elements of `source` into `target`.
    static void CopyContent(const TTopicItem& source, TTopicItem& target);

    THelpEditor& FMain;
    TStaticEditor& FNonScroll;
};

} // namespace taldrin
