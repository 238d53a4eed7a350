// The main window's commands that run the content and topic dialogs:
// Edit > Insert > Bitmap and Button, Format chars, the pop-up's Button
// properties and Clear, Project > Windows and Macros, Topics > Properties,
// Jump > Properties and Jump > Table.
#include <QAction>

#include "app/HelpContexts.h"
#include "app/TopicCommands.h"
#include "app/TopicProps.h"
#include "editor/StaticEditor.h"
#include "gui/AppInfo.h"
#include "gui/ChooserDialogs.h"
#include "gui/DialogForms.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/MainWindow.h"
#include "gui/dialogs/ButtonProps.h"
#include "gui/dialogs/DefMacro.h"
#include "gui/dialogs/HelpMacros.h"
#include "gui/dialogs/InsertTable.h"
#include "gui/dialogs/JumpProp.h"
#include "gui/dialogs/TopicProp.h"
#include "gui/dialogs/Windows.h"
#include "gui/editor/EditorWidget.h"
#include "gui/platform/QtChooserDialogs.h"
#include "platform/UserDialogs.h"
#include "project/MacroLines.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// Window type names in list order, for the window choice in the topic dialog.
std::vector<std::string> WindowNames(const TWindowList& windows) {
    std::vector<std::string> names;
    for (const TWindows& w : windows)
        names.push_back(w.WindowType);
    return names;
}

// Clears the selection and puts its anchor at the start, as the commands
// that insert at the caret or open a topic dialog do first.
void DropSelection(THelpEditor& editor) {
    editor.SetSelEnd(-1);
    editor.SetSelStart(0);
}

} // namespace

void TfrmMain::CreateDialogForms() {
    // When the services bring no chooser dialogs, the window makes Qt ones and keeps them in
    // FOwnChoosers. This keeps the pointer in FServices valid for the window's lifetime.
    if (!FServices.Choosers) {
        FOwnChoosers = std::make_unique<TQtChooserDialogs>(this);
        FServices.Choosers = FOwnChoosers.get();
    }
    TDialogServices services;
    services.Dialogs = &FDialogs;
    services.Files = FServices.Files;
    services.Choosers = FServices.Choosers;
    services.Macros = FServices.Settings;
    // The dialogs' Help buttons go through ShowHelpContext, the same path F1 takes.
    services.Help = [this](int number) { ShowHelpContext(number); };
    FForms = std::make_unique<TDialogForms>(services, this);
    // F1 in a dialog opens its topic; the Help buttons open theirs.
    AddHelpKey(FForms->frmDefMacro, hcMacros);
    // Button properties share the macros topic with the macro definition dialog.
    AddHelpKey(FForms->frmButtonProps, hcMacros);
    AddHelpKey(FForms->frmJumpProp, hcJumpProperties);
    AddHelpKey(FForms->frmHelpMacros, hcStartupMacros);
    AddHelpKey(FForms->frmTopicProp, hcTopicProperties);
    AddHelpKey(FForms->frmWindows, hcWindowDefinitions);
    // Both editors get the same forms as their content dialogs, so either one opens the shared
    // dialog. The services are copied, changed and set back, which leaves each editor's other
    // services as they were.
    for (THelpEditor* editor : {static_cast<THelpEditor*>(FMainEngine.get()),
                                static_cast<THelpEditor*>(FNonScrollEngine.get())}) {
        TEditorServices engine = editor->Services();
        engine.ContentDialogs = FForms.get();
        editor->SetServices(engine);
    }
}

IContentDialogs& TfrmMain::ContentDialogs() {
    // Valid only after CreateDialogForms has run, because FForms is null before that.
    return *FForms;
}

void TfrmMain::Tell(const std::string& message) {
    FDialogs.MessageBox(message, AppTitle, TMsgButtons::Ok, TMsgIcon::Information);
}

// --- Edit ------------------------------------------------------------------

void TfrmMain::Bitmap1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        // Inserting happens at the caret, so any selection is dropped first.
        DropSelection(editor);
        std::optional<QString> file = FServices.Files->OpenFileName(
            {QStringLiteral("Insert bitmap"),
             QStringLiteral("Bitmap (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf"),
             QStringLiteral("bmp")});
        // Cancelling the file dialog inserts nothing.
        if (file) editor.InsertBitmap(PathToProgram(*file));
    });
}

void TfrmMain::Button1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        DropSelection(editor);
        // Execute gives nothing on Cancel. Otherwise the button's macro text is built from the
        // chosen properties.
        if (std::optional<TButtonProps> props = FForms->frmButtonProps->Execute())
            editor.InsertButton(props->Caption, ButtonMacroText(*props));
    });
}

