// The project commands: Search > Find and Replace, Project > Options and
// Contents, View > Options, File > Export > Manual, File > Import > RTF and
// C, C++ Header file, and Add-Ons > Delphi Parser. Each opens its dialog
// (TProjectDialogs) and hands the result to the core.
#include <QAction>
#include <QMetaObject>

#include "app/PreferencesDialog.h"
#include "app/ProjectOptionsDialog.h"
#include "app/RtfImportFonts.h"
#include "editor/StaticEditor.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/MainWindow.h"
#include "gui/ProjectDialogs.h"
#include "gui/dialogs/Contents.h"
#include "gui/dialogs/DelphiParse.h"
#include "gui/dialogs/GenManuals.h"
#include "gui/dialogs/ImportCpp.h"
#include "gui/dialogs/Options.h"
#include "gui/dialogs/QelOptions.h"
#include "import/RtfImport.h"
#include "import/RtfReader.h"
#include "output/HelpSource.h"
#include "output/RtfWriter.h"
#include "project/FontList.h"
#include "project/Session.h"

namespace taldrin {

// --- File ------------------------------------------------------------------

void TfrmMain::Manual1Click() {
    RunCommand([&] {
        TfrmGenManuals& dialog = FProjectDialogs->GenManuals();
        std::vector<std::string> contexts;
        for (int i = 0; i < FMainEngine->Topics.Count(); ++i)
            contexts.push_back(FMainEngine->Topics.Items(i).GetContext());
        dialog.FillTopics(contexts);
        if (dialog.exec() != QDialog::Accepted) return;
        THelpSource source{FMainEngine->Topics, FNonScrollEngine->Topics, FSession};
        WriteManual(source, PathToProgram(dialog.FileName()), dialog.Options());
    });
}

void TfrmMain::RichTextFormatfile1Click() {
    RunCommand([&] {
        std::optional<QString> chosen = FServices.Files->OpenFileName(
            {QStringLiteral("Import"), QStringLiteral("Rich Text Format files (*.RTF)|*.RTF"),
             QStringLiteral("RTF")});
        if (!chosen) return;
        // The file is read before anything is inserted: a file that cannot
        // be read changes nothing.
        TRtfText text = LoadRichTextFile(PathToProgram(*chosen));
        SubstituteMissingFaces(text, FSession);
        ImportRtfText(*FMainEngine, text);
    });
}

void TfrmMain::CCHeaderfile1Click() {
    RunCommand([&] {
        std::optional<QString> chosen = FServices.Files->OpenFileName(
            {QStringLiteral("Import"), QStringLiteral("C,C++ Header files (*.h)|*.h"),
             QStringLiteral("h")});
        if (!chosen) return;
        TfrmImportCpp& dialog = FProjectDialogs->ImportCpp();
        dialog.LoadDefines(PathToProgram(*chosen));
        const int before = FMainEngine->Topics.Count();
        dialog.exec();
        if (FMainEngine->Topics.Count() != before) NotifyContentsEditor();
    });
}

// --- Search ------------------------------------------------------------------

void TfrmMain::Find1Click() {
    RunCommand(
        [&] { FProjectDialogs->FindReplace().Find1Click(ActiveEditor(), *FProjectDialogs); });
}

void TfrmMain::Replace1Click() {
    RunCommand(
        [&] { FProjectDialogs->FindReplace().Replace1Click(ActiveEditor(), *FProjectDialogs); });
}

// --- Project -------------------------------------------------------------------

void TfrmMain::Options1Click() {
    RunCommand([&] {
        TfrmOptions& dialog = FProjectDialogs->Options();
        dialog.Load(LoadProjectOptions(FSession.Project, FMainEngine->Topics));
        if (dialog.exec() != QDialog::Accepted) return;
        TProjectOptionsChange change = SaveProjectOptions(dialog.Values(), FSession.Project);
        // The options live in the project file: closing must not lose them
        // without the save question.
        if (change.Any) FSession.Modified = true;
        if (change.Paragraph) RepaintEditors();
    });
}

void TfrmMain::Contents1Click() {
    RunCommand([&] {
        // The contents file is named after the project: a modified project
        // is saved first (an untitled one through Save As).
        if (FSession.Modified) SaveProject();
        if (FFileName == QLatin1String(UntitledFileName)) return;
        TfrmContents& contents = FProjectDialogs->Contents();
        contents.SetProjectFile(ProjectPath());
        if (contents.isVisible()) {
            contents.raise();
            contents.activateWindow();
        } else {
            contents.show();
        }
    });
}

// --- View ------------------------------------------------------------------------

void TfrmMain::ViewOptions1Click() {
    RunCommand([&] {
        TProjectDialogs& dialogs = *FProjectDialogs;
        ISettingsStore& settings = dialogs.Settings();
        TPreferences& prefs = FSession.Prefs;
        TPreferencesDialogValues values = dialogs.PreferencesValues;
        LoadPreferencesDialog(settings, values);
        values.FontName = FSession.DefaultFontName();
        values.FontSize = FSession.DefaultFontSizeIndex;
        TfrmQelOptions& dialog = dialogs.QelOptions();
        dialog.Load(FSession.FontList, values);
        dialog.SetOnOK([&] {
            return RunCommand([&] {
                SavePreferencesDialog(settings, dialog.Values(values), ProjectPath(), prefs);
            });
        });
        const bool ok = dialog.exec() == QDialog::Accepted;
        dialog.SetOnOK(nullptr);
        // The dialog keeps what the user left in it (the backup box above all).
        dialogs.PreferencesValues = dialog.Values(values);
        if (ok) {
            const TPreferencesDialogValues& chosen = dialogs.PreferencesValues;
            const int32_t font = IndexOfFont(FSession.FontList, prefs.FontName);
            if (font >= 0) FSession.DefaultFontIndex = font;
            // The default size for new text takes effect now, as the font does.
            if (chosen.FontSize >= 0) FSession.DefaultFontSizeIndex = chosen.FontSize;
            if (chosen.ShowReturns != prefs.ShowReturns) {
                prefs.ShowReturns = chosen.ShowReturns;
                RepaintEditors();
            }
        }
        StartAutoSaveTimer();
        FMainEngine->RefreshTopicBox();
    });
}

// --- Add-Ons -----------------------------------------------------------------------

void TfrmMain::DelphiParser1Click() {
    RunCommand([&] {
        if (!FProjectDialogs->HasDelphiParser()) return;
        FProjectDialogs->DelphiParse().exec();
        FMainEngine->RefreshTopicBox();
    });
}

// The contents window, when it shows, takes the topic list anew once the
// command that added or deleted topics has ended.
void TfrmMain::NotifyContentsEditor() {
    TfrmContents* contents = FProjectDialogs ? FProjectDialogs->ContentsIfCreated() : nullptr;
    if (!contents || !contents->isVisible()) return;
    QMetaObject::invokeMethod(contents, &TfrmContents::RefreshLists, Qt::QueuedConnection);
}

} // namespace taldrin
