/*
 * Owns the parts of the running program and wires them in order. The constructor builds the
 * session from the installed fonts and the stored preferences. Start shows the splash and builds
 * the main window. It then hands the session a progress reporter and a font-substitution handler,
 * and both of these depend on that window.
 */
#include "gui/TaldrinProgram.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/PreferencesReader.h"
#include "gui/MainWindow.h"
#include "gui/Splash.h"
#include "gui/SubstFonts.h"
#include "gui/platform/QtFontSubstitution.h"
#include "gui/platform/QtProgress.h"
#include "macros/MacroTable.h"

namespace taldrin {

TTaldrinProgram::TTaldrinProgram(ISettingsStore& settings, const QString& startupFile)
    : FSettings(settings), FStartupFile(startupFile) {
    // Runs before ReadPreferences reads from the same settings store.
    SeedMacroTable(FSettings);
    FSession =
        std::make_unique<TSession>(FFontCatalog.InstalledFonts(),
                                   FFontCatalog.PlatformDefaultFont(), ReadPreferences(FSettings));
    FSession->PictureLoader = &FPictureLoader;
}

// The dialogs are children of the main window and go with it; they are
// released first so that nothing is deleted twice.
TTaldrinProgram::~TTaldrinProgram() {
    // The session's pointers are cleared before the objects they point to are released.
    FSession->FontSubstitution = nullptr;
    FSession->Progress = nullptr;
    FFontSubstitution.reset();
    FSubstFonts.reset();
    FProgress.reset();
    FMain.reset();
}

void TTaldrinProgram::Start() {
    FSplash = std::make_unique<TfrmSplash>();
    FSplash->OKButton->setVisible(false);
    FSplash->show();
    // Lets the splash paint before the main window's construction keeps the event loop busy.
    QCoreApplication::processEvents();

    TMainServices services;
    services.Dialogs = &FDialogs;
    services.Files = &FFileDialogs;
    services.Settings = &FSettings;
    services.Runner = &FRunner;
    services.Pictures = &FPictureLoader;
    FMain = std::make_unique<TfrmMain>(*FSession, services);
    // Message and file dialogs get the main window as parent once it exists.
    FDialogs.SetParent(FMain.get());
    FFileDialogs.SetParent(FMain.get());
    FProgress = std::make_unique<TQtProgress>(FMain->ProgressBar1);
    FSession->Progress = FProgress.get();
    FSubstFonts = std::make_unique<TfrmSubstFonts>(FSession->FontList, FDialogs, FMain.get());
    FFontSubstitution = std::make_unique<TQtFontSubstitution>(*FSubstFonts);
    FSession->FontSubstitution = FFontSubstitution.get();
    FMain->SetSplash(FSplash.get());
    FMain->SetStartupFile(FStartupFile);

    FMain->show();
    FSplash->hide();
    // The button returns so that the same box can serve later as the about box.
    FSplash->OKButton->setVisible(true);
}

} // namespace taldrin
