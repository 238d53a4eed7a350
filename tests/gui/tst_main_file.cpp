// The project file commands of the main window: New, Open, Reopen, Save,
// Save As with the backup copy, the save question, auto-save, the settings
// written at close, and files dropped on the window.
#include "QtTestMain.h"
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>

#include "DropFiles.h"
#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each test starts from a fresh window and a new temporary folder. The folder holds Alpha.qel,
// with three topics and a non-scrolling region on the first, and Beta.qel, with one topic. Dialogs
// are the fixture's recording ones and answer with whatever values the test has preset.
class TestMainFile : public QObject {
    Q_OBJECT

  private:
    // init() rebuilds it and cleanup() destroys it, so the session, dialog records and settings
    // never carry over from one test to the next.
    TMainWindowFixture f;
    // init() replaces it, and a QTemporaryDir removes its folder when it is destroyed, so each
    // test gets empty files of its own.
    std::unique_ptr<QTemporaryDir> dir;

    // Two overloads let both QString and string-literal names resolve to a file inside the current
    // temporary folder.
    QString Path(const QString& name) { return dir->filePath(name); }
    QString Path(const char* name) { return dir->filePath(QLatin1String(name)); }
    // The answer is set for this one Open and then reset. Any later file dialog in the same test
    // is cancelled unless the test sets a new answer.
    void OpenThroughDialog(const QString& path) {
        f.Dialogs.FileAnswer = path;
        f.Form->Open1Click();
        f.Dialogs.FileAnswer.reset();
    }
    // Reads the topic combo box entries in order, so they can be compared with the contexts
    // written into the project.
    QStringList TopicBox() {
        QStringList items;
        for (int i = 0; i < f.Form->cbTopics->count(); ++i)
            items << f.Form->cbTopics->itemText(i);
        return items;
    }
    // Changes the main editor and raises the session flag by hand, so the save question and
    // auto-save see a changed project. The inserted text is 8 characters long, which later TextLen
    // checks rely on.
    void Modify() {
        f.Main().InsertText("Changed ", 0);
        f.Session->Modified = true;
    }
    void Drop(const QStringList& paths) { DropFiles(f.Form.get(), paths); }
    // An absent key reads as "<missing>", so a test can tell a setting that was never written from
    // an empty one.
    std::string Setting(const char* section, const char* name) {
        return f.Settings.ReadString(section, name).value_or("<missing>");
    }

