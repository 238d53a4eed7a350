/*
 * Each accessor creates its dialog on the first call, as a child of the main form, and registers
 * that dialog's help context with the form. Later calls return the same object, so a dialog keeps
 * its fields between uses. Dialogs that need the engines, the session, the file dialogs or the
 * settings take them from the form at that first call. The Delphi parse dialog is built from the
 * parser library, so reloading the library discards that dialog first. Find and replace also serve
 * the IFindDialogs interface.
 */
#include "gui/ProjectDialogs.h"

#include <QAction>

#include "app/HelpContexts.h"
#include "editor/StaticEditor.h"
#include "gui/MainWindow.h"
#include "gui/dialogs/Contents.h"
#include "gui/dialogs/DelphiParse.h"
#include "gui/dialogs/Find.h"
#include "gui/dialogs/GenManuals.h"
#include "gui/dialogs/ImportCpp.h"
#include "gui/dialogs/Options.h"
#include "gui/dialogs/QelOptions.h"
#include "gui/dialogs/Replace.h"
#include "import/DelphiParser.h"
#include "os/DlLibraryLoader.h"
#include "project/Session.h"

namespace taldrin {

TProjectDialogs::TProjectDialogs(TfrmMain& form)
    : FForm(form), FFindReplace(form.MainEngine(), form.NonScrollEngine()) {
    // The backup box is not filled from the settings when the dialog shows:
    // it starts as the preference read at start and then keeps the user's
    // last choice.
    PreferencesValues.WantBackups = form.Session().Prefs.WantBackups;
}

// The dialogs go before the editors and the library they use.
TProjectDialogs::~TProjectDialogs() {
    // Deleting a child QObject detaches it from its parent, so the main window will not delete
    // these again. A dialog that was never created is still null, and deleting null does nothing.
    delete FFind;
    delete FReplace;
    delete FQelOptions;
    delete FOptions;
    delete FContents;
    delete FGenManuals;
    delete FImportCpp;
    delete FDelphiParse;
}

bool TProjectDialogs::LoadDelphiParser(const std::string& programDir) {
    // The old dialog was built from the previous library, so it goes before that library is
    // released. The next DelphiParse() call builds a new dialog from the new library.
    delete FDelphiParse;
    FDelphiParse = nullptr;
    // Resetting first unloads the previous library before the next one is loaded.
    FDelphiParser.reset();
    TDlLibraryLoader loader;
    FDelphiParser = TDelphiParserLibrary::TryLoad(loader, programDir);
    // TryLoad gives null when the library or its entry point is missing, which leaves the menu
    // item disabled.
    FForm.DelphiParser1->setEnabled(FDelphiParser != nullptr);
    return FDelphiParser != nullptr;
}

ISettingsStore& TProjectDialogs::Settings() {
    // Falls back to the in-memory store when the services carry no settings store. What is written
    // there lasts only as long as this object.
    return FForm.FServices.Settings ? *FForm.FServices.Settings : FMemorySettings;
}

TfrmFind& TProjectDialogs::Find() {
    if (!FFind) {
        FFind = new TfrmFind(&FForm);
        FForm.AddHelpKey(FFind, hcFindReplace);
    }
    return *FFind;
}

TfrmReplace& TProjectDialogs::Replace() {
    if (!FReplace) {
        FReplace = new TfrmReplace(&FForm);
        FForm.AddHelpKey(FReplace, hcFindReplace);
    }
    return *FReplace;
}

TfrmQelOptions& TProjectDialogs::QelOptions() {
    if (!FQelOptions) {
        FQelOptions = new TfrmQelOptions(&FForm);
        FForm.AddHelpKey(FQelOptions, hcPreferences);
    }
    return *FQelOptions;
}

TfrmOptions& TProjectDialogs::Options() {
    if (!FOptions) {
        FOptions = new TfrmOptions(&FForm);
        FForm.AddHelpKey(FOptions, hcProjectOptions);
    }
    return *FOptions;
}

TfrmContents& TProjectDialogs::Contents() {
    if (!FContents) {
        // The store is fixed at creation, so the contents window keeps whichever store Settings()
        // gave at its first use.
        FContents = new TfrmContents(FForm.MainEngine(), FForm.Session(), FForm.FDialogs,
                                     *FForm.FServices.Files, Settings(), &FForm);
        FForm.AddHelpKey(FContents, hcContentsEditor);
    }
    return *FContents;
}

TfrmGenManuals& TProjectDialogs::GenManuals() {
    if (!FGenManuals) {
        FGenManuals = new TfrmGenManuals(FForm.FDialogs, *FForm.FServices.Files, &FForm);
        FForm.AddHelpKey(FGenManuals, hcExports);
    }
    return *FGenManuals;
}

TfrmImportCpp& TProjectDialogs::ImportCpp() {
    if (!FImportCpp) {
        FImportCpp = new TfrmImportCpp(FForm.MainEngine(), FForm.FDialogs, &FForm);
        FForm.AddHelpKey(FImportCpp, hcImporting);
    }
    return *FImportCpp;
}

TfrmDelphiParse& TProjectDialogs::DelphiParse() {
    if (!FDelphiParse) {
        // Precondition: the parser library is loaded (HasDelphiParser), since it is dereferenced
        // here.
        FDelphiParse =
            new TfrmDelphiParse(*FDelphiParser, FForm.MainEngine(), FForm.NonScrollEngine(),
                                FForm.FDialogs, *FForm.FServices.Files, &FForm);
        FForm.AddHelpKey(FDelphiParse, hcImporting);
    }
    return *FDelphiParse;
}

bool TProjectDialogs::ExecuteFind(TFindOptions& options) {
    // Creates the find dialog on first use, then gives back whatever its Execute returns.
    return Find().Execute(options);
}

bool TProjectDialogs::ExecuteReplace(TReplaceOptions& options) {
    return Replace().Execute(options);
}

} // namespace taldrin