void TfrmMain::ButtonProperties1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        // The button at the caret, or the one element selected.
        int32_t at = editor.CaretPos();
        const TChar* element = editor.ElementAt(at);
        // If the caret is not on a button, a selection of exactly one element is tried. For a
        // selection from 7 to 8, SelHigh - SelLow is 1, so the element at 7 is used.
        if ((!element || element->Kind != ckButton) && editor.HasSelection() &&
            editor.SelHigh() - editor.SelLow() == 1) {
            at = editor.SelLow();
            element = editor.ElementAt(at);
        }
        if (!element || element->Kind != ckButton) {
            Tell(NoButtonMessage);
            return;
        }
        std::optional<TButtonProps> props =
            FForms->frmButtonProps->Execute(ButtonPropsOf(*element));
        if (!props) return;
        // The caret is put on the button's position before UpdateButton is called.
        DropSelection(editor);
        editor.SetCaretPos(at);
        editor.UpdateButton(props->Caption, ButtonMacroText(*props));
    });
}

void TfrmMain::Clear1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        if (!editor.HasSelection()) {
            Tell(NoSelectionMessage);
            return;
        }
        editor.ClearFormatting();
    });
}

void TfrmMain::Formatchars1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        if (!editor.HasSelection()) {
            Tell(NoSelectionMessage);
            return;
        }
        // The dialog starts from the first selected element.
        TFontSpec initial{FSession.DefaultFontName(), FSession.DefaultFontSize(), 0, 0};
        if (const TChar* first = editor.ElementAt(editor.SelLow())) {
            // A font index outside FontList keeps the default name, while size, style and colour
            // still come from the element.
            if (first->FontName >= 0 &&
                static_cast<size_t>(first->FontName) < FSession.FontList.size())
                initial.Name = FSession.FontList[static_cast<size_t>(first->FontName)];
            initial.Size = first->FontSize;
            initial.Style = first->FontStyle;
            initial.Color = first->Color;
        }
        if (std::optional<TFontSpec> font = FServices.Choosers->ChooseFont(initial))
            editor.ApplyFont(*font);
    });
}

// --- Project ---------------------------------------------------------------

void TfrmMain::Windows1Click() {
    RunCommand([&] {
        // The dialog returns a new list, so Cancel leaves the session's windows untouched.
        std::optional<TWindowList> windows = FForms->frmWindows->Execute(FSession.Windows);
        if (!windows) return;
        // Modified is set only when the list differs, so OK without changes leaves it as it was.
        if (*windows != FSession.Windows) FSession.Modified = true;
        FSession.Windows = std::move(*windows);
        // The current topic's window may have new colours.
        FMainEngine->ApplyWindowColor();
        FNonScrollEngine->ApplyWindowColor();
        RepaintEditors();
    });
}

void TfrmMain::Macros1Click() {
    RunCommand([&] {
        std::optional<std::vector<std::string>> macros =
            FForms->frmHelpMacros->Execute(SplitMacroLines(FSession.Project.Macros));
        if (!macros) return; // Cancel drops the changes
        std::string text = JoinMacroLines(*macros);
        if (text != FSession.Project.Macros) FSession.Modified = true;
        FSession.Project.Macros = text;
    });
}

// --- Topics and Jump -----------------------------------------------------------

void TfrmMain::TopicProperties1Click() {
    RunCommand([&] {
        // The active editor's selection is dropped, although the dialog always edits the main
        // editor's current topic.
        DropSelection(ActiveEditor());
        THelpEditor& main = *FMainEngine;
        const TTopicProps shown = TopicPropsOf(main.CurrentTopic());
        std::optional<TTopicProps> props = FForms->frmTopicProp->Execute(
            shown, WindowNames(FSession.Windows), main.Topics, main.TopicIndex());
        if (!props) return;
        ApplyTopicProps(main, *props);
        // Compares the applied result with what was shown, so a dialog that ends where it started
        // leaves Modified unchanged.
        if (TopicPropsOf(main.CurrentTopic()) != shown) FSession.Modified = true;
    });
}

void TfrmMain::Properties1Click() {
    // Handed to TTopicCommands, which holds the active editor.
    RunCommand([&] { FTopicCommands->JumpProperties(); });
}

void TfrmMain::TableInsert1Click() {
    RunCommand([&] {
        if (FForms->frmInsertTable->exec() == QDialog::Accepted) Tell(NoTablesMessage);
    });
}

void TfrmMain::TableDelete1Click() {
    RunCommand([&] { Tell(NoTablesMessage); });
}

} // namespace taldrin
