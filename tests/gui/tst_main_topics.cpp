// The topic commands of the main window (New, Next, Previous, Delete,
// Duplicate, Find Topic, Goto Topic, the topic box, Jump > To, Jump to
// Topic, Back to topic) on both editors, and the text-attribute bar on the
// active editor's selection.
#include "QtTestMain.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ModalDialogs.h"
#include "editor/ColorGrid.h"
#include "gui/ColorGrid.h"
#include "gui/dialogs/TopicProp.h"
#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each test slot gets a fresh main window. init opens the three-topic project (Intro, Shapes and
// Colours, in that order, as the checks below show) and cleanup destroys it, so no test sees
// another's topics, jump history or bar settings.
class TestMainTopics : public QObject {
    Q_OBJECT

  private:
    // The fixture owns the window (Form), its session and the recording dialogs. Main() and
    // NonScroll() give the two editors, and every topic command below is expected to move both of
    // them to the same topic index.
    TMainWindowFixture f;
    // Passed to OpenThreeTopics by reference. As a member it lives on after init returns, for the
    // whole test slot.
    std::unique_ptr<QTemporaryDir> dir;

    // Reads the first status panel, which shows "#<number from 1> <context>", for example "#2
    // Shapes" for topic index 1. The panel must exist under this object name, since the result of
    // findChild is used without a check.
    QString StatusTopic() {
        return f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text();
    }
    // Looks a tool button up by its object name. The result is null when the window has no such
    // child.
    QToolButton* Button(const char* name) {
        return f.Form->findChild<QToolButton*>(QLatin1String(name));
    }
    // Makes the first `count` elements of topic `topic` a jump to `target`.
    void MakeJump(int topic, int count, int target) {
        // Writes straight into the topic's element list, without going through any editing
        // command. count must stay within the topic's elements. With count 4, caret positions 0 to
        // 3 all lie on the link, which covers the carets 1 and 0 used in jumpsAndBackToTopic.
        TTopicItem& item = f.Main().Topics.Items(topic);
        for (int i = 0; i < count; ++i) {
            TChar& element = item.Chars[static_cast<size_t>(i)];
            element.JumpType = jtContext;
            element.JumpKind = jkJumpLink;
            // target is a topic index counted from 0, so 2 is Colours and 1 is Shapes.
            element.Jump = target;
        }
    }

  private slots:
    // If QVERIFY fails it returns from init, so the topic count is only checked once the project
    // has opened.
    void init() {
        QVERIFY(f.OpenThreeTopics(dir));
        QCOMPARE(f.Main().Topics.Count(), 3);
    }
    void cleanup() { f.Destroy(); }

    // Next steps from Intro to Shapes to Colours and then wraps back to Intro. Previous from Intro
    // then wraps back to the last topic, Colours, which is index 2 and shows as "#3 Colours".
    void nextAndPreviousWrapAround() {
        QCOMPARE(StatusTopic(), QStringLiteral("#1 Intro"));
        // Intro has no non-scrolling region, so that editor starts hidden.
        QVERIFY(!f.Form->NonScrollEditor->isVisible());
        f.Form->Next1Click();
        QCOMPARE(f.CurrentContext(), std::string("Shapes"));
        QCOMPARE(f.NonScroll().TopicIndex(), 1);
        QCOMPARE(StatusTopic(), QStringLiteral("#2 Shapes"));
        QCOMPARE(f.Form->cbTopics->currentText(), QStringLiteral("Shapes"));
        // Shapes has a non-scrolling region.
        QVERIFY(f.Form->NonScrollEditor->isVisible());
        f.Form->Next1Click();
        // Colours has no region either, so moving on hides the editor again.
        QVERIFY(!f.Form->NonScrollEditor->isVisible());
        f.Form->Next1Click();
        QCOMPARE(f.CurrentContext(), std::string("Intro"));
        f.Form->Previous1Click();
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        QCOMPARE(f.NonScroll().TopicIndex(), 2);
        QCOMPARE(StatusTopic(), QStringLiteral("#3 Colours"));
        // Moving between topics does not mark the session modified.
        QVERIFY(!f.Session->Modified);
    }

