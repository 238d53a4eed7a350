// The build commands of the main window: Export RTF and help project,
// Compile with its output window (the compiler runs while the window stays
// responsive), Run ( View Help ) and the context map export.
#include "QtTestMain.h"
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "gui/ExecWindow.h"
#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each slot works on a fresh temporary folder holding a three-topic project. cleanup releases any
// held runner before the window is destroyed, so one failing check cannot leave the next test
// waiting on a compile.
class TestMainBuild : public QObject {
    Q_OBJECT

  private:
    // The window under test, with the recording dialogs and the fake process runner it uses.
    // Create and Destroy bracket each test.
    TMainWindowFixture f;
    // Recreated in every init, so each test writes its project and help files into an empty
    // folder. Resetting it deletes the previous folder.
    std::unique_ptr<QTemporaryDir> dir;

    // Absolute path of a file in the test's folder. It only works after init has made dir.
    QString Path(const char* name) { return dir->filePath(QLatin1String(name)); }
    // Creates the window with the given preferences, points it at the Guide.qel written by init,
    // and shows it. An empty message list shows the project loaded without complaint. A failing
    // QVERIFY here returns only from Open, not from the calling test.
    void Open(TPreferences prefs = {}) {
        f.Create(std::move(prefs));
        f.Form->SetStartupFile(Path("Guide.qel"));
        QVERIFY(f.Show());
        QVERIFY(f.Dialogs.Messages.empty());
    }
    // Until `runs` compiler runs have ended. The time limit is a guard
    // against a run that never ends, not a measure.
    bool WaitForCompiler(QSignalSpy& spy, int runs = 1) {
        // QSignalSpy counts every emission since it was made. So with runs = 2, this waits for a
        // second compileFinished after the first was already caught.
        while (spy.size() < runs)
            if (!spy.wait(60000)) return false;
        return true;
    }
    // The outside compiler (the fake runner) instead of the built-in one.
    static TPreferences OutsideCompiler(const char* command = "HCRTF.EXE") {
        TPreferences prefs;
        // A HelpCompiler setting selects the outside route. The tests below show the command line
        // is this value with " /x" added, so "wine HCRTF.EXE" becomes "wine HCRTF.EXE /x".
        prefs.HelpCompiler = command;
        return prefs;
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Three topics in this order: Next1Click from Intro lands on Shapes, and the built-in
        // summary reports 3 topics.
        WriteTestProject(Path("Guide.qel"), {"Intro", "Shapes", "Colours"});
    }
    void cleanup() {
        f.Runner.Release(); // a failed check must not leave a run waiting
        f.Destroy();
    }

