// The window's first showing - the project named on the command line or the
// last project - and its closing: the save question, then the window
// bounds, the last project and the reopen list written to the settings.
#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

#include "app/PreferencesSession.h"
#include "gui/AppInfo.h"
#include "gui/FilePaths.h"
#include "gui/MainWindow.h"
#include "gui/editor/EditorWidget.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"

namespace taldrin {

void TfrmMain::FormShow() {
    MainEditor->setFocus(Qt::OtherFocusReason);
    const std::string& last = FSession.Prefs.LastProject;
    if (!FStartupFile.isEmpty())
        OpenStartupProject(FStartupFile);
    else if (!last.empty() && last != UntitledFileName)
        OpenStartupProject(PathFromProgram(last));
    setAcceptDrops(true);
}

bool TfrmMain::OpenStartupProject(const QString& path) {
    // The full path: derived files, the reopen list and the last project
    // must not depend on the folder the program was started in.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    if (!ReadProject(fullPath)) return false;
    ProjectOpened(fullPath, fullPath);
    return true;
}

bool TfrmMain::FormCloseQuery() {
    if (Compiling()) {
        FDialogs.MessageBox("The help compiler is still running. Close Taldrin when it has ended.",
                            AppTitle, TMsgButtons::Ok, TMsgIcon::Information);
        return false;
    }
    Timer1->stop();
    if (AskToSave()) return true;
    StartAutoSaveTimer();
    return false;
}

void TfrmMain::FormClose() {
    if (!FServices.Settings) return;
    // The bounds a maximised window returns to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    WriteCloseSettings(*FServices.Settings,
                       {normal.left(), normal.top(), normal.width(), normal.height()},
                       PathToProgram(FFileName));
    std::vector<std::string> items;
    for (const QString& path : ReopenItems())
        items.push_back(PathToProgram(path));
    WriteReopenList(*FServices.Settings, items);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunCommand([&] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    RunCommand([&] { FormClose(); });
    event->accept();
}

} // namespace taldrin
