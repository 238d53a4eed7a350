#pragma once
// The content property dialogs the editor opens by itself: the jump
// properties of a hotspot (Ctrl+right-click on a topic jump, Jump >
// Properties, and Find with "Make jump"). The application implements it
// with its dialogs.
namespace taldrin {

class THelpEditor;
class TChar;

class IContentDialogs {
  public:
    virtual ~IContentDialogs() = default;
    // EditJumpProperties: the dialog filled from `element` (an existing
    // hotspot, or the element a new one starts from), or, with null, for a
    // new hotspot made of the editor's selection.
    virtual void EditJumpProperties(THelpEditor& editor, TChar* element) = 0;
};

} // namespace taldrin
