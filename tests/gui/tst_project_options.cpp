// View > Options (the preferences) and Project > Options on the sample
// project, through their dialogs.
#include "QtTestMain.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ProjectCommandsFixture.h"
#include "gui/dialogs/Options.h"
#include "gui/dialogs/QelOptions.h"

using namespace taldrin;

class TestProjectOptions : public QObject {
    Q_OBJECT
    TMainWindowFixture f;
    QTemporaryDir dir;

    std::string Stored(const char* name) {
        return f.Settings.ReadString("Options", name).value_or("<none>");
    }

  private slots:
    void cleanup() { f.Destroy(); }

    void preferencesTakeEffectAtOnce() {
        OpenSample(f, dir);
        // Autosave starts off and ShowReturns starts on, so the checks after OK can only pass if
        // OK changed them.
        QVERIFY(!f.Form->Timer1->isActive());
        QVERIFY(f.Session->Prefs.ShowReturns);
        // OnModal queues this step for the next modal TfrmQelOptions, so it has to be set up
        // before the action that opens the dialog is triggered below.
        OnModal<TfrmQelOptions>([](TfrmQelOptions& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Taldrin Options"));
            QCOMPARE(d.PageControl1->tabText(0), QStringLiteral("Editor"));
            QCOMPARE(d.PageControl1->tabText(1), QStringLiteral("General"));
            QVERIFY(d.cbBackups->isChecked());
            // TopicsApp 4 when nothing is stored: neither button.
            QVERIFY(!d.rbSorted->isChecked() && !d.rbUnsorted->isChecked());
            d.cbAutoSave->setChecked(true);
            // The interval is given in minutes: 5 here becomes the timer interval of 300000 ms,
            // that is 5 × 60 000.
            d.UpDown1->setValue(5);
            d.cbShowReturns->setChecked(false);
            d.cbFontName->setCurrentText(QStringLiteral("Courier New"));
            // The font size is stored and applied as the combo index, so "3" is an index, not a
            // point size.
            d.cbFontSize->setCurrentIndex(3);
            // Choosing rbSorted is stored as TopicsApp 0.
            d.rbSorted->setChecked(true);
            d.cbBackups->setChecked(false);
            QVERIFY(Shot(d, "preferences_editor"));
            d.PageControl1->setCurrentIndex(1);
            QVERIFY(Shot(d, "preferences_general"));
            d.OKBtn->click();
        });
        // The test triggers the action instead of calling the handler, so it also checks that the
        // menu entry is wired to the dialog.
        f.Form->findChild<QAction*>(QStringLiteral("ViewOptions1"))->trigger();
        // No message box may appear while the options are applied.
        QVERIFY(f.Dialogs.Messages.empty());
        QCOMPARE(Stored("AutoSave"), std::string("1"));
        QCOMPARE(Stored("AutoSaveInterval"), std::string("5"));
        QCOMPARE(Stored("ShowReturns"), std::string("0"));
        QCOMPARE(Stored("FontName"), std::string("Courier New"));
        QCOMPARE(Stored("FontSize"), std::string("3"));
        QCOMPARE(Stored("TopicsApp"), std::string("0"));
        // At once: the timer, the returns, the default font and size.
        QVERIFY(f.Form->Timer1->isActive());
        QCOMPARE(f.Form->Timer1->interval(), 300000);
        QVERIFY(!f.Session->Prefs.ShowReturns);
        QCOMPARE(f.Session->DefaultFontName(), std::string("Courier New"));
        QCOMPARE(f.Session->DefaultFontSizeIndex, 3);
        QCOMPARE(f.Session->Prefs.TopicsApp, 0);
        // No backup copy any more when saving.
        QCOMPARE(Stored("WantBackups"), std::string("0"));
        // The backup would be Guide.~qe next to the project. It is removed first, so that its
        // absence afterwards is due to this save and not to an earlier one.
        const QString backup = dir.filePath(QStringLiteral("Guide.~qe"));
        QFile::remove(backup);
        f.Session->Modified = true;
        f.Form->Save1Click();
        QVERIFY(f.Dialogs.Messages.empty());
        QVERIFY(!QFile::exists(backup));

        // Cancel leaves everything as it was, and the dialog shows the
        // settings again next time.
        OnModal<TfrmQelOptions>([](TfrmQelOptions& d) {
            // The dialog is filled again from the stored settings, so it shows what the first OK
            // stored.
            QVERIFY(d.cbAutoSave->isChecked());
            QCOMPARE(d.UpDown1->value(), 5);
            QVERIFY(d.rbSorted->isChecked());
            QVERIFY(!d.cbBackups->isChecked());
            d.cbAutoSave->setChecked(false);
            d.cbShowReturns->setChecked(true);
            d.CancelBtn->click();
        });
        // This time the click handler is called directly. Cancel must leave the timer running,
        // ShowReturns off and the stored AutoSave unchanged.
        f.Form->ViewOptions1Click();
        QVERIFY(f.Form->Timer1->isActive());
        QVERIFY(!f.Session->Prefs.ShowReturns);
        QCOMPARE(Stored("AutoSave"), std::string("1"));
    }