    // The RTF and HPJ exports are separate commands, so writing the RTF alone leaves no HPJ. The
    // combined command writes both again after they are removed.
    void exportWritesTheHelpSources() {
        Open();
        f.Form->RTFfile1Click();
        QVERIFY(FileBytes(Path("Guide.RTF")).startsWith("{\\rtf1"));
        QVERIFY(!QFile::exists(Path("Guide.HPJ")));
        f.Form->HelpProject1Click();
        QVERIFY(FileBytes(Path("Guide.HPJ")).contains("[OPTIONS]"));
        QVERIFY(QFile::remove(Path("Guide.RTF")));
        QVERIFY(QFile::remove(Path("Guide.HPJ")));
        f.Form->RTFHPJfiles1Click();
        QVERIFY(QFile::exists(Path("Guide.RTF")));
        QVERIFY(QFile::exists(Path("Guide.HPJ")));
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // With no file name, a help command first asks to save. Cancelling the question, or giving no
    // name in the file dialog, stops both export and compile: no files are written and no run is
    // started.
    void anUntitledProjectIsSavedBeforeItsHelpFilesAreWritten() {
        f.Create();
        QVERIFY(f.Show());
        const QString work = QDir::currentPath();
        // The working folder is switched to the temporary folder, so a file written relative to it
        // would be caught by the Untitled* check. It is restored before the later checks.
        QVERIFY(QDir::setCurrent(dir->path()));
        // Cancelled, or no name chosen: nothing is written anywhere.
        for (TMsgResult answer : {TMsgResult::Cancel, TMsgResult::Ok}) {
            f.Dialogs.Answer = answer;
            f.Dialogs.FileAnswer.reset();
            f.Form->RTFHPJfiles1Click();
            f.Form->Compile1Click();
        }
        QVERIFY(QDir(dir->path()).entryList(QStringList{QStringLiteral("Untitled*")}).isEmpty());
        QVERIFY(f.Runner.Started.empty());
        // The questions were shown with the program's name as their caption.
        QVERIFY(!f.Dialogs.Messages.empty());
        QCOMPARE(f.Dialogs.Messages.back().Caption, std::string("Taldrin"));

        // Saved: the help files lie beside the project, and the status bar
        // names the file written.
        f.Dialogs.Answer = TMsgResult::Ok;
        // Answering the save dialog names the project, and the help files take its base name:
        // New.qel gives New.RTF and then New.HPJ.
        f.Dialogs.FileAnswer = Path("New.qel");
        f.Form->RTFfile1Click();
        QVERIFY(QDir::setCurrent(work));
        QVERIFY(QFile::exists(Path("New.qel")));
        QVERIFY(FileBytes(Path("New.RTF")).startsWith("{\\rtf1"));
        QCOMPARE(f.Form->FileName(), Path("New.qel"));
        QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text(),
                 QStringLiteral("Wrote ") + Path("New.RTF"));
        // Named now: no question the second time.
        const size_t asked = f.Dialogs.Messages.size();
        f.Form->HelpProject1Click();
        // An unchanged message count shows the save question was not asked again once the project
        // has a name.
        QCOMPARE(f.Dialogs.Messages.size(), asked);
        QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text(),
                 QStringLiteral("Wrote ") + Path("New.HPJ"));
    }

    // With no outside compiler set, the built-in compiler writes Guide.HLP. The runner stays
    // unused, and no HPJ or RTF is left in the folder.
    void compileWritesTheHelpFileWithTheBuiltInCompiler() {
        Open();
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        f.Form->Compile1Click();
        // These are checked right after the click, before events run: the compile is still going,
        // and both Compile commands are disabled until it ends.
        QVERIFY(f.Form->Compiling());
        QVERIFY(!f.Form->Compile1->isEnabled());
        QVERIFY(!f.Form->BtnCompile->isEnabled());
        // Commands run meanwhile.
        f.Form->Next1Click();
        QCOMPARE(f.CurrentContext(), std::string("Shapes"));
        QVERIFY(WaitForCompiler(finished));
        // The first signal argument is the result code: 0 here, and 1 when the file could not be
        // written.
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QVERIFY(f.Runner.Started.empty());
        QVERIFY(f.Form->Compile1->isEnabled());
        QVERIFY(f.Form->BtnCompile->isEnabled());
        // The bar went once over every topic as it went into the file, and
        // is hidden again.
        QVERIFY(!f.Form->ProgressBar1->isVisible());
        // The maximum equals the topic count, 3, and the value reaching 3 shows every topic was
        // counted.
        QCOMPARE(f.Form->ProgressBar1->maximum(), 3);
        QCOMPARE(f.Form->ProgressBar1->value(), 3);
        // Only the first four bytes of the written file are compared.
        QVERIFY(FileBytes(Path("Guide.HLP")).startsWith(QByteArray("\x3F\x5F\x03\x00", 4)));
        for (const char* name : {"Guide.HPJ", "Guide.RTF"})
            QVERIFY2(!QFile::exists(Path(name)), name);

        // The output window also shows the built-in compiler's lines. The last line is the
        // summary, and the status panel repeats it exactly.
        TfrmExec* exec = f.Form->ExecWindow();
        QVERIFY(exec && exec->isVisible());
        QVERIFY(!exec->Lines().isEmpty());
        const QString summary = exec->Lines().back();
        QVERIFY2(summary.startsWith(QStringLiteral("Guide.HLP: 3 topics, ")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral(" bytes, ")), qPrintable(summary));
        QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text(), summary);
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // An unknown macro name gives a warning line before the summary line. The result is still 0,
    // the file is still written, and there are exactly two lines.
    void builtInCompileWarningsComeBeforeTheSummary() {
        Open();
        // A macro the macro table does not know: a warning, and the file is written.
        f.Main().Topics.Items(1).Macros = "NoSuchMacro()";
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        f.Form->Compile1Click();
        QVERIFY(WaitForCompiler(finished));
        QCOMPARE(finished.first().at(0).toInt(), 0);
        const QStringList lines = f.Form->ExecWindow()->Lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Warning: ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QStringLiteral("NoSuchMacro")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Guide.HLP: 3 topics")), qPrintable(lines[1]));
        QVERIFY(QFile::exists(Path("Guide.HLP")));
    }

    // A folder with the help file's name makes the write fail. The result is 1, the last output
    // line starts with "Error: ", the status panel names the path, and Compile is offered again.
    void aBuiltInCompileThatWritesNothingSaysWhy() {
        Open();
        // A folder of the help file's name: the file cannot be written.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Guide.HLP")));
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        f.Form->Compile1Click();
        QVERIFY(WaitForCompiler(finished));
        QCOMPARE(finished.first().at(0).toInt(), 1);
        const QStringList lines = f.Form->ExecWindow()->Lines();
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.back().startsWith(QStringLiteral("Error: ")), qPrintable(lines.back()));
        QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text(),
                 Path("Guide.HLP") +
                     QStringLiteral(" was not written: see the Help Compiler output"));
        QVERIFY(f.Form->Compile1->isEnabled());
    }

    // With the outside compiler, the runner gets the configured command line with " /x", the
    // project file as a relative backslash path, and the project folder as its working folder.
    void compileRunsTheCompilerAndShowsItsLog() {
        Open(OutsideCompiler());
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        f.Form->Compile1Click();
        QVERIFY(WaitForCompiler(finished));
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QCOMPARE(f.Runner.Started.size(), size_t(1));
        const TProcessCommand& command = f.Runner.Started[0].Command;
        QCOMPARE(command.CommandLine, std::string("HCRTF.EXE /x"));
        QCOMPARE(command.Arguments, std::vector<std::string>{".\\Guide.HPJ"});
        QCOMPARE(QString::fromStdString(command.Folder), dir->path());
        // The sources were there for the compiler, and are gone after it.
        QVERIFY(f.Runner.Started[0].HpjExisted);
        QVERIFY(f.Runner.Started[0].RtfExisted);
        for (const char* name : {"Guide.HPJ", "Guide.RTF", "Guide.LOG"})
            QVERIFY2(!QFile::exists(Path(name)), name);

        TfrmExec* exec = f.Form->ExecWindow();
        QVERIFY(exec);
        QCOMPARE(exec->windowTitle(), QStringLiteral("Help Compiler output"));
        QVERIFY(exec->isVisible());
        QVERIFY(exec->Memo1->isReadOnly());
        // A tab is seven blanks; the unfinished last line comes at the end.
        QCOMPARE(exec->Lines(),
                 QStringList({QStringLiteral("Compiling       Guide.RTF"), QStringLiteral("Done."),
                              QStringLiteral("last line")}));
        QVERIFY(f.Dialogs.Messages.empty());

        // A second run starts with an empty window.
        f.Runner.LogText = "again\n";
        // LogText ends in a newline, so the window shows "again" followed by an empty line, and
        // nothing from the first run remains.
        f.Form->Compile1Click();
        QVERIFY(WaitForCompiler(finished, 2));
        QCOMPARE(exec->Lines(), QStringList({QStringLiteral("again"), QString()}));
    }

    void theWindowStaysResponsiveWhileTheCompilerRuns() {
        Open(OutsideCompiler());
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        // Hold keeps the fake run from ending until Release, so the test can act while Compiling()
        // is true.
        f.Runner.Hold = true;
        f.Form->Compile1Click();
        QVERIFY(f.Form->Compiling());
        QVERIFY(!f.Form->Compile1->isEnabled());
        QVERIFY(!f.Form->BtnCompile->isEnabled());
        // Events are handled and commands run meanwhile.
        QCoreApplication::processEvents();
        f.Form->Next1Click();
        QCOMPARE(f.CurrentContext(), std::string("Shapes"));
        // No second run, and no closing while the compiler works.
        f.Form->Compile1Click();
        // close() returns false, and the one message explains why. The second Compile click added
        // no message and, as checked later, started no run.
        QVERIFY(!f.Form->close());
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(
            f.Dialogs.Messages[0].Text,
            std::string("The help compiler is still running. Close Taldrin when it has ended."));
        QVERIFY(f.Form->isVisible());

        // Release lets the held run end. Only one run was started despite the second click, and
        // the default log gives three lines.
        f.Runner.Release();
        QVERIFY(WaitForCompiler(finished));
        QCOMPARE(f.Runner.Started.size(), size_t(1));
        QVERIFY(!f.Form->Compiling());
        QVERIFY(f.Form->Compile1->isEnabled());
        QVERIFY(f.Form->BtnCompile->isEnabled());
        QCOMPARE(f.Form->ExecWindow()->Lines().size(), 3);
    }

    // FailWith makes the runner report a start failure with that code. The code appears in
    // brackets in both the output line and the message, and Compile is enabled again.
    void aCompilerThatCannotStartIsReported() {
        Open(OutsideCompiler("wine HCRTF.EXE"));
        f.Runner.FailWith = 2;
        QSignalSpy finished(f.Form.get(), &TfrmMain::compileFinished);
        f.Form->Compile1Click();
        QVERIFY(WaitForCompiler(finished));
        // The configured command keeps its prefix; only " /x" is added.
        QCOMPARE(f.Runner.Started[0].Command.CommandLine, std::string("wine HCRTF.EXE /x"));
        QCOMPARE(
            f.Form->ExecWindow()->Lines(),
            QStringList({QStringLiteral("ERROR - Could not find HCRTF.EXE Help Compiler. [2]")}));
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("Could not find Help Compiler[2]"));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Taldrin"));
        QVERIFY(f.Form->Compile1->isEnabled());
    }

    // Run passes the project's HLP path to the default viewer command. A start failure with code 2
    // gives one message naming the command, the error, and how to get a viewer.
    void runOpensTheHelpFileInTheViewer() {
        Open();
        f.Form->Run1Click();
        QCOMPARE(f.Runner.Started.size(), size_t(1));
        QCOMPARE(f.Runner.Started[0].Command.CommandLine, std::string("wine winhlp32"));
        QCOMPARE(f.Runner.Started[0].Command.Arguments,
                 std::vector<std::string>{Path("Guide.HLP").toStdString()});

        f.Runner.FailWith = 2;
        f.Form->Run1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text,
                 std::string("Could not start the help viewer \"wine winhlp32\": "
                             "No such file or directory [2]. The help viewer comes with Wine: "
                             "install the package \"wine\" (apt-get install wine), or name "
                             "another viewer in View > Options."));
    }

    void helpOpensTheProgramsHelpAtTheTopicOfTheDialog() {
        Open();
        // Each dialog's &Help button starts the viewer with -i, the dialog's topic context, and
        // the program's own help file. The topic properties dialog shares the button topic through
        // its macros page.
        const struct {
            const char* Dialog;
            const char* Context;
        } cases[] = {
            {"frmButtonProps", "ButtonProperties"}, {"frmDefMacro", "ButtonProperties"},
            {"frmTopicProp", "ButtonProperties"}, // the button on its macros page
            {"frmWindows", "WindowDefinitions"},    {"frmHelpMacros", "StartupMacros"},
        };
        for (const auto& c : cases) {
            // Cleared on each pass, so index 0 is this button's run.
            f.Runner.Started.clear();
            auto* dialog = f.Form->findChild<QDialog*>(QLatin1String(c.Dialog));
            QVERIFY2(dialog, c.Dialog);
            auto* help = dialog->findChild<QPushButton*>(QStringLiteral("btnHelp"));
            QVERIFY2(help, c.Dialog);
            QCOMPARE(help->text(), QStringLiteral("&Help"));
            help->click();
            QCOMPARE(f.Runner.Started.size(), size_t(1));
            const TProcessCommand& command = f.Runner.Started[0].Command;
            QCOMPARE(command.CommandLine, std::string("wine winhlp32"));
            QCOMPARE(command.Arguments.size(), size_t(3));
            QCOMPARE(command.Arguments[0], std::string("-i"));
            QCOMPARE(command.Arguments[1], std::string(c.Context));
            QVERIFY2(command.Arguments[2].ends_with("/qel.hlp"), command.Arguments[2].c_str());
        }

        // F1 in the editor opens the editor's topic.
        f.Runner.Started.clear();
        // F1 arrives as a key event, so the window must be active and the editor focused before it
        // is sent.
        f.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
        f.Form->MainEditor->setFocus();
        QTest::keyClick(f.Form->MainEditor, Qt::Key_F1);
        QCOMPARE(f.Runner.Started.size(), size_t(1));
        QCOMPARE(f.Runner.Started[0].Command.Arguments[1], std::string("Editor"));

        // F1 in a dialog opens the dialog's topic.
        f.Runner.Started.clear();
        auto* jump = f.Form->findChild<QDialog*>(QStringLiteral("frmJumpProp"));
        QVERIFY(jump);
        jump->show();
        jump->activateWindow();
        // Activation arrives asynchronously, so this polls until the dialog is the active window.
        QTRY_COMPARE(QApplication::activeWindow(), jump);
        QTest::keyClick(jump, Qt::Key_F1);
        // The dialog is hidden right after the key; the runner has already recorded the start.
        jump->hide();
        QCOMPARE(f.Runner.Started.size(), size_t(1));
        QCOMPARE(f.Runner.Started[0].Command.Arguments[1], std::string("JumpProperties"));
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // Each map command asks for a prefix, starting from CTX_, then for a save file. It writes one
    // line per topic with padded names and CRLF endings. C uses hex numbers, Pascal and VB
    // decimal. With no answer set, the prefix stays CTX_; an empty prefix gives bare names.
    void mapsAreExportedInTheChosenLanguage() {
        Open();
        const struct {
            const char* Item;
            std::optional<std::string> Prefix;
            const char* Filter;
            const char* Ext;
            const char* Expected;
        } cases[] = {
            {"CC1", std::nullopt, "C, C++ Header file (*.H)|*.H", "H",
             "#define CTX_Intro                0x1\r\n"
             "#define CTX_Shapes               0x2\r\n"
             "#define CTX_Colours              0x3\r\n"},
            {"Pascal1", "ID_", "Pascal include file (*.INC)|*.INC", "INC",
             "Const\r\n"
             "  ID_Intro                = 1;\r\n"
             "  ID_Shapes               = 2;\r\n"
             "  ID_Colours              = 3;\r\n"},
            {"VBBasic1", "", "VB, Basic Text file (*.TXT)|*.TXT", "TXT",
             "Public Const Intro                = 1\r\n"
             "Public Const Shapes               = 2\r\n"
             "Public Const Colours              = 3\r\n"},
        };
        for (const auto& c : cases) {
            f.Dialogs.InputBoxes.clear();
            f.Dialogs.FileDialogs.clear();
            f.Dialogs.InputAnswer = c.Prefix;
            // The target is named after the menu item, so each language writes its own file.
            const QString target = Path(c.Item);
            f.Dialogs.FileAnswer = target;
            f.Form->findChild<QAction*>(QLatin1String(c.Item))->trigger();
            QCOMPARE(f.Dialogs.InputBoxes.size(), size_t(1));
            QCOMPARE(f.Dialogs.InputBoxes[0].Caption, std::string("Export maps"));
            QCOMPARE(f.Dialogs.InputBoxes[0].Prompt, std::string("Prefix: "));
            QCOMPARE(f.Dialogs.InputBoxes[0].Initial, std::string("CTX_"));
            QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
            QVERIFY(f.Dialogs.FileDialogs[0].Save);
            QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter, QLatin1String(c.Filter));
            QCOMPARE(f.Dialogs.FileDialogs[0].Request.DefaultExt, QLatin1String(c.Ext));
            QCOMPARE(FileBytes(target), QByteArray(c.Expected));
        }
        // A cancelled save dialog writes nothing.
        f.Dialogs.FileAnswer.reset();
        // With FileAnswer reset, the save dialog returns no name, and the command ends without a
        // message.
        f.Form->findChild<QAction*>(QStringLiteral("CC1"))->trigger();
        QVERIFY(f.Dialogs.Messages.empty());
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainBuild)
#include "tst_main_build.moc"
