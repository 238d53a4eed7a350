// The build commands: Export RTF and help project, Compile (the built-in
// help compiler, or the outside one the preferences name, on a thread of its
// own, its messages in the output window), Run (the help viewer), Help Topics
// and help at a topic, and the context map export.
#include <QAction>
#include <QFileInfo>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>

#include "app/HelpContexts.h"
#include "editor/StaticEditor.h"
#include "gui/AppInfo.h"
#include "gui/BuiltInCompileJob.h"
#include "gui/CompileJob.h"
#include "gui/ExecWindow.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/MainWindow.h"
#include "gui/StatusNote.h"
#include "os/ProgramDir.h"
#include "output/CommandHelpViewer.h"
#include "output/FileNames.h"
#include "output/HelpSource.h"
#include "output/HpjWriter.h"
#include "output/MapExport.h"
#include "output/RtfWriter.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// Pairs a map language with the save dialog's filter and default extension for that language.
struct TMapFileKind {
    TMapLanguage Language;
    const char* Filter;
    const char* DefaultExt;
};

// By the Tag of the menu item: 1 C, C++, 2 Pascal, 3 VB, Basic.
TMapFileKind MapFileKind(int tag) {
    // Any tag other than 2 or 3 gives the C header form. This includes 1, which MapsClick also
    // uses when there is no sending action.
    switch (tag) {
    case 2:
        return {TMapLanguage::mlPascal, "Pascal include file (*.INC)|*.INC", "INC"};
    case 3:
        return {TMapLanguage::mlBasic, "VB, Basic Text file (*.TXT)|*.TXT", "TXT"};
    default:
        return {TMapLanguage::mlC, "C, C++ Header file (*.H)|*.H", "H"};
    }
}

// The program's own help file: beside the program (the build folder), else
// where an install puts it (share/taldrin beside bin/).
std::string OwnHelpFile() {
    const std::string folder = ProgramDirectory();
    // With no known program folder, the bare file name is returned.
    if (folder.empty()) return "qel.hlp";
    const std::string beside = folder + "/qel.hlp";
    const std::string installed = folder + "/../share/taldrin/qel.hlp";
    // The installed path is chosen only when the file beside the program is missing and the
    // installed one exists. Otherwise the path beside the program is returned, even if no file is
    // there.
    return !QFileInfo::exists(QString::fromStdString(beside)) &&
                   QFileInfo::exists(QString::fromStdString(installed))
               ? installed
               : beside;
}

IProcessRunner& RunnerOf(IProcessRunner* runner) {
    // A missing runner becomes an EQelError thrown inside the command, rather than a null
    // dereference.
    if (!runner) throw EQelError("Outside programs cannot be started here.");
    return *runner;
}

} // namespace

std::string TfrmMain::ProjectPath() const {
    // FFileName in the 8-bit file-name encoding that the writers and the compiler jobs take.
    return PathToProgram(FFileName);
}

bool TfrmMain::Compiling() const {
    // True while either job is running. A finished job object stays in its pointer until the next
    // run replaces it.
    return (FCompileJob && FCompileJob->Running()) || (FBuiltInJob && FBuiltInJob->Running());
}

bool TfrmMain::ProjectSavedForBuild() {
    // Any name other than the untitled placeholder counts as saved. An untitled project is offered
    // Save As, and the build goes on only after that save succeeds.
    if (FFileName != QLatin1String(UntitledFileName)) return true;
    const TMsgResult answer = FDialogs.MessageBox(
        "The project has not been saved yet. Save it first: the help files are written "
        "beside the project file.",
        AppTitle, TMsgButtons::OkCancel, TMsgIcon::Information);
    // Cancel short-circuits, so SaveProjectAs is never called.
    return answer == TMsgResult::Ok && SaveProjectAs();
}

void TfrmMain::WriteHelpRTF() {
    THelpSource source{FMainEngine->Topics, FNonScrollEngine->Topics, FSession};
    const std::string path = ChangeFileExt(ProjectPath(), ".RTF");
    ShowStatusNote(this, QStringLiteral("Writing %1 ...").arg(PathFromProgram(path)));
    // The "Writing" note shows while the write runs; the "Wrote" note then replaces it.
    WriteRTF(source, path, false);
    ShowStatusNote(this, QStringLiteral("Wrote %1").arg(PathFromProgram(path)));
}

