// The topic properties dialog (Topics > Properties, and after New topic)
// with the footnote dialog, and the window definitions dialog (Project >
// Windows) with the autosizer.
#include "QtTestMain.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ModalDialogs.h"
#include "gui/dialogs/AutoSizer.h"
#include "gui/dialogs/Footnote.h"
#include "gui/dialogs/TopicProp.h"
#include "gui/dialogs/Windows.h"
#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each test opens the three-topic project, runs a menu command and drives its modal dialog through
// OnDialog; nested dialogs get their OnDialog queued before the button that opens them.
class TestDialogsTopic : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    std::unique_ptr<QTemporaryDir> dir;

    std::string LastMessage() {
        return f.Dialogs.Messages.empty() ? std::string() : f.Dialogs.Messages.back().Text;
    }
    // The status label shows the current topic as #position context, as in "#1 Intro".
    QString StatusTopic() {
        return f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text();
    }
    // For buttons reached only by object name; findChild gives null when no child has that name.
    template <class T> static T* Child(QWidget* parent, const char* name) {
        return parent->findChild<T*>(QLatin1String(name));
    }

  private slots:
    void init() { QVERIFY(f.OpenThreeTopics(dir)); }
    void cleanup() { f.Destroy(); }

    void topicPropertiesOkStoresAndCancelKeeps() {
        const std::string beforeTitle = f.Main().CurrentTopic().Title;
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Topic Properties"));
            d->Edit2->setText(QStringLiteral("changed"));
            // Cancel must keep the old title and leave the project unmodified.
            d->btnCancel->click();
        });
        f.Form->TopicProperties1Click();
        QCOMPARE(f.Main().CurrentTopic().Title, beforeTitle);
        QVERIFY(!f.Session->Modified);

        // The keyword returned by the Add item input box; it is stored wrapped in double quotes.
        f.Dialogs.InputAnswer = "shapes, round";
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            SaveLook(d, QStringLiteral("TfrmTopicProp"));
            QCOMPARE(d->Edit1->text(), QStringLiteral("Intro"));
            QCOMPARE(d->PageControl1->currentIndex(), 0);
            // The dialog opens on its first page with the focus in the title field.
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->Edit2));
            d->Edit2->setText(QStringLiteral("The intro"));
            // Read as hexadecimal and stored as a 32-bit signed number: 0xFFFFFFFE is 4294967294,
            // which wraps to -2.
            d->Edit3->setText(QStringLiteral("0xfffffffe"));
            // Turns on the non-scrolling region, which shows the second editor after OK.
            d->CheckBox1->setChecked(true);
            Child<QPushButton>(d, "btnAdd1")->click();
            QCOMPARE(f.Dialogs.InputBoxes.back().Caption, std::string("Add item"));
            QCOMPARE(f.Dialogs.InputBoxes.back().Prompt, std::string("Value: "));
            OnDialog<TfrmFootnote>([&](TfrmFootnote* n) {
                SaveLook(n, QStringLiteral("TfrmFootnote"));
                n->Edit1->setText(QStringLiteral("A"));
                n->btnOK->click();
                // A footnote mark without text is refused; with text, the list shows it as
                // {mark}text.
                QCOMPARE(LastMessage(), std::string("Missing values"));
                n->Edit2->setText(QStringLiteral("alpha"));
                n->btnOK->click();
            });
            Child<QPushButton>(d, "btnAdd3")->click();
            QCOMPARE(d->ListBox3->item(0)->text(), QStringLiteral("{A}alpha"));
            // Stored in the topic's properties under LeftIdent, as the text "100".
            d->Edit4->setValue(100);
            // Page switches only for the saved pictures.
            d->PageControl1->setCurrentIndex(4);
            SaveLook(d, QStringLiteral("TfrmTopicProp-Paragraph"));
            d->PageControl1->setCurrentIndex(3);
            SaveLook(d, QStringLiteral("TfrmTopicProp-Footnotes"));
            d->btnOK->click();
        });
        f.Form->TopicProperties1Click();
        const TTopicItem& topic = f.Main().CurrentTopic();
        QCOMPARE(topic.Title, std::string("The intro"));
        QCOMPARE(topic.ContextNumber, -2);
        QVERIFY(topic.NonScroll);
        QVERIFY(f.Form->NonScrollEditor->isVisible());
        QCOMPARE(topic.Keywords, std::string("\"shapes, round\""));
        QCOMPARE(topic.Footnotes, std::string("{A}alpha"));
        QCOMPARE(topic.Props.Values("LeftIdent"), std::string("100"));
        QVERIFY(f.Session->Modified);
        // The number after # is the topic's position, not its context number, and the context is
        // shown rather than the new title.
        QCOMPARE(StatusTopic(), QStringLiteral("#1 Intro"));

        // Shown again: the number in hexadecimal, the footnote split at "}".
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            QCOMPARE(d->Edit3->text(), QStringLiteral("0xfffffffe"));
            // Row 0 must be current so that Edit opens the footnote dialog loaded with it, split
            // at the closing brace.
            d->ListBox3->setCurrentRow(0);
            OnDialog<TfrmFootnote>([&](TfrmFootnote* n) {
                QCOMPARE(n->Edit1->text(), QStringLiteral("A"));
                QCOMPARE(n->Edit2->text(), QStringLiteral("alpha"));
                n->Edit1->setText(QStringLiteral("AB"));
                n->btnOK->click();
            });
            Child<QPushButton>(d, "btnEdit3")->click();
            QCOMPARE(d->ListBox3->item(0)->text(), QStringLiteral("{AB}alpha"));
            d->btnOK->click();
        });
        f.Form->TopicProperties1Click();
        QCOMPARE(f.Main().CurrentTopic().Footnotes, std::string("{AB}alpha"));
    }

    void aContextOfAnotherTopicIsRefused() {
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            // Shapes is the context of topic 2, so OK refuses it.
            d->Edit1->setText(QStringLiteral("Shapes"));
            d->btnOK->click();
            QCOMPARE(LastMessage(),
                     std::string("The context string \"Shapes\" is already used by the topic #2 "
                                 "Shapes"));
            QVERIFY(d->isVisible());
            d->Edit1->clear();
            d->btnOK->click();
            QCOMPARE(LastMessage(), std::string("The topic needs a context string"));
            // Restored to the topic's own context, which is accepted.
            d->Edit1->setText(QStringLiteral("Intro")); // as it was
            // Leaving a context number that is no number (the focus moving
            // on is Qt's part).
            d->Edit3->setText(QStringLiteral("1x"));
            // The signal is emitted by hand: the check runs when editing ends and puts the focus
            // back in the field.
            emit d->Edit3->editingFinished();
            QCOMPARE(LastMessage(), std::string("'1x' is not a valid integer value"));
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->Edit3));
            d->btnOK->click();
            // Four so far: the Shapes refusal, the empty context, the bad number on leaving and
            // the same check again on OK.
            QCOMPARE(f.Dialogs.Messages.size(), size_t(4)); // OK checks it too
            d->Edit3->setText(QStringLiteral("1"));
            d->btnOK->click();
        });
        f.Form->TopicProperties1Click();
        // Still four: OK with the number 1 closed the dialog without a new message.
        QCOMPARE(f.Dialogs.Messages.size(), size_t(4));
        QCOMPARE(f.CurrentContext(), std::string("Intro"));
    }

    void aNewTopicsContextFollowsItsTitle() {
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            // A new topic's context starts as Topic4, the fourth topic.
            QCOMPARE(d->Edit1->text(), QStringLiteral("Topic4"));
            // Typed key by key, so each change of title rewrites the context: the space, ampersand
            // and space each become an underscore, giving three in a row.
            QTest::keyClicks(d->Edit2, QStringLiteral("Intro & Setup"));
            QCOMPARE(d->Edit1->text(), QStringLiteral("Intro___Setup"));
            d->btnOK->click();
        });
        f.Form->NewTopic1Click();
        QCOMPARE(f.Main().Topics.Count(), 4);
        QCOMPARE(f.CurrentContext(), std::string("Intro___Setup"));
        // The title becomes the topic's first keyword, in double quotes.
        QCOMPARE(f.Main().CurrentTopic().Keywords, std::string("\"Intro & Setup\""));
        QCOMPARE(f.Form->cbTopics->currentText(), QStringLiteral("Intro___Setup"));
    }

    void windowDefinitionsAddSwitchAndStore() {
        // The name the Create window box returns, and the colour the recorded colour chooser
        // returns.
        f.Dialogs.InputAnswer = "second";
        f.Dialogs.ColorAnswer = 0x00FF00;
        OnDialog<TfrmWindows>([&](TfrmWindows* d) {
            SaveLook(d, QStringLiteral("TfrmWindows"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Help project windows"));
            QCOMPARE(d->cbWindowType->count(), 1);
            // Set on main, the only window; the value must survive switching to the new window and
            // back.
            d->Edit1->setText(QStringLiteral("10"));
            // main is refused with a message and stays in the list.
            d->btnRemove->click(); // "main"
            QCOMPARE(LastMessage(), std::string("The window \"main\" cannot be removed: topics "
                                                "and the help project rely on it"));
            // The new window is selected at once, with its left edge starting at 0.
            d->btnAdd->click();
            QCOMPARE(f.Dialogs.InputBoxes.back().Caption, std::string("Create window"));
            QCOMPARE(d->cbWindowType->currentText(), QStringLiteral("second"));
            QCOMPARE(d->Edit1->text(), QStringLiteral("0"));
            d->edTitle->setText(QStringLiteral("Second window"));
            OnDialog<TfrmAutoSizer>([&](TfrmAutoSizer* a) {
                SaveLook(a, QStringLiteral("TfrmAutoSizer"));
                QCOMPARE(a->windowTitle(), QStringLiteral("Window autosizer"));
                // The autosizer's labels follow its own size; OK copies the width into the new
                // window's width field.
                a->resize(320, 240);
                QCOMPARE(a->lblWidth->text(), QStringLiteral("320"));
                QCOMPARE(a->lblHeight->text(), QStringLiteral("240"));
                a->btnOK->click();
            });
            d->btnAutoSizer->click();
            QCOMPARE(d->Edit3->text(), QStringLiteral("320"));
            // Resets the new window's position and size, overriding the autosizer's 320: both come
            // back as -1.
            d->btnDefault->click();
            // Picks the window colour through the recorded chooser, which returns 0x00FF00.
            d->btnChange1->click();
            // Switching windows shows each window's own values: 10 for main, -1 for the new one.
            d->cbWindowType->setCurrentIndex(0);
            QCOMPARE(d->Edit1->text(), QStringLiteral("10"));
            d->cbWindowType->setCurrentIndex(1);
            QCOMPARE(d->Edit1->text(), QStringLiteral("-1"));
            d->PageControl1->setCurrentIndex(1);
            SaveLook(d, QStringLiteral("TfrmWindows-Position"));
            d->PageControl1->setCurrentIndex(2);
            SaveLook(d, QStringLiteral("TfrmWindows-Colors"));
            d->btnOK->click();
        });
        f.Form->Windows1Click();
        const TWindowList& windows = f.Session->Windows;
        QCOMPARE(windows.size(), size_t(2));
        QCOMPARE(windows[0].Left, 10);
        QCOMPARE(windows[1].WindowType, std::string("second"));
        QCOMPARE(windows[1].Title, std::string("Second window"));
        QCOMPARE(windows[1].Left, -1);
        QCOMPARE(windows[1].Width, -1);
        QCOMPARE(windows[1].Color, TColor(0x00FF00));
        // The new window's NoScrollColor, never edited here.
        QCOMPARE(windows[1].NoScrollColor, TColor(0xC0C0C0));

        // Cancel leaves the windows as they were.
        f.Dialogs.InputAnswer = "third";
        OnDialog<TfrmWindows>([&](TfrmWindows* d) {
            QCOMPARE(d->cbWindowType->count(), 2);
            // Adds third, then removes the second window; Cancel must drop both.
            d->btnAdd->click();
            d->cbWindowType->setCurrentIndex(1);
            d->btnRemove->click();
            d->btnCancel->click();
        });
        f.Form->Windows1Click();
        QCOMPARE(f.Session->Windows, windows);
        // Still two windows: neither the added window nor the removal survived Cancel.
        QCOMPARE(f.Session->Windows.size(), size_t(2));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestDialogsTopic)
#include "tst_dialogs_topic.moc"
