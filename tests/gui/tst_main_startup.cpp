// Start-up: the preferences read from the settings, the default font and
// size, the project named on the command line or remembered as the last
// project, and what the user sees when that project cannot be read.
#include "QtTestMain.h"
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "gui/CommandLine.h"
#include "gui/TaldrinProgram.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Windows are built through the fixture, except in the first test, which uses TTaldrinProgram; one
// temporary folder is shared by all tests in the class.
class TestMainStartup : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    QTemporaryDir dir;

    QString Path(const char* name) { return dir.filePath(QLatin1String(name)); }
    QString FontBoxText() {
        return f.Form->findChild<QComboBox*>(QStringLiteral("cbFontNames"))->currentText();
    }

  private slots:
    // The folder is made once for the whole class, so each test writes under file names of its
    // own.
    void init() { QVERIFY(dir.isValid()); }
    void cleanup() { f.Destroy(); }

    // Values are stored as strings. AutoSave "1" starts the timer, AutoSaveInterval "5" becomes
    // 300000 ms, so it counts minutes, and FontSize "4" shows as 14 in the size box.
    void theProgramReadsItsPreferencesAndSeedsTheMacroTable() {
        TMemorySettingsStore settings;
        for (auto [name, value] : {std::pair{"AutoSave", "1"},
                                   {"AutoSaveInterval", "5"},
                                   {"FontSize", "4"},
                                   {"Left", "40"},
                                   {"Top", "30"},
                                   {"Width", "700"},
                                   {"Height", "500"},
                                   {"TopicsApp", "0"}})
            settings.WriteString("Options", name, value);
        TTaldrinProgram program(settings, QString());
        program.Start();
        TfrmMain& main = program.MainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Starting the program seeds the macro table into the same settings store, as the Args key
        // of the BACK entry shows.
        QVERIFY(settings.Contains("Macros/BACK", "Args"));
        QCOMPARE(program.Session().Prefs.TopicsApp, 0);
        QVERIFY(main.Timer1->isActive());
        QCOMPARE(main.Timer1->interval(), 300000);
        QCOMPARE(main.cbFontSize->currentText(), QStringLiteral("14"));
        QCOMPARE(main.size(), QSize(700, 500));
        QVERIFY(main.close());
    }

    // Default preferences give MS Sans Serif at size 10, no auto-save timer, the untitled project,
    // and a status panel naming topic 1.
    void withoutSettingsTheDefaultsHold() {
        f.Create(TPreferences{});
        QVERIFY(f.Show());
        QCOMPARE(FontBoxText(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(f.Form->cbFontSize->currentText(), QStringLiteral("10"));
        QVERIFY(!f.Form->Timer1->isActive());
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
        QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(),
                 QStringLiteral("#1 Topic1"));
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // A preferred font missing from TestFonts falls back to Arial, the session font that the
    // fixture passes in Create.
    void theDefaultFontFollowsThePreference() {
        const struct {
            const char* Preferred;
            const char* Shown;
        } cases[] = {
            {"Times New Roman", "Times New Roman"},
            // Neither the preferred font nor "Courier" is installed.
            {"No Such Font", "Arial"},
        };
        for (const auto& c : cases) {
            TPreferences prefs;
            prefs.FontName = c.Preferred;
            f.Create(prefs);
            QVERIFY(f.Show());
            QCOMPARE(FontBoxText(), QLatin1String(c.Shown));
            // Each window is destroyed inside the loop, so the next case gets a window built with
            // its own preferences.
            f.Destroy();
        }
    }

    void theCommandLineProjectIsOpenedWithItsFullPath() {
        WriteTestProject(Path("Guide.qel"), {"Intro", "Second"});
        // A name relative to the working folder is taken as a full path.
        const QString before = QDir::currentPath();
        // The working folder is changed only around Create and Show and restored right after,
        // because every test in the process shares it.
        QDir::setCurrent(dir.path());
        f.Create();
        f.Form->SetStartupFile(QStringLiteral("Guide.qel"));
        QVERIFY(f.Show());
        QDir::setCurrent(before);
        // absoluteFilePath gives the same full path that the window must report for the relative
        // name.
        const QString full = QFileInfo(Path("Guide.qel")).absoluteFilePath();
        QCOMPARE(f.Form->FileName(), full);
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - ") + full);
        QCOMPARE(f.Main().Topics.Count(), 2);
        QCOMPARE(f.CurrentContext(), std::string("Intro"));
        QCOMPARE(f.Form->cbTopics->count(), 2);
        QVERIFY(!f.Session->Modified);
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // A missing file, and one holding bytes the loader rejects, must both end in one stop message
    // and leave a one-topic untitled project.
    void aCommandLineProjectThatCannotBeReadIsReported() {
        const QString missing = Path("Missing.qel");
        QFile bad(Path("Bad.qel"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("###QEL### 1 114##FONTS##\x06");
        bad.close();
        for (const QString& path : {missing, Path("Bad.qel")}) {
            f.Create();
            f.Form->SetStartupFile(path);
            QVERIFY(f.Show());
            QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
            const TShownMessage& shown = f.Dialogs.Messages[0];
            // Only the start of the text is fixed; the reason after the colon differs between the
            // two files.
            const std::string expectedStart =
                "The project could not be opened.\r" + path.toStdString() + ": ";
            QVERIFY2(shown.Text.rfind(expectedStart, 0) == 0, shown.Text.c_str());
            QCOMPARE(shown.Caption, std::string("Taldrin"));
            QCOMPARE(shown.Icon, TMsgIcon::Stop);
            // The new project stays open.
            QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));
            QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
            QCOMPARE(f.Main().Topics.Count(), 1);
            f.Destroy();
        }
    }

    // Three cases: a stored LastProject alone is opened; a named startup file wins over it; a
    // stored Untitled.qel is not read as a file and shows no message.
    void theLastProjectIsOpenedUnlessOneIsNamed() {
        WriteTestProject(Path("Last.qel"), {"LastOne"});
        WriteTestProject(Path("Named.qel"), {"NamedOne"});
        TPreferences prefs;
        prefs.LastProject = Path("Last.qel").toStdString();
        f.Create(prefs);
        QVERIFY(f.Show());
        QCOMPARE(f.Form->FileName(), Path("Last.qel"));
        QCOMPARE(f.CurrentContext(), std::string("LastOne"));
        f.Destroy();

        f.Create(prefs);
        f.Form->SetStartupFile(Path("Named.qel"));
        QVERIFY(f.Show());
        QCOMPARE(f.CurrentContext(), std::string("NamedOne"));
        f.Destroy();

        prefs.LastProject = "Untitled.qel";
        f.Create(prefs);
        QVERIFY(f.Show());
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // Third is the default topic of three. It shows first only when DisplayDefTopic is set, and
    // the status panel numbers topics from 1.
    void theDefaultTopicIsShownWhenThePreferenceAsks() {
        WriteTestProject(Path("Guide.qel"), {"Intro", "Second", "Third"}, "Third");
        for (bool display : {false, true}) {
            TPreferences prefs;
            prefs.DisplayDefTopic = display;
            f.Create(prefs);
            f.Form->SetStartupFile(Path("Guide.qel"));
            QVERIFY(f.Show());
            QCOMPARE(f.CurrentContext(), std::string(display ? "Third" : "Intro"));
            QCOMPARE(f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(),
                     QLatin1String(display ? "#3 Third" : "#1 Intro"));
            f.Destroy();
        }
    }

    // An unknown option is skipped. After "--", the next argument is the project even when it
    // starts with dashes.
    void theCommandLine() {
        // The project is the first argument that is not an option; Qt took
        // its own options before.
        const struct {
            QStringList Arguments;
            QString Project;
        } cases[] = {
            {{"taldrin"}, ""},
            {{"taldrin", "/home/a/Guide.qel"}, "/home/a/Guide.qel"},
            {{"taldrin", "--unknown", "Guide.qel"}, "Guide.qel"},
            {{"taldrin", "--", "--odd name.qel"}, "--odd name.qel"},
        };
        for (const auto& c : cases)
            QCOMPARE(ProjectArgument(c.Arguments), c.Project);

        // Writable char arrays, because AnswerCommandLine takes argc and argv the way main does;
        // each array ends with nullptr, as argv does.
        char program[] = "taldrin", version[] = "--version", help[] = "-h", file[] = "x.qel",
             end[] = "--";
        char* asksVersion[] = {program, file, version, nullptr};
        // --version is still answered when it comes after a file name, with exit code 0.
        const TCommandLineAnswer v = AnswerCommandLine(3, asksVersion);
        QVERIFY(v.Answered);
        QCOMPARE(v.ExitCode, 0);
        QCOMPARE(v.Text, std::string("Taldrin 1.1.14\n"));
        char* asksHelp[] = {program, help, nullptr};
        QVERIFY(AnswerCommandLine(2, asksHelp).Text.starts_with("Usage: taldrin"));
        // After "--", --version counts as a file name, so nothing is answered.
        char* opens[] = {program, end, version, nullptr};
        QVERIFY(!AnswerCommandLine(3, opens).Answered);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainStartup)
#include "tst_main_startup.moc"