    void newTopicAppendsAFreshTopic() {
        // The bar is set away from the values expected afterwards, so the checks below can show
        // that a new topic resets it. Size index 5 is "16" in the list 6, 8, 10, 12, 14, 16 and so
        // on.
        f.Form->BoldButton->setChecked(true);
        f.Form->cbFontNames->setCurrentIndex(0);
        f.Form->cbFontSize->setCurrentIndex(5);
        // The new topic's properties come up at once.
        QString shown;
        // The handler runs when the properties dialog opens during NewTopic1Click. It records the
        // proposed context and cancels, and the counts below show that the topic is kept even so.
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            shown = d->Edit1->text();
            d->btnCancel->click();
        });
        f.Form->NewTopic1Click();
        // A new context is numbered from the new topic count, so three topics give "Topic4".
        QCOMPARE(shown, QStringLiteral("Topic4"));
        QCOMPARE(f.Main().Topics.Count(), 4);
        QCOMPARE(f.NonScroll().Topics.Count(), 4);
        QCOMPARE(f.CurrentContext(), std::string("Topic4"));
        QCOMPARE(StatusTopic(), QStringLiteral("#4 Topic4"));
        QCOMPARE(f.Form->cbTopics->count(), 4);
        QCOMPARE(f.Form->cbTopics->currentText(), QStringLiteral("Topic4"));
        QVERIFY(!f.Form->BoldButton->isChecked());
        QCOMPARE(f.Form->cbFontNames->currentText(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(f.Form->cbFontSize->currentText(), QStringLiteral("10"));
        // A new topic whose properties were cancelled leaves the session unmodified, unlike
        // Duplicate below.
        QVERIFY(!f.Session->Modified);
    }

    void deleteTopicAsksFirst() {
        // Moves to Shapes first, so that the deleted topic has a non-scrolling region and the test
        // can watch that editor hide afterwards.
        f.Form->Next1Click();
        // The recording dialogs give this answer to the next question. No must leave all three
        // topics in place.
        f.Dialogs.Answer = TMsgResult::No;
        f.Form->DeleteTopic1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        // The "\r" is part of the expected message text.
        QCOMPARE(f.Dialogs.Messages[0].Text,
                 std::string("Deleting a topic may cause QEL to remove any jump references\r"
                             "Do you really want to continue ?"));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Taldrin"));
        QCOMPARE(f.Dialogs.Messages[0].Buttons, TMsgButtons::YesNo);
        QCOMPARE(f.Dialogs.Messages[0].Icon, TMsgIcon::Stop);
        QCOMPARE(f.Main().Topics.Count(), 3);

        f.Dialogs.Answer = TMsgResult::Yes;
        // With Yes, Shapes (index 1) leaves the lists of both editors and the view lands on Intro,
        // index 0, not on the topic that followed it.
        f.Form->DeleteTopic1Click();
        QCOMPARE(f.Main().Topics.Count(), 2);
        QCOMPARE(f.NonScroll().Topics.Count(), 2);
        QCOMPARE(f.CurrentContext(), std::string("Intro"));
        QCOMPARE(StatusTopic(), QStringLiteral("#1 Intro"));
        QCOMPARE(f.Form->cbTopics->count(), 2);
        QVERIFY(!f.Form->NonScrollEditor->isVisible());
    }

    // Duplicates Shapes. The copy takes the next fresh context, Topic4, and carries both texts,
    // compared here by length: "Text of Shapes" is 14 elements and "Heading of Shapes" is 17.
    void duplicateCopiesTheTopicAndItsRegion() {
        f.Form->Next1Click();
        QString shown;
        OnDialog<TfrmTopicProp>([&](TfrmTopicProp* d) {
            shown = d->Edit1->text();
            d->btnCancel->click();
        });
        f.Form->Duplicate1Click();
        QCOMPARE(shown, QStringLiteral("Topic4"));
        QCOMPARE(f.Main().Topics.Count(), 4);
        QCOMPARE(f.CurrentContext(), std::string("Topic4"));
        QCOMPARE(f.Main().TextLen(), int32_t(std::string("Text of Shapes").size()));
        QCOMPARE(f.NonScroll().TextLen(), int32_t(std::string("Heading of Shapes").size()));
        QVERIFY(f.Form->NonScrollEditor->isVisible());
        // Unlike New Topic, Duplicate marks the session modified.
        QVERIFY(f.Session->Modified);
    }

    void findTopicByContext() {
        // FindTopic asks for a context through an input box with empty initial text, and goes to
        // the topic whose context matches exactly.
        f.Dialogs.InputAnswer = "Colours";
        f.Form->FindTopic1Click();
        QCOMPARE(f.Dialogs.InputBoxes.size(), size_t(1));
        QCOMPARE(f.Dialogs.InputBoxes[0].Caption, std::string("Find Topic"));
        QCOMPARE(f.Dialogs.InputBoxes[0].Prompt, std::string("Topic Context"));
        QCOMPARE(f.Dialogs.InputBoxes[0].Initial, std::string());
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        QCOMPARE(f.NonScroll().TopicIndex(), 2);

        // "colours" differs only in case and is refused. The view stays on Colours, and the
        // message count is 1 because the first search raised none.
        f.Dialogs.InputAnswer = "colours"; // the case counts
        f.Form->FindTopic1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text,
                 std::string("The specified topic context don't exists"));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Find topic"));
        QCOMPARE(f.Dialogs.Messages[0].Icon, TMsgIcon::Stop);
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
    }

    void gotoTopicByNumber() {
        const struct {
            const char* Answer;
            const char* Context;
        } cases[] = {{"1", "Shapes"}, {"0", "Intro"}, {"3", "Intro"}, {"-1", "Intro"}};
        for (const auto& c : cases) {
            f.Dialogs.InputAnswer = c.Answer;
            f.Form->GotoTopic1Click();
            QCOMPARE(f.CurrentContext(), std::string(c.Context));
        }
        // All four cases asked through an input box, and the first one stands for the caption and
        // prompt.
        QCOMPARE(f.Dialogs.InputBoxes[0].Caption, std::string("Goto topic"));
        QCOMPARE(f.Dialogs.InputBoxes[0].Prompt, std::string("Topic number"));
        QVERIFY(f.Dialogs.Messages.empty());

        // Text that is not a number is refused with the integer-conversion message and the
        // program's caption.
        f.Dialogs.InputAnswer = "two";
        f.Form->GotoTopic1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("'two' is not a valid integer value"));
        QCOMPARE(f.Dialogs.Messages[0].Caption, std::string("Taldrin"));
    }

    void theTopicBoxGoesToTheChosenTopic() {
        f.Form->cbTopics->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The
        // signal is emitted here by hand so that the window's handler runs.
        emit f.Form->cbTopics->activated(2);
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        QCOMPARE(f.NonScroll().TopicIndex(), 2);
        QCOMPARE(StatusTopic(), QStringLiteral("#3 Colours"));
    }

    void theTopicBoxIsSortedWhenThePreferenceSaysSo() {
        // The preference is changed before Next, so the box is rebuilt with it: the contexts come
        // out sorted (Colours, Intro, Shapes) rather than in project order.
        f.Session->Prefs.TopicsApp = 0;
        f.Form->Next1Click();
        QStringList items;
        for (int i = 0; i < f.Form->cbTopics->count(); ++i)
            items << f.Form->cbTopics->itemText(i);
        QCOMPARE(items, QStringList({"Colours", "Intro", "Shapes"}));
        // The current item still follows the topic, even though Shapes now sits last.
        QCOMPARE(f.Form->cbTopics->currentText(), QStringLiteral("Shapes"));
    }

    void jumpsAndBackToTopic() {
        // These two calls build the chain Intro to Colours to Shapes. Following it checks that the
        // back history acts as a stack: each jump pushes the topic left behind, each Back pops
        // one, and the tooltip names the topic on top.
        MakeJump(0, 4, 2); // Intro -> Colours
        MakeJump(2, 4, 1); // Colours -> Shapes
        QVERIFY(!f.Form->btnBackTopic->isEnabled());
        // Caret 1 lies inside Intro's four linked elements.
        f.Main().SetCaretPos(1);
        f.Form->To1Click();
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        // A jump puts the caret at the start of the target topic, so caret 0 in Colours is on its
        // link to Shapes.
        QCOMPARE(f.Main().CaretPos(), 0);
        QVERIFY(f.Form->btnBackTopic->isEnabled());
        QVERIFY(f.Form->Backtotopic1->isEnabled());
        QCOMPARE(f.Form->btnBackTopic->toolTip(), QStringLiteral("Back to topic: Intro"));
        f.Form->To1Click();
        QCOMPARE(f.CurrentContext(), std::string("Shapes"));
        QCOMPARE(f.Form->btnBackTopic->toolTip(), QStringLiteral("Back to topic: Colours"));

        f.Form->Backtotopic1Click();
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        QCOMPARE(f.Form->btnBackTopic->toolTip(), QStringLiteral("Back to topic: Intro"));
        f.Form->Backtotopic1Click();
        QCOMPARE(f.CurrentContext(), std::string("Intro"));
        // Once the history is empty, the button and the menu item are both disabled and the
        // tooltip loses its suffix.
        QVERIFY(!f.Form->btnBackTopic->isEnabled());
        QVERIFY(!f.Form->Backtotopic1->isEnabled());
        QCOMPARE(f.Form->btnBackTopic->toolTip(), QStringLiteral("Back to topic"));

        // Jump to Topic of the pop-up menu keeps no history.
        f.Main().SetCaretPos(0);
        // Caret 0 in Intro is on the link to Colours.
        f.Form->JumptoTopic1Click();
        QCOMPARE(f.CurrentContext(), std::string("Colours"));
        QCOMPARE(f.Form->cbTopics->currentText(), QStringLiteral("Colours"));
        QVERIFY(!f.Form->btnBackTopic->isEnabled());
    }

    void theTextAttributeBarFormatsTheSelection() {
        THelpEditor& editor = f.Main();
        // Each call reads the element afresh from the editor, so later checks see the result of
        // every change.
        auto element = [&](int i) -> const TChar& { return *editor.ElementAt(i); };
        // Without a selection nothing changes.
        QTest::mouseClick(f.Form->BoldButton, Qt::LeftButton);
        // With no selection, the click only toggles the button, which is why the next step
        // unchecks it.
        QCOMPARE(int(element(0).FontStyle & fsBold), 0);

        // The selection covers elements 0 to 3, and element 4 lies outside it.
        editor.SetSelStart(0);
        editor.SetSelEnd(4);
        f.Form->BoldButton->setChecked(false);
        // The button was forced unchecked first, so this click turns bold on rather than off.
        QTest::mouseClick(f.Form->BoldButton, Qt::LeftButton);
        QVERIFY(element(0).FontStyle & fsBold);
        QVERIFY(element(3).FontStyle & fsBold);
        QCOMPARE(int(element(4).FontStyle & fsBold), 0);

        f.Form->cbFontNames->setCurrentIndex(3);
        // The signal is emitted by hand so the handler applies font index 3 to the selection.
        emit f.Form->cbFontNames->activated(3);
        QCOMPARE(element(0).FontName, 3);
        f.Form->cbFontSize->setCurrentIndex(2);
        // Size index 2 is "10". A+ steps to index 3, "12", and applies 12 to the selection.
        QTest::mouseClick(f.Form->AlphaPlus, Qt::LeftButton);
        QCOMPARE(int(element(0).FontSize), 12);
        // Setting the index alone changes nothing in the text. The emitted Change applies
        // ColorGridColors[9], and element 4, outside the selection, keeps colour 0.
        f.Form->ColorGrid1->SetForegroundIndex(9);
        emit f.Form->ColorGrid1->Change();
        QCOMPARE(element(0).Color, ColorGridColors[9]);
        QCOMPARE(element(4).Color, TColor(0));
        // Every change keeps the others.
        QVERIFY(element(0).FontStyle & fsBold);
        QCOMPARE(element(0).FontName, 3);
        QVERIFY(f.Session->Modified);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainTopics)
#include "tst_main_topics.moc"