void TfrmMain::WriteHelpProject() {
    THelpSource source{FMainEngine->Topics, FNonScrollEngine->Topics, FSession};
    const std::string path = ChangeFileExt(ProjectPath(), ".HPJ");
    // WriteHPJ is given the project path; the .HPJ path above is used only in the note.
    WriteHPJ(source, ProjectPath());
    ShowStatusNote(this, QStringLiteral("Wrote %1").arg(PathFromProgram(path)));
}

void TfrmMain::RTFfile1Click() {
    RunCommand([&] {
        if (ProjectSavedForBuild()) WriteHelpRTF();
    });
}

void TfrmMain::HelpProject1Click() {
    RunCommand([&] {
        if (ProjectSavedForBuild()) WriteHelpProject();
    });
}

void TfrmMain::RTFHPJfiles1Click() {
    RunCommand([&] {
        if (!ProjectSavedForBuild()) return;
        WriteHelpRTF();
        WriteHelpProject();
        // An empty extension leaves the project path without one, so one prefix names both files
        // in the note.
        const std::string base = ChangeFileExt(ProjectPath(), "");
        ShowStatusNote(this, QStringLiteral("Wrote %1.RTF and %1.HPJ").arg(PathFromProgram(base)));
    });
}

// --- Compile --------------------------------------------------------------------

void TfrmMain::Compile1Click() {
    RunCommand([&] {
        // The run going on still needs its files.
        if (Compiling()) return;
        if (!ProjectSavedForBuild()) return;
        // An empty help compiler preference selects the built-in compiler, which compiles the
        // topics itself. Otherwise the HPJ and RTF files are written first for the outside
        // compiler to read.
        if (FSession.Prefs.HelpCompiler.empty()) {
            StartBuiltInCompiler();
            return;
        }
        WriteHelpProject();
        WriteHelpRTF();
        StartCompiler();
    });
}

void TfrmMain::SetCompileEnabled(bool enabled) {
    Compile1->setEnabled(enabled);
    BtnCompile->setEnabled(enabled);
}

void TfrmMain::StartCompiler() {
    IProcessRunner& runner = RunnerOf(FServices.Runner);
    // The output window is created on first use and then reused, so it keeps the position the user
    // gave it across runs.
    if (!FExec) FExec = new TfrmExec(this);
    FExec->BeginRun();
    FCompileJob = std::make_unique<TCompileJob>(runner, ProjectPath(), FSession.Prefs.HelpCompiler);
    // Both signals are connected before Start, so nothing the job emits while starting is lost.
    connect(FCompileJob.get(), &TCompileJob::lineAdded, FExec, &TfrmExec::AddLine);
    connect(FCompileJob.get(), &TCompileJob::finished, this, &TfrmMain::CompilerFinished);
    // Compile stays disabled until CompilerFinished enables it again. Compile1Click also returns
    // early while Compiling() is true.
    SetCompileEnabled(false);
    FCompileJob->Start();
    ShowStatusNote(this, QStringLiteral("Compiling %1 ...").arg(PathFromProgram(ProjectPath())));
}

void TfrmMain::CompilerFinished(int exitCode, const QString& failure) {
    SetCompileEnabled(true);
    // On failure the note is cleared and the failure text goes to a message box; the output window
    // comes to the front only on success.
    ShowStatusNote(this,
                   failure.isEmpty() ? QStringLiteral("The help compiler has ended") : QString());
    if (failure.isEmpty())
        FExec->EndRun();
    else
        FDialogs.MessageBox(failure.toStdString(), AppTitle, TMsgButtons::Ok, TMsgIcon::Stop);
    // Passes on the outside compiler's exit code.
    emit compileFinished(exitCode);
}

