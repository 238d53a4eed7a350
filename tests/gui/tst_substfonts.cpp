// The font substitution dialog "QEL Font not found": it refuses to close
// with OK until a font is chosen, and the question through
// TQtFontSubstitution gives the chosen position, or nothing when the dialog
// was closed without a choice.
#include "QtTestMain.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "RecordingDialogs.h"
#include "gui/SubstFonts.h"
#include "gui/platform/QtFontSubstitution.h"

using namespace taldrin;

namespace {

// The last name is given as a cp1252 byte, and the combo must show it as é.
const std::vector<std::string> Installed = {"Arial", "Courier New", "Times New Roman",
                                            "Caf\xE9 Sans"};

// Runs `step` once the modal dialog's own event loop is running. A dialog
// that a failed step left open is closed, so that the test cannot hang.
void WhileModal(QDialog& dialog, std::function<void()> step) {
    // The dialog is the timer's context, so the step is dropped if the dialog is destroyed first.
    // step is captured by value because WhileModal returns before the step runs.
    QTimer::singleShot(0, &dialog, [&dialog, step] {
        QVERIFY(dialog.isVisible());
        step();
        if (dialog.isVisible()) dialog.reject();
    });
}

} // namespace

class TestSubstFonts : public QObject {
    Q_OBJECT

  private slots:
    void layoutAndTexts() {
        TRecordingDialogs dialogs;
        // The form lists the installed fonts and reports refusals through the recording dialogs,
        // so the tests can count the messages.
        TfrmSubstFonts form(Installed, dialogs);
        QCOMPARE(form.windowTitle(), QStringLiteral("QEL Font not found"));

        const struct {
            const char* Name;
            const char* Text;
            bool Bold;
        } labels[] = {
            {"Label1",
             "Taldrin found that fonts allready used by Help project do not much with fonts used "
             "by windows. You must assign a new font name for the font used by QEL",
             true},
            {"Label2", "Substitue", true},
            {"Label3", "With", true},
            {"Label4", "Help project font", false},
            {"Label5", "Windows Font", false},
        };
        for (const auto& l : labels) {
            // Each label is looked up by object name. Both its text and its boldness are compared.
            auto* label = form.findChild<QLabel*>(QLatin1String(l.Name));
            QVERIFY2(label, l.Name);
            QCOMPARE(label->text(), QString::fromLatin1(l.Text));
            QCOMPARE(label->font().bold(), l.Bold);
        }

        QVERIFY(form.Edit1->isReadOnly());
        QVERIFY(!form.ComboBox1->isEditable());
        QStringList items;
        for (int i = 0; i < form.ComboBox1->count(); ++i)
            items << form.ComboBox1->itemText(i);
        QCOMPARE(items, QStringList({"Arial", "Courier New", "Times New Roman",
                                     QStringLiteral("Caf\u00E9 Sans")}));
        // Nothing is selected at the start (index -1), which is the state in which OK is refused.
        QCOMPARE(form.ComboBox1->currentIndex(), -1);
        QCOMPARE(form.Button1->text(), QStringLiteral("&Ok"));
        // Button1 is the default button, so Enter presses it too, as checked in the next slot.
        QVERIFY(form.Button1->isDefault());

        // The missing font name arrives as cp1252 bytes and is shown converted.
        form.SetMissingFont("Wingdings \xC4lt");
        QCOMPARE(form.Edit1->text(), QStringLiteral("Wingdings \u00C4lt"));
    }

    void okWithoutAChoiceIsRefused() {
        TRecordingDialogs dialogs;
        TfrmSubstFonts form(Installed, dialogs);
        form.show();
        // The test waits for the window to be exposed, so that the clicks reach a window that is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // OK without a choice shows one Stop message with a lone Ok button and keeps the dialog
        // open, its result still Rejected.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(dialogs.Messages.size(), size_t(1));
        QCOMPARE(dialogs.Messages[0].Text, std::string("You must assign a font name"));
        QCOMPARE(dialogs.Messages[0].Caption, std::string("Taldrin"));
        QCOMPARE(dialogs.Messages[0].Icon, TMsgIcon::Stop);
        QCOMPARE(dialogs.Messages[0].Buttons, TMsgButtons::Ok);
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));

        // Enter presses the default button: refused the same way.
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(dialogs.Messages.size(), size_t(2));
        QVERIFY(form.isVisible());

        // With a font chosen, the same click closes the dialog as Accepted and ChosenIndex gives
        // the position in the list.
        form.ComboBox1->setCurrentIndex(2);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(dialogs.Messages.size(), size_t(2));
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.ChosenIndex(), 2);
    }

    void questionGivesTheChosenPosition() {
        TRecordingDialogs dialogs;
        TfrmSubstFonts form(Installed, dialogs);
        TQtFontSubstitution substitution(form);
        // WhileModal has to be queued first, because ChooseSubstitute blocks until the dialog
        // closes.
        WhileModal(form, [&] {
            // Edit1 shows the font name that was passed to ChooseSubstitute.
            QCOMPARE(form.Edit1->text(), QStringLiteral("Old Font"));
            QTest::mouseClick(form.Button1, Qt::LeftButton); // refused: nothing chosen
            QVERIFY(form.isVisible());
            form.ComboBox1->setCurrentIndex(3);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
        auto chosen = substitution.ChooseSubstitute("Old Font", Installed);
        // Position 3 comes back, and exactly one refusal message was recorded, the one for the
        // click made before choosing.
        QCOMPARE(chosen, std::optional<int32_t>(3));
        QCOMPARE(dialogs.Messages.size(), size_t(1));
    }

    void closingWithoutAChoiceGivesNothing() {
        TRecordingDialogs dialogs;
        TfrmSubstFonts form(Installed, dialogs);
        TQtFontSubstitution substitution(form);
        const std::function<void()> closes[] = {
            [&] { form.close(); },                           // the window frame
            [&] { QTest::keyClick(&form, Qt::Key_Escape); }, // Escape
        };
        // The same form is reused for each way of closing, and each call shows it modally again.
        for (const auto& close : closes) {
            WhileModal(form, close);
            QCOMPARE(substitution.ChooseSubstitute("Old Font", Installed), std::nullopt);
        }
        // Closing without a choice records no refusal message. Only OK is refused.
        QVERIFY(dialogs.Messages.empty());
    }

    void choicesFollowTheInstalledList() {
        TRecordingDialogs dialogs;
        TfrmSubstFonts form(Installed, dialogs);
        TQtFontSubstitution substitution(form);
        // ChooseSubstitute refills the combo from the list it is given, so the answer is a
        // position in that list, here "Courier" at position 1.
        const std::vector<std::string> other = {"Symbol", "Courier"};
        WhileModal(form, [&] {
            QCOMPARE(form.ComboBox1->count(), 2);
            QCOMPARE(form.ComboBox1->itemText(1), QStringLiteral("Courier"));
            form.ComboBox1->setCurrentIndex(1);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        });
        QCOMPARE(substitution.ChooseSubstitute("Old Font", other), std::optional<int32_t>(1));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestSubstFonts)
#include "tst_substfonts.moc"
