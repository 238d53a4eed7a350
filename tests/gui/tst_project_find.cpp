// Search > Find (Ctrl+F) and Search > Replace (Ctrl+R) on the sample
// project, through their dialogs; Find Topic on Ctrl+Shift+F.
#include "QtTestMain.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ProjectCommandsFixture.h"
#include "editor/ContentDialogs.h"
#include "gui/dialogs/Find.h"
#include "gui/dialogs/Replace.h"

using namespace taldrin;

namespace {
// Records each EditJumpProperties call and opens no window, so the test can check which editor the
// jump request named and with which element.
class TRecordingContentDialogs : public IContentDialogs {
  public:
    void EditJumpProperties(THelpEditor& editor, TChar* element) override {
        Calls.push_back({&editor, element});
    }
    // One pair per call, in call order: the editor asked and the element it passed.
    std::vector<std::pair<THelpEditor*, TChar*>> Calls;
};

// Presses `keys` on the main window, as the user would.
void Press(TfrmMain& form, const char* keys) {
    // The form is activated and the test waits for it to become the active window so that the key
    // sequence reaches the form's shortcuts.
    form.activateWindow();
    QTest::qWaitForWindowActive(&form);
    QTest::keySequence(&form, QKeySequence(QLatin1String(keys)));
}
} // namespace

class TestProjectFind : public QObject {
    Q_OBJECT
    TMainWindowFixture f;
    QTemporaryDir dir;

  private slots:
    void cleanup() { f.Destroy(); }

    void findInAllTopicsSelectsTheMatchAndMakesAJump() {
        OpenSample(f, dir);
        QVERIFY(f.Main().Topics.Count() >= 3);
        TRecordingContentDialogs jumps;
        // Services() is taken by value into a local, so changing ContentDialogs does nothing until
        // SetServices hands the changed copy back.
        TEditorServices services = f.Main().Services();
        services.ContentDialogs = &jumps;
        f.Main().SetServices(services);
        // The word goes at the start of topic 2 and the editors go back to topic 0, so the match
        // can only be found in a topic other than the current one.
        f.Main().GotoTopicInBoth(2);
        f.Main().InsertText("Zebrafish ", 0);
        f.Main().GotoTopicInBoth(0);

        bool shown = false;
        OnModal<TfrmFind>([&](TfrmFind& d) {
            shown = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
            QVERIFY(d.RadioButton1->isChecked());
            QVERIFY(d.RadioButton5->isChecked());
            d.Edit1->setText(QStringLiteral("Zebrafish"));
            // The two radio buttons checked here change the first dialog's defaults; they lead to
            // the topic change and the single jump call checked below.
            d.RadioButton4->setChecked(true);
            d.RadioButton3->setChecked(true);
            QVERIFY(Shot(d, "find"));
            d.OKBtn->click();
        });
        Press(*f.Form, "Ctrl+F");
        QVERIFY(shown);
        // Both editors follow the match to topic 2, and the selection covers 0 to 9, the nine
        // letters of "Zebrafish" without its trailing space.
        QCOMPARE(f.Main().TopicIndex(), 2);
        QCOMPARE(f.NonScroll().TopicIndex(), 2);
        QCOMPARE(f.Main().SelStart(), 0);
        QCOMPARE(f.Main().SelEnd(), 9);
        // "Make jump": the jump properties for a new hotspot of the match.
        QCOMPARE(jumps.Calls.size(), size_t(1));
        QCOMPARE(jumps.Calls[0].first, &f.Main());
        // The element passed is null.
        QVERIFY(jumps.Calls[0].second == nullptr);

        // The dialog keeps its contents; in the current topic from the
        // caret on there is no second match.
        OnModal<TfrmFind>([&](TfrmFind& d) {
            // The text typed on the first opening is still in the edit field.
            QCOMPARE(d.Edit1->text(), QStringLiteral("Zebrafish"));
            // This restores the choice that was checked by default on the first opening.
            d.RadioButton5->setChecked(true);
            d.OKBtn->click();
        });
        // The caret at 5 lies inside the only match, which runs from 0 to 9. A search starting at
        // the caret sees only "fish", so it finds nothing and one message is shown.
        f.Main().SetCaretPos(5);
        f.Form->Find1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("Search string Zebrafish not found"));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Taldrin"));
    }

    void replaceAsksForEachMatch() {
        OpenSample(f, dir);
        f.Main().GotoTopicInBoth(1);
        // There are two matches from the caret at 0, and Answer = Yes answers each confirmation.
        // The two matches therefore give two messages and both words are replaced.
        f.Main().InsertText("cat cat ", 0);
        f.Main().SetCaretPos(0);
        f.Dialogs.Answer = TMsgResult::Yes;
        OnModal<TfrmReplace>([&](TfrmReplace& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Replace"));
            d.Edit1->setText(QStringLiteral("cat"));
            d.Edit2->setText(QStringLiteral("dog"));
            QVERIFY(Shot(d, "replace"));
            d.OKBtn->click();
        });
        Press(*f.Form, "Ctrl+R");
        QCOMPARE(TopicCodes(f.Main()).substr(0, 8), std::string("dog dog "));
        QCOMPARE(f.Dialogs.Messages.size(), size_t(2));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Confirm"));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("Replace string"));
        QVERIFY(f.Session->Modified);

        // Cancel in the dialog changes nothing.
        f.Dialogs.Messages.clear();
        OnModal<TfrmReplace>([](TfrmReplace& d) { d.CancelBtn->click(); });
        // Cancelling the dialog asks no confirmation, so the message list stays empty.
        f.Form->Replace1Click();
        QVERIFY(f.Dialogs.Messages.empty());
    }

    void findTopicHasAKeyOfItsOwn() {
        OpenSample(f, dir);
        // With no answer set, the input box is cancelled. Exactly one box is asked, and no modal
        // window is left open afterwards.
        f.Dialogs.InputAnswer.reset();
        Press(*f.Form, "Ctrl+Shift+F");
        QCOMPARE(f.Dialogs.InputBoxes.size(), size_t(1));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectFind)
#include "tst_project_find.moc"
