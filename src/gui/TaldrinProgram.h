#pragma once
// Everything one running program holds: the session, the Qt implementations
// of the platform services, the main window and the dialogs that are created
// once at start.
//
// Start-up reads the settings once: the macro table is seeded when it is
// not there yet, and the preferences give the default font and size, the
// window bounds, the auto-save interval and the last project.
#include <QString>
#include <memory>

#include "gui/platform/QtFileDialogs.h"
#include "gui/platform/QtFontCatalog.h"
#include "gui/platform/QtPictureLoader.h"
#include "gui/platform/QtUserDialogs.h"
#include "os/PosixProcessRunner.h"
#include "project/Session.h"

namespace taldrin {

class TfrmMain;
class TfrmSplash;
class TfrmSubstFonts;
class TQtFontSubstitution;
class TQtProgress;
class ISettingsStore;

class TTaldrinProgram {
  public:
    // `settings`: the user's settings, which must outlive the program;
    // `startupFile`: the project named on the command line, or empty.
    TTaldrinProgram(ISettingsStore& settings, const QString& startupFile);
    ~TTaldrinProgram();

    // Shows the start-up box while the windows are created, then the main
    // window.
    void Start();

    TSession& Session() { return *FSession; }
    TfrmMain& MainWindow() { return *FMain; }

  private:
    ISettingsStore& FSettings;
    TQtFontCatalog FFontCatalog;
    TQtPictureLoader FPictureLoader;
    TQtUserDialogs FDialogs;
    TQtFileDialogs FFileDialogs;
    TPosixProcessRunner FRunner;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TfrmSplash> FSplash;
    std::unique_ptr<TfrmMain> FMain;
    std::unique_ptr<TfrmSubstFonts> FSubstFonts;
    std::unique_ptr<TQtFontSubstitution> FFontSubstitution;
    std::unique_ptr<TQtProgress> FProgress;
    QString FStartupFile;
};

} // namespace taldrin
