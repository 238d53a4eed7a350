// The open project's file: New, Open, Reopen, Save, Save As, the save
// question, the reopen list and the auto-save timer.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "app/PreferencesSession.h"
#include "editor/StaticEditor.h"
#include "gui/AppInfo.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/MainWindow.h"
#include "gui/ReopenList.h"
#include "gui/StatusNote.h"
#include "gui/platform/QtPictureLoader.h"
#include "platform/Progress.h"
#include "platform/UserDialogs.h"
#include "project/ProjectFile.h"
#include "project/Session.h"

namespace taldrin {

namespace {

const QString ProjectFilter = QStringLiteral("Taldrin (*.QEL)|*.QEL");
const QString ProjectExt = QStringLiteral("qel");

// Holds a flag up while a project file is read or written.
class TBusyScope {
  public:
    explicit TBusyScope(bool& flag) : FFlag(flag), FWas(flag) { FFlag = true; }
    ~TBusyScope() { FFlag = FWas; }

  private:
    bool& FFlag;
    bool FWas;
};

} // namespace

// --- The save question ------------------------------------------------------

bool TfrmMain::AskToSave() {
    if (!FSession.Modified) return true;
    TMsgResult answer = FDialogs.MessageBox("Save changes to project " +
                                                QFileInfo(FFileName).fileName().toStdString(),
                                            AppTitle, TMsgButtons::YesNoCancel, TMsgIcon::Stop);
    if (answer == TMsgResult::Cancel) return false;
    if (answer == TMsgResult::No) return true;
    // Going on after Yes only when the project was saved: a cancelled Save
    // As or a failed write would otherwise throw the changes away.
    bool saved = false;
    RunCommand([&] { saved = SaveProject(); });
    return saved;
}

// --- Save -------------------------------------------------------------------

void TfrmMain::WriteProject(const QString& path) {
    TBusyScope busy(FFileBusy);
    const std::string file = PathToProgram(path);
    ShowStatusNote(this, QStringLiteral("Saving %1 ...").arg(path));
    // "Create backup files when saving" decides on the backup copy.
    if (FSession.Prefs.WantBackups) MakeBackup(file);
    FMainEngine->SaveProject(file);
    ShowStatusNote(this, QStringLiteral("Saved %1").arg(path));
}

bool TfrmMain::SaveProject() {
    if (FFileName == QLatin1String(UntitledFileName)) return SaveProjectAs();
    WriteProject(FFileName);
    return true;
}

bool TfrmMain::SaveProjectAs() {
    std::optional<QString> chosen =
        FServices.Files->SaveFileName({QStringLiteral("Save As"), ProjectFilter, ProjectExt});
    if (!chosen) return false;
    // The name changes only once the project is really there.
    WriteProject(*chosen);
    FFileName = *chosen;
    SetPictureFolder(FFileName);
    SetCaption(QFileInfo(*chosen).fileName());
    return true;
}

void TfrmMain::Save1Click() {
    RunCommand([&] { SaveProject(); });
}

void TfrmMain::Saveas1Click() {
    RunCommand([&] { SaveProjectAs(); });
}

void TfrmMain::Timer1Timer() {
    // Never in the middle of a read or write, nor behind an open dialog;
    // an untitled or unchanged project is never saved by the timer.
    if (FFileBusy || QApplication::activeModalWidget()) return;
    if (!ShouldAutoSave(FSession.Modified, PathToProgram(FFileName))) return;
    Save1Click();
}

// --- New --------------------------------------------------------------------

void TfrmMain::New1Click() {
    RunCommand([&] {
        if (!AskToSave()) return;
        FMainEngine->ResetTopics();
        FNonScrollEngine->ResetTopics();
        FNonScrollEngine->SetVisible(false);
        FNonScrollEngine->SetHelpLines();
        FNonScrollEngine->ApplyWindowColor();
        FMainEngine->SetHelpLines();
        FMainEngine->ApplyWindowColor();
        FMainEngine->Repaint();
        FMainEngine->LayOut();
        FSession.Modified = false;
        FFileName = QLatin1String(UntitledFileName);
        SetCaption(FFileName);
        SetPictureFolder(FFileName);
        FMainEngine->RefreshTopicBox();
        FMainEngine->ShowBackState();
    });
}

// --- Open and Reopen ----------------------------------------------------------

void TfrmMain::SetPictureFolder(const QString& projectPath) {
    if (FServices.Pictures)
        FServices.Pictures->SetBaseFolder(projectPath == QLatin1String(UntitledFileName)
                                              ? QString()
                                              : QFileInfo(projectPath).absolutePath());
}

bool TfrmMain::ReadProject(const QString& path) {
    TBusyScope busy(FFileBusy);
    // Bitmaps named without a folder are the project's own.
    SetPictureFolder(path);
    ShowStatusNote(this, QStringLiteral("Opening %1 ...").arg(path));
    try {
        FMainEngine->LoadProject(PathToProgram(path));
    } catch (const std::exception& e) {
        ShowStatusNote(this, QString());
        SetPictureFolder(FFileName);
        if (FSession.Progress) FSession.Progress->Hide();
        // The open project is untouched: a read replaces it only when it
        // is complete.
        FDialogs.MessageBox(std::string("The project could not be opened.\r") + e.what(), AppTitle,
                            TMsgButtons::Ok, TMsgIcon::Stop);
        return false;
    }
    // The history went with the old project.
    FMainEngine->ShowBackState();
    ShowStatusNote(this, QString());
    return true;
}

void TfrmMain::ProjectOpened(const QString& path, const QString& caption) {
    FFileName = path;
    SetCaption(caption);
    FSession.Modified = false;
    ShowDefaultTopic();
    RepaintEditors();
}

void TfrmMain::ShowDefaultTopic() {
    if (!FSession.Prefs.DisplayDefTopic || FSession.Project.DefaultTopic.empty()) return;
    int32_t index = FMainEngine->FindTopic(FSession.Project.DefaultTopic);
    if (index >= 0) FMainEngine->GotoTopicInBoth(index);
}

void TfrmMain::OpenFile(const QString& path) {
    if (!AskToSave()) return;
    if (!ReadProject(path)) return;
    if (FFileName != QLatin1String(UntitledFileName)) AddToReopen(FFileName);
    ProjectOpened(path, QFileInfo(path).fileName());
}

void TfrmMain::Open1Click() {
    RunCommand([&] {
        std::optional<QString> chosen =
            FServices.Files->OpenFileName({QStringLiteral("Open"), ProjectFilter, ProjectExt});
        if (chosen) OpenFile(*chosen);
    });
}

void TfrmMain::ReopenClick() {
    auto* item = qobject_cast<QAction*>(sender());
    if (!item) return;
    const QString path = item->data().toString();
    RunCommand([&] {
        if (!AskToSave()) return;
        if (!ReadProject(path)) return;
        ProjectOpened(path, QFileInfo(path).fileName());
    });
}

// --- The reopen list ------------------------------------------------------------

QStringList TfrmMain::ReopenItems() const {
    QStringList items;
    for (QAction* action : Reopen1->actions())
        items << action->data().toString();
    return items;
}

void TfrmMain::SetReopenItems(const QStringList& items) {
    Reopen1->clear();
    for (const QString& path : items) {
        // The caption is the path as it stands: "&" is no accelerator here.
        QString caption = path;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = Reopen1->addAction(caption);
        action->setData(path);
        connect(action, &QAction::triggered, this, &TfrmMain::ReopenClick);
    }
    Reopen1->menuAction()->setEnabled(!items.isEmpty());
}

void TfrmMain::AddToReopen(const QString& path) {
    QStringList items = ReopenItems();
    if (AddToReopenList(items, path)) SetReopenItems(items);
}

void TfrmMain::ReadReopenList() {
    QStringList items;
    if (FServices.Settings)
        for (const std::string& path : taldrin::ReadReopenList(*FServices.Settings))
            items << PathFromProgram(path);
    SetReopenItems(items);
}

} // namespace taldrin