void TfrmMain::StartBuiltInCompiler() {
    const std::string hlpPath = ChangeFileExt(ProjectPath(), ".HLP");
    // The job copies the topics here, on this thread, and compiles the copy.
    FBuiltInJob =
        std::make_unique<TBuiltInCompileJob>(FMainEngine->Topics, FNonScrollEngine->Topics,
                                             FSession, hlpPath, FServices.Settings, ProgressBar1);
    if (!FExec) FExec = new TfrmExec(this);
    FExec->BeginRun();
    connect(FBuiltInJob.get(), &TBuiltInCompileJob::lineAdded, FExec, &TfrmExec::AddLine);
    connect(FBuiltInJob.get(), &TBuiltInCompileJob::finished, this,
            &TfrmMain::BuiltInCompilerFinished);
    SetCompileEnabled(false);
    FBuiltInJob->Start();
    ShowStatusNote(this, QStringLiteral("Compiling %1 ...").arg(PathFromProgram(hlpPath)));
}

void TfrmMain::BuiltInCompilerFinished(bool written, const QString& summary) {
    SetCompileEnabled(true);
    // HelpFile is read from the job that has just finished, since FBuiltInJob stays set after its
    // run.
    const QString file = PathFromProgram(FBuiltInJob->HelpFile());
    if (written)
        ShowStatusNote(this, summary.isEmpty() ? QStringLiteral("Wrote %1").arg(file) : summary);
    else
        ShowStatusNote(
            this, QStringLiteral("%1 was not written: see the Help Compiler output").arg(file));
    FExec->EndRun();
    // The built-in result becomes an exit code: 0 when the file was written, 1 otherwise.
    emit compileFinished(written ? 0 : 1);
}

// --- Help viewer ----------------------------------------------------------------

void TfrmMain::Run1Click() {
    RunCommand([&] {
        TCommandHelpViewer viewer(RunnerOf(FServices.Runner), FSession.Prefs.HelpViewer);
        // Opens the contents of the project's .HLP, the name the built-in compile also writes.
        viewer.ShowContents(ChangeFileExt(ProjectPath(), ".HLP"));
    });
}

void TfrmMain::HelpTopics1Click() {
    RunCommand([&] {
        TCommandHelpViewer viewer(RunnerOf(FServices.Runner), FSession.Prefs.HelpViewer);
        viewer.ShowContents(OwnHelpFile());
    });
}

void TfrmMain::ShowHelpContext(int number) {
    RunCommand([&] {
        TCommandHelpViewer viewer(RunnerOf(FServices.Runner), FSession.Prefs.HelpViewer);
        // The viewer is given the context number's string form from HelpContextString.
        viewer.ShowTopic(OwnHelpFile(), std::string(HelpContextString(number)));
    });
}

void TfrmMain::AddHelpKey(QWidget* widget, int number) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), widget);
    // WidgetWithChildrenShortcut makes F1 fire only while the focus is inside `widget`, so each
    // dialog and editor opens its own topic.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, [this, number] { ShowHelpContext(number); });
}

// --- Maps -------------------------------------------------------------------------

void TfrmMain::MapsClick() {
    auto* item = qobject_cast<QAction*>(sender());
    // The menu item's data holds its Tag.
    const TMapFileKind kind = MapFileKind(item ? item->data().toInt() : 1);
    RunCommand([&] {
        // Cancelling the prefix keeps "CTX_" and goes on.
        std::string prefix = "CTX_";
        // InputBox starts from "CTX_". Any answer replaces it, even an empty one, which leaves no
        // prefix.
        if (std::optional<std::string> answer =
                FDialogs.InputBox("Export maps", "Prefix: ", prefix))
            prefix = *answer;
        std::optional<QString> chosen = FServices.Files->SaveFileName(
            {QStringLiteral("Export maps"), QLatin1String(kind.Filter),
             QLatin1String(kind.DefaultExt)});
        // Cancelling the save dialog ends the command before anything is written.
        if (!chosen) return;
        // Only the scrolling-region editor's topics are written to the map.
        WriteMap(FMainEngine->Topics, kind.Language, prefix, PathToProgram(*chosen));
        ShowStatusNote(this, QStringLiteral("Wrote %1").arg(*chosen));
    });
}

} // namespace taldrin