    void projectOptionsChangeTheProject() {
        OpenSample(f, dir);
        // A copy of the project taken before the dialog opens, so the fields the dialog leaves
        // alone can be compared afterwards.
        const THelpProject before = f.Session->Project;
        // Modified is cleared first, so the later check shows that OK set it.
        f.Session->Modified = false;
        OnModal<TfrmOptions>([&](TfrmOptions& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Project options"));
            // The default-topic list has one entry per topic of the main file, and it starts on
            // the project's current default topic.
            QCOMPARE(d.cbDefaultTopic->count(), f.Main().Topics.Count());
            QCOMPARE(d.cbDefaultTopic->currentText().toStdString(), before.DefaultTopic);
            QCOMPARE(d.cbLanguage->count(), 66);
            QCOMPARE(d.edTabStops->value(), before.TabStops);
            QCOMPARE(d.edLeftIdent->toolTip(),
                     QStringLiteral("Enter left ident for the topics (Measure in twips )"));
            d.edHelpTitle->setText(QStringLiteral("The new title"));
            // The language combo index is stored as it is: index 9 becomes Language 9.
            d.cbLanguage->setCurrentIndex(9);
            // rbMaximum is stored as Compression set to true.
            d.rbMaximum->setChecked(true);
            // Index 1 of the list becomes the context of topic 1, as the check after OK compares.
            d.cbDefaultTopic->setCurrentIndex(1);
            QVERIFY(Shot(d, "project_options_general"));
            d.PageControl1->setCurrentIndex(1);
            d.edTabStops->setValue(360);
            QVERIFY(Shot(d, "project_options_paragraph"));
            d.OKBtn->click();
        });
        f.Form->findChild<QAction*>(QStringLiteral("Options1"))->trigger();
        const THelpProject& project = f.Session->Project;
        QCOMPARE(project.HelpTitle, std::string("The new title"));
        QCOMPARE(project.Language, 9);
        QVERIFY(project.Compression);
        QCOMPARE(project.DefaultTopic, f.Main().Topics.Items(1).GetContext());
        QCOMPARE(project.TabStops, 360);
        // LeftIdent was not touched in the dialog, so it must keep the value it had before.
        QCOMPARE(project.LeftIdent, before.LeftIdent);
        QVERIFY2(f.Session->Modified, "closing asks before the options are lost");

        // Cancel takes nothing over.
        OnModal<TfrmOptions>([](TfrmOptions& d) {
            d.edHelpTitle->setText(QStringLiteral("Not taken"));
            d.CancelBtn->click();
        });
        // After Cancel, HelpTitle must still hold the title from the earlier OK, not "Not taken".
        f.Form->Options1Click();
        QCOMPARE(f.Session->Project.HelpTitle, std::string("The new title"));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectOptions)
#include "tst_project_options.moc"
