/*
 * Creates the dialog forms once and handles the jump-properties command with them. Forms that open
 * other dialogs get references to those made before them, so the construction order matters.
 * EditJumpProperties checks for jump text, gathers the window types and current settings, runs the
 * jump dialog, resyncs the non-scrolling region and applies the answer only when one came back.
 */
#include "gui/DialogForms.h"

#include "editor/JumpProps.h"
#include "editor/StaticEditor.h"
#include "gui/AppInfo.h"
#include "gui/dialogs/AutoSizer.h"
#include "gui/dialogs/ButtonProps.h"
#include "gui/dialogs/DefMacro.h"
#include "gui/dialogs/Footnote.h"
#include "gui/dialogs/HelpMacros.h"
#include "gui/dialogs/InsertTable.h"
#include "gui/dialogs/JumpProp.h"
#include "gui/dialogs/TopicProp.h"
#include "gui/dialogs/Windows.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"

namespace taldrin {

TDialogForms::TDialogForms(const TDialogServices& services, QWidget* parent) : FServices(services) {
    // Made first because the button, macro and topic forms keep a reference to it.
    frmDefMacro = new TfrmDefMacro(services, parent);
    frmFootnote = new TfrmFootnote(services, parent);
    frmJumpProp = new TfrmJumpProp(services, parent);
    frmButtonProps = new TfrmButtonProps(services, *frmDefMacro, parent);
    frmHelpMacros = new TfrmHelpMacros(services, *frmDefMacro, parent);
    frmInsertTable = new TfrmInsertTable(services, parent);
    frmTopicProp = new TfrmTopicProp(services, *frmDefMacro, *frmFootnote, parent);
    frmAutoSizer = new TfrmAutoSizer(parent);
    frmWindows = new TfrmWindows(services, *frmAutoSizer, parent);
}

void TDialogForms::EditJumpProperties(THelpEditor& editor, TChar* element) {
    TJumpRange range = JumpRangeOf(editor, element);
    // An empty or reversed range means the element has no jump text to attach to; the user is told
    // and no dialog opens.
    if (range.High <= range.Low) {
        FServices.Dialogs->MessageBox(NoJumpTextMessage, AppTitle, TMsgButtons::Ok,
                                      TMsgIcon::Information);
        return;
    }
    // The topic list and the region editor come from ScrollingEditor(), whichever editor the
    // command came from.
    THelpEditor& main = editor.ScrollingEditor();
    TSession& session = editor.Session();
    std::vector<std::string> windows;
    for (const TWindows& w : session.Windows)
        windows.push_back(w.WindowType);
    TJumpProps shown = JumpPropsOf(element, session.Windows, main.Topics.Count());
    std::optional<TJumpProps> props = frmJumpProp->Execute(main.Topics, windows, shown);
    // "&Pop up" may have switched off the current topic's non-scrolling region.
    if (TStaticEditor* regions = main.NonScrollEditor())
        if (regions->Visible() != main.CurrentTopic().NonScroll)
            regions->SetVisible(main.CurrentTopic().NonScroll);
    // Applied only after the region is synced, and only when the dialog gave an answer instead of
    // being cancelled.
    if (props) ApplyJumpProps(editor, element, *props);
}

} // namespace taldrin
