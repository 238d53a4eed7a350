#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QTimer>

#include "app/TopicCommands.h"
#include "editor/StaticEditor.h"
#include "gui/BitmapImage.h"
#include "gui/BuiltInCompileJob.h"
#include "gui/ChooserDialogs.h"
#include "gui/CommandRunner.h"
#include "gui/CompileJob.h"
#include "gui/DialogForms.h"
#include "gui/ExecWindow.h"
#include "gui/Icons.h"
#include "gui/LockedSettingsStore.h"
#include "gui/ProjectDialogs.h"
#include "gui/TextCodec.h"
#include "gui/WindowPlacement.h"
#include "gui/editor/EditorWidget.h"
#include "gui/editor/QtClipboard.h"
#include "os/ProgramDir.h"
#include "project/FontList.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// The picture a bitmap element shows when its file cannot be loaded: a
// framed page with a red cross.
QImage MissingBitmapImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 31, 31);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(7, 7, 24, 24);
    p.drawLine(24, 7, 7, 24);
    return image;
}

} // namespace

TfrmMain::TfrmMain(TSession& session, const TMainServices& services, QWidget* parent)
    : QMainWindow(parent), FSession(session), FDialogs(*services.Dialogs), FServices(services) {
    setObjectName(QStringLiteral("frmMain"));
    if (FServices.Settings) {
        FLockedSettings = std::make_unique<TLockedSettingsStore>(*FServices.Settings);
        FServices.Settings = FLockedSettings.get();
    }
    setWindowIcon(TaldrinIcon(TIconKind::App));
    // The tool bars are fixed; the View menu shows and hides them.
    setContextMenuPolicy(Qt::NoContextMenu);
    CreateMenus();
    CreateEditorPopupMenu();
    CreateControlBar();
    CreateTextAttributeBar();
    CreateColorBar();
    CreateStatusBar();
    CreateEditors();
    CreateDialogForms();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    // On a narrow screen (or at a large scale) the colour bar takes a row
    // of its own, so that the window fits beside no more than the status bar.
    if (minimumSizeHint().width() + 2 * FrameAllowanceSides > AvailableArea(this).width())
        insertToolBarBreak(Panel2);
    PlaceMainWindow(this, QSize(860, 620));
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // A compiler run still going on is waited for: its thread must not
    // outlive the window it reports to.
    FCompileJob.reset();
    FBuiltInJob.reset();
    FProjectDialogs.reset();
    // The widgets go with the window after the engines: detach them first.
    delete FHideWatcher;
    MainEditor->SetEditor(nullptr);
    NonScrollEditor->SetEditor(nullptr);
}

void TfrmMain::SetCaption(const QString& name) {
    setWindowTitle(QStringLiteral("Taldrin - ") + name);
}

bool TfrmMain::RunCommand(const std::function<void()>& command) {
    return taldrin::RunCommand(FDialogs, command);
}

void TfrmMain::FormCreate() {
    // The Delphi parser add-on: its menu item is enabled only when the
    // library beside the program has its entry point.
    FProjectDialogs = std::make_unique<TProjectDialogs>(*this);
    FProjectDialogs->LoadDelphiParser(ProgramDirectory());
    FSession.Modified = false;
    FFileName = QLatin1String(UntitledFileName);
    SetCaption(FFileName);

    // Font box from the installed fonts; the default font and size selected.
    // Without the preferred font and "Courier", "Arial" is the default.
    SetFontNames(FSession.FontList);
    if (FSession.DefaultFontIndex < 0)
        FSession.DefaultFontIndex = cbFontNames->findText(QStringLiteral("Arial"));
    SetFontIndex(FSession.DefaultFontIndex);
    SetFontSizeIndex(FSession.DefaultFontSizeIndex);

    // The saved window position, when there is one.
    const TPreferences& prefs = FSession.Prefs;
    if (prefs.Left != -1 && prefs.Width > 0 && prefs.Height > 0)
        PlaceSavedBounds(this, QRect(prefs.Left, prefs.Top, prefs.Width, prefs.Height));

    StartAutoSaveTimer();

    // With the single first topic this shows topic 1: its number and
    // context in the status bar, the topic box and its window's colour.
    SetStatusText(0, "  1:  1");
    FTopicCommands->NextTopic();

    ReadReopenList();
    FSession.MissingBitmap = BitmapFromImage(MissingBitmapImage());
    Table1->setVisible(false);
}

void TfrmMain::StartAutoSaveTimer() {
    if (FSession.Prefs.AutoSaveInterval <= 0) {
        Timer1->stop();
    } else {
        Timer1->setInterval(FSession.Prefs.AutoSaveInterval);
        Timer1->start();
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FShownOnce) {
        FShownOnce = true;
        FormShow();
    }
}

} // namespace taldrin