  private slots:
    // Alpha's region is on topic 0 (AlphaOne) and its default topic is empty. Settings are cleared
    // before Create, so the reopen list and the stored options start empty.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        WriteTestProject(Path("Alpha.qel"), {"AlphaOne", "AlphaTwo", "AlphaThree"}, {}, 0);
        WriteTestProject(Path("Beta.qel"), {"BetaOne"});
        f.Settings.Clear();
        f.Create();
        QVERIFY(f.Show());
    }
    // Destroy clears the modified flag first, so tearing the window down never raises a save
    // question.
    void cleanup() { f.Destroy(); }

    // With no file answer set, the open dialog is cancelled and the window stays on the untitled
    // project. The recorded request still shows the project filter and extension.
    void openReadsTheChosenProject() {
        f.Form->Open1Click(); // cancelled
        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QVERIFY(!f.Dialogs.FileDialogs[0].Save);
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter, QStringLiteral("Taldrin (*.QEL)|*.QEL"));
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.DefaultExt, QStringLiteral("qel"));
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));

        OpenThroughDialog(Path("Alpha.qel"));
        QCOMPARE(f.Form->FileName(), Path("Alpha.qel"));
        // Only the name, unlike a project opened at start.
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Alpha.qel"));
        QCOMPARE(TopicBox(), QStringList({"AlphaOne", "AlphaTwo", "AlphaThree"}));
        // After opening, the first topic is current; Alpha's default topic is empty.
        QCOMPARE(f.CurrentContext(), std::string("AlphaOne"));
        // Its first topic has a non-scrolling region: that editor shows.
        QVERIFY(f.NonScroll().Visible());
        QVERIFY(f.Form->NonScrollEditor->isVisible());
        // A freshly opened project is unmodified, and opening it shows no message.
        QVERIFY(!f.Session->Modified);
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // Alpha is opened and its second topic is changed. No is the answer to the save question, then
    // a missing file is tried. Message 0 is therefore the save question and message 1 is the
    // error, and everything set up before the attempt must survive it.
    void aFailedOpenKeepsTheProjectAndSaysWhy() {
        OpenThroughDialog(Path("Alpha.qel"));
        f.Main().NextTopic();
        Modify();
        f.Dialogs.Answer = TMsgResult::No; // do not save the changes
        OpenThroughDialog(Path("Missing.qel"));
        QCOMPARE(f.Dialogs.Messages.size(), size_t(2));
        // The text is a fixed first line, a carriage return, then the path and the system error.
        QCOMPARE(f.Dialogs.Messages[1].Text,
                 "The project could not be opened.\r" + Path("Missing.qel").toStdString() +
                     ": cannot open the file: No such file or directory");
        QCOMPARE(f.Dialogs.Messages[1].Caption, std::string("Taldrin"));
        QCOMPARE(f.Dialogs.Messages[1].Icon, TMsgIcon::Stop);
        QCOMPARE(f.Form->FileName(), Path("Alpha.qel"));
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Alpha.qel"));
        // The topic count, the current topic and the modified flag together show that the failed
        // load neither replaced nor reset the old project.
        QCOMPARE(f.Main().Topics.Count(), 3);
        QCOMPARE(f.CurrentContext(), std::string("AlphaTwo"));
        QVERIFY(f.Session->Modified);
        // A project is listed only when the window leaves it, and here the window stayed on Alpha,
        // so the reopen list stays empty.
        QVERIFY(f.Form->ReopenItems().isEmpty());
        // The progress bar must not remain visible after the failed load.
        QVERIFY(!f.Form->ProgressBar1->isVisible());
    }

    // Cancel on the save question stops New and leaves the project untouched. No discards the
    // changes and starts a one-topic project named Untitled.qel.
    void newAsksToSaveAndStartsAfresh() {
        OpenThroughDialog(Path("Alpha.qel"));
        Modify();
        f.Dialogs.Answer = TMsgResult::Cancel;
        f.Form->New1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("Save changes to project Alpha.qel"));
        QCOMPARE(f.Dialogs.Messages[0].Buttons, TMsgButtons::YesNoCancel);
        QCOMPARE(f.Main().Topics.Count(), 3);

        f.Dialogs.Answer = TMsgResult::No;
        f.Form->New1Click();
        QCOMPARE(f.Main().Topics.Count(), 1);
        QCOMPARE(f.NonScroll().Topics.Count(), 1);
        QCOMPARE(f.CurrentContext(), std::string("Topic1"));
        // Both editors are emptied, and the non-scrolling editor hides because the new topic has
        // no region.
        QCOMPARE(f.Main().TextLen(), 0);
        QCOMPARE(f.NonScroll().TextLen(), 0);
        QVERIFY(!f.Form->NonScrollEditor->isVisible());
        QCOMPARE(TopicBox(), QStringList({"Topic1"}));
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
        QVERIFY(!f.Session->Modified);
        // The project file itself was not touched.
        QVERIFY(!QFile::exists(Path("Alpha.~qe")));
    }

    // Save on a named project writes without any dialog, and the previous file's bytes are kept as
    // Alpha.~qe.
    void saveKeepsABackupOfThePreviousFile() {
        OpenThroughDialog(Path("Alpha.qel"));
        const QByteArray before = FileBytes(Path("Alpha.qel"));
        Modify();
        f.Form->Save1Click();
        QVERIFY(f.Dialogs.FileDialogs.size() == 1); // only the Open
        QCOMPARE(FileBytes(Path("Alpha.~qe")), before);
        QVERIFY(FileBytes(Path("Alpha.qel")) != before);
        QVERIFY(!f.Session->Modified);
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Alpha.qel"));

        // What was saved reads back.
        f.Form->New1Click();
        OpenThroughDialog(Path("Alpha.qel"));
        // Reading the file back proves the edit was written: 24 characters, the 8 of "Changed "
        // plus the 16 of "Text of AlphaOne".
        QCOMPARE(f.Main().TextLen(), int32_t(std::string("Changed Text of AlphaOne").size()));
    }

    // Save on an untitled project becomes Save As. With no file answer, the save dialog is
    // cancelled and the name stays Untitled.qel.
    void saveAsNamesTheProject() {
        f.Form->Save1Click(); // untitled: Save As, cancelled
        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QVERIFY(f.Dialogs.FileDialogs[0].Save);
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter, QStringLiteral("Taldrin (*.QEL)|*.QEL"));
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));

        // Over an existing file: that file is kept as the backup.
        const QByteArray beta = FileBytes(Path("Beta.qel"));
        // Saving over Beta.qel moves Beta's old bytes to Beta.~qe. Beta.qel then holds the
        // untitled project, whose one topic is Topic1.
        f.Dialogs.FileAnswer = Path("Beta.qel");
        f.Form->Saveas1Click();
        QCOMPARE(f.Form->FileName(), Path("Beta.qel"));
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Beta.qel"));
        QCOMPARE(FileBytes(Path("Beta.~qe")), beta);
        f.Form->New1Click();
        OpenThroughDialog(Path("Beta.qel"));
        QCOMPARE(f.CurrentContext(), std::string("Topic1"));
    }

    // Saving into a folder that does not exist fails. The window keeps its name and title, and the
    // project stays modified.
    void aFailedSaveAsKeepsTheName() {
        Modify();
        f.Dialogs.FileAnswer = Path("no-such-folder/Guide.qel");
        f.Form->Saveas1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        // rfind from position 0 can only match at the start, so this checks that the text begins
        // with the path and the write error; the rest of the text is left open.
        QVERIFY2(f.Dialogs.Messages[0].Text.rfind(Path("no-such-folder/Guide.qel").toStdString() +
                                                      ": cannot write the file",
                                                  0) == 0,
                 f.Dialogs.Messages[0].Text.c_str());
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
        QVERIFY(f.Session->Modified);
    }

    void theSaveQuestionGoesOnOnlyWhenTheProjectWasSaved() {
        // Yes, then the Save As dialog cancelled: the changes would be lost,
        // so New does not go on.
        Modify();
        // The answer stays Yes for the second New below; only the file answer changes between the
        // two calls.
        f.Dialogs.Answer = TMsgResult::Yes;
        f.Form->New1Click();
        // The single file dialog recorded here is the Save As that the Yes answer opened.
        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QVERIFY(f.Session->Modified);
        QVERIFY(f.Main().TextLen() > 0);

        // Yes, and a name chosen: saved, then a new project.
        f.Dialogs.FileAnswer = Path("Saved.qel");
        // The second New asks again, this time saves to Saved.qel, and then starts the new
        // project, so the name goes back to Untitled.qel.
        f.Form->New1Click();
        QVERIFY(QFile::exists(Path("Saved.qel")));
        QCOMPARE(f.Main().TextLen(), 0);
        QCOMPARE(f.Form->FileName(), QStringLiteral("Untitled.qel"));
        QVERIFY(!f.Session->Modified);
    }

    // Timer1Timer is called directly, the way the timer would call it, so the test does not wait
    // out the interval.
    void autoSaveWritesOnlyANamedModifiedProject() {
        // Untitled and modified: nothing, not even a dialog.
        Modify();
        f.Form->Timer1Timer();
        QVERIFY(f.Dialogs.FileDialogs.empty());
        QVERIFY(f.Dialogs.Messages.empty());

        // No answers the save question that opening Alpha raises over the modified untitled
        // project. That message is then cleared, so the final check sees only messages from
        // auto-save.
        f.Dialogs.Answer = TMsgResult::No;
        OpenThroughDialog(Path("Alpha.qel"));
        f.Dialogs.Messages.clear();
        const QByteArray before = FileBytes(Path("Alpha.qel"));
        // The project is not modified, so nothing is written, as the missing backup file shows.
        f.Form->Timer1Timer(); // not modified
        QVERIFY(!QFile::exists(Path("Alpha.~qe")));

        Modify();
        f.Form->Timer1Timer();
        // Once modified, auto-save does the same backup-then-write as Save and shows no message.
        QCOMPARE(FileBytes(Path("Alpha.~qe")), before);
        QVERIFY(FileBytes(Path("Alpha.qel")) != before);
        QVERIFY(!f.Session->Modified);
        QVERIFY(f.Dialogs.Messages.empty());
    }

    // The interval preference is in milliseconds: 5 * 60000 = 300000, the timer interval checked
    // below.
    void theTimerFollowsThePreference() {
        TPreferences prefs;
        prefs.AutoSave = true;
        prefs.AutoSaveInterval = 5 * 60000;
        // The window is rebuilt with these preferences, since init built it with the defaults.
        f.Destroy();
        f.Create(prefs);
        QVERIFY(f.Show());
        QVERIFY(f.Form->Timer1->isActive());
        QCOMPARE(f.Form->Timer1->interval(), 300000);
        // Stopped while the close question is asked; running again when
        // closing was refused.
        Modify();
        f.Dialogs.Answer = TMsgResult::Cancel;
        // Cancel on the close question makes close() return false.
        QVERIFY(!f.Form->close());
        QVERIFY(f.Form->Timer1->isActive());
    }

    void theReopenListCollectsLeftProjects() {
        WriteTestProject(Path("Gamma.qel"), {"GammaOne"});
        OpenThroughDialog(Path("Alpha.qel"));
        QVERIFY(f.Form->ReopenItems().isEmpty()); // "Untitled.qel" is never listed
        OpenThroughDialog(Path("Beta.qel"));
        OpenThroughDialog(Path("Gamma.qel"));
        OpenThroughDialog(Path("Alpha.qel"));
        OpenThroughDialog(Path("Beta.qel")); // Alpha is listed already
        // Trace: opening Beta leaves Alpha (list: Alpha); Gamma leaves Beta (Alpha, Beta); Alpha
        // leaves Gamma (Alpha, Beta, Gamma); Beta leaves Alpha, which is already listed, so
        // nothing changes.
        QCOMPARE(f.Form->ReopenItems(),
                 QStringList({Path("Alpha.qel"), Path("Beta.qel"), Path("Gamma.qel")}));

        // Reopen reads the item's project and leaves the list alone.
        QList<QAction*> items = f.Form->Reopen1->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2]->text(), Path("Gamma.qel"));
        // Triggering the action opens Gamma. The project it leaves, Beta, is already listed, so
        // the size stays 3.
        items[2]->trigger();
        QCOMPARE(f.Form->FileName(), Path("Gamma.qel"));
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Taldrin - Gamma.qel"));
        QCOMPARE(f.CurrentContext(), std::string("GammaOne"));
        QCOMPARE(f.Form->ReopenItems().size(), 3);
    }

    // Keys 0 to 10 give eleven entries. Key 12 comes after the missing key 11 and is not loaded,
    // so the list starts at 11 entries.
    void aFullReopenListTakesNewItemsAtTheTop() {
        for (int i = 0; i < 11; ++i)
            f.Settings.WriteString("Reopen", std::to_string(i),
                                   Path(QStringLiteral("P%1.qel").arg(i)).toStdString());
        f.Settings.WriteString("Reopen", "12", "/after/a/gap.qel");
        f.Destroy();
        f.Create();
        QVERIFY(f.Show());
        QCOMPARE(f.Form->ReopenItems().size(), 11);
        // Opening Alpha leaves Untitled, which is never listed. Opening Beta then leaves Alpha,
        // which goes to the top of the full list. That pushes P10 off the end, so P9 is last.
        OpenThroughDialog(Path("Alpha.qel"));
        OpenThroughDialog(Path("Beta.qel"));
        QStringList items = f.Form->ReopenItems();
        QCOMPARE(items.size(), 11);
        QCOMPARE(items.first(), Path("Alpha.qel"));
        QCOMPARE(items[1], Path("P0.qel"));
        QCOMPARE(items.last(), Path("P9.qel"));
    }

    // SavePos is set after the window was built, yet close still writes the bounds. Close also
    // stores the current project as LastProject and the reopen list under numbered keys.
    void closingWritesTheSettings() {
        f.Settings.WriteString("Options", "SavePos", "1");
        OpenThroughDialog(Path("Alpha.qel"));
        OpenThroughDialog(Path("Beta.qel"));
        f.Form->move(50, 60);
        f.Form->resize(640, 480);
        QVERIFY(f.Form->close());
        QCOMPARE(Setting("Options", "LastProject"), Path("Beta.qel").toStdString());
        QCOMPARE(Setting("Options", "Width"), std::string("640"));
        QCOMPARE(Setting("Options", "Height"), std::string("480"));
        // Left and Top are compared with the position the window reports, which need not be
        // exactly 50, 60 once the window system has placed it.
        QCOMPARE(Setting("Options", "Left"), std::to_string(f.Form->pos().x()));
        QCOMPARE(Setting("Options", "Top"), std::to_string(f.Form->pos().y()));
        QCOMPARE(Setting("Reopen", "0"), Path("Alpha.qel").toStdString());
        // Only Alpha was left, so key 1 is never written.
        QCOMPARE(Setting("Reopen", "1"), std::string("<missing>"));
    }

    // Closing on Untitled.qel leaves the stored LastProject as it was. SavePos was never set after
    // init cleared the settings.
    void anUntitledProjectIsNotTheLastProject() {
        f.Settings.WriteString("Options", "LastProject", "/kept.qel");
        QVERIFY(f.Form->close());
        QCOMPARE(Setting("Options", "LastProject"), std::string("/kept.qel"));
        // SavePos is off: no bounds.
        QCOMPARE(Setting("Options", "Width"), std::string("<missing>"));
    }

    // The first dropped file decides the outcome. Beta.v2.qel, whose name has an extra dot, is
    // opened. When notes.txt comes first the drop is refused with a message, even though Alpha.qel
    // follows it.
    void aDroppedProjectIsOpened() {
        QVERIFY(QFile::copy(Path("Beta.qel"), Path("Beta.v2.qel")));
        Drop({Path("Beta.v2.qel"), Path("Alpha.qel")});
        QVERIFY(f.Dialogs.Messages.empty());
        QCOMPARE(f.Form->FileName(), Path("Beta.v2.qel"));
        QCOMPARE(f.CurrentContext(), std::string("BetaOne"));
        Drop({Path("notes.txt"), Path("Alpha.qel")});
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("Not a Taldrin File"));
        QCOMPARE(f.Form->FileName(), Path("Beta.v2.qel"));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainFile)
#include "tst_main_file.moc"
