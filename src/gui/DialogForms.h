#pragma once
// The dialog forms of the main window, created once with it and reused, so
// that a dialog keeps its last contents between uses. It is also the
// editors' content dialogs (IContentDialogs): the jump properties of a
// hotspot, run by Ctrl+right-click, Jump > Properties and Find's "Make jump".
#include <memory>

#include "editor/ContentDialogs.h"
#include "gui/dialogs/QelDialog.h"

class QWidget;

namespace taldrin {

class TfrmAutoSizer;
class TfrmButtonProps;
class TfrmDefMacro;
class TfrmFootnote;
class TfrmHelpMacros;
class TfrmInsertTable;
class TfrmJumpProp;
class TfrmTopicProp;
class TfrmWindows;

class TDialogForms : public IContentDialogs {
  public:
    // The forms are children of `parent` and go with it.
    TDialogForms(const TDialogServices& services, QWidget* parent);

    // Jump properties for `element` (a hotspot) or, with null, for a new
    // hotspot of the selection. Without either there is nothing to make a
    // jump of: a message says so and the dialog does not open.
    void EditJumpProperties(THelpEditor& editor, TChar* element) override;

    TfrmDefMacro* frmDefMacro;
    TfrmFootnote* frmFootnote;
    TfrmJumpProp* frmJumpProp;
    TfrmButtonProps* frmButtonProps;
    TfrmHelpMacros* frmHelpMacros;
    TfrmInsertTable* frmInsertTable;
    TfrmTopicProp* frmTopicProp;
    TfrmAutoSizer* frmAutoSizer;
    TfrmWindows* frmWindows;

    // The message when a command has no selection or element to act on.
    static constexpr const char* NoJumpTextMessage =
        "Select the text that is to become a jump first";

  private:
    TDialogServices FServices;
};

} // namespace taldrin
