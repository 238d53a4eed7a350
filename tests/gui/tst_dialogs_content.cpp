// The content dialogs through their commands: jump properties (Jump >
// Properties and the window's content dialogs), button properties with the
// macro dialog, the startup macros, Format chars, Insert > Bitmap, Clear and
// the insert-table dialog.
#include "QtTestMain.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ModalDialogs.h"
#include "gui/DialogForms.h"
#include "gui/dialogs/ButtonProps.h"
#include "gui/dialogs/DefMacro.h"
#include "gui/dialogs/HelpMacros.h"
#include "gui/dialogs/InsertTable.h"
#include "gui/dialogs/JumpProp.h"
#include "gui/platform/QtChooserDialogs.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each test starts from the three-topic project that init opens and runs a menu command whose
// modal dialog the OnDialog action fills while the command waits in exec(); message, input, file
// and chooser boxes are never shown but recorded in f.Dialogs, which answers them with whatever
// the test put in its Answer fields.
class TestDialogsContent : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    std::unique_ptr<QTemporaryDir> dir;

    // Returns a reference, so a test can both check an element's jump and font fields and set them
    // by hand before a command runs.
    TChar& At(int32_t i) { return *f.Main().ElementAt(i); }
    // The end is exclusive: after Select(0, 4) the commands change elements 0 to 3, and the tests
    // find element 4 untouched.
    void Select(int32_t from, int32_t to) {
        f.Main().SetSelStart(from);
        f.Main().SetSelEnd(to);
    }
    // Empty when no box was recorded, so a check on it never reads the back of an empty list.
    std::string LastMessage() {
        return f.Dialogs.Messages.empty() ? std::string() : f.Dialogs.Messages.back().Text;
    }

  private slots:
    // Runs before each test: a fresh project with Intro as the current topic and no recorded boxes
    // carried over from the previous test.
    void init() {
        QVERIFY(f.OpenThreeTopics(dir));
        QCOMPARE(f.CurrentContext(), std::string("Intro")); // "Text of Intro"
    }
    void cleanup() { f.Destroy(); }

    // Makes a context jump on a selection, then turns the same run into a macro jump, reached from
    // the caret alone.
    void jumpPropertiesMakeAndEditAJump() {
        Select(0, 4);
        bool seen = false;
        OnDialog<TfrmJumpProp>([&](TfrmJumpProp* d) {
            seen = true;
            SaveLook(d, QStringLiteral("TfrmJumpProp"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Context properties"));
            QCOMPARE(d->PageControl1->tabText(1), QStringLiteral("Different help file"));
            QCOMPARE(d->ComboBox1->count(), 3);
            QCOMPARE(d->ComboBox1->itemText(2), QStringLiteral("Colours"));
            QCOMPARE(d->ComboBox1->currentIndex(), -1);
            QCOMPARE(d->ComboBox2->currentText(), QStringLiteral("main"));
            QVERIFY(d->RadioButton1->isChecked());
            // Before any topic is picked, OK must refuse with a message and leave the dialog open
            // for another try.
            d->btnOK->click(); // no topic chosen
            QCOMPARE(LastMessage(), std::string("You must specify a jump topic"));
            QVERIFY(d->isVisible());
            // The stored Jump is this combo index: the checks after the command expect 2 on each
            // of the four elements.
            d->ComboBox1->setCurrentIndex(2);
            d->RadioButton2->click(); // Colours has no non-scrolling region: no question
            // The count is still 1, the refusal above: the radio button asked nothing, since
            // Colours has no region.
            QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
            d->btnOK->click();
        });
        f.Form->Properties1Click();
        QVERIFY(seen);
        for (int32_t i = 0; i < 4; ++i) {
            QCOMPARE(At(i).JumpType, jtContext);
            QCOMPARE(At(i).JumpKind, jkJumpHotspot);
            QCOMPARE(At(i).Jump, 2);
        }
        QCOMPARE(At(4).JumpType, jtNone);
        QVERIFY(f.Session->Modified);

        // The hotspot at the caret, without a selection: the whole run
        // becomes a macro hotspot.
        f.Main().SetCaretPos(1);
        f.Dialogs.InputAnswer = "Back()";
        OnDialog<TfrmJumpProp>([&](TfrmJumpProp* d) {
            // The dialog reopens loaded from the jump made above: topic 2 and the second radio
            // button.
            QCOMPARE(d->ComboBox1->currentIndex(), 2);
            QVERIFY(d->RadioButton2->isChecked());
            // On the macro page the first radio button is forced, the second is disabled and the
            // window combo is hidden.
            d->PageControl1->setCurrentIndex(jpMacro);
            QVERIFY(d->RadioButton1->isChecked());
            QVERIFY(!d->RadioButton2->isEnabled());
            QVERIFY(d->ComboBox2->isHidden());
            // An unknown macro name is refused with a message and nothing enters the list.
            f.Dialogs.InputAnswer = "Nope()"; // the macro table has no such macro
            d->btnAdd->click();
            QCOMPARE(LastMessage(), std::string("Invalid macro name \"Nope\""));
            QCOMPARE(d->ListBox1->count(), 0);
            f.Dialogs.InputAnswer = "Back()";
            d->btnAdd->click();
            QCOMPARE(f.Dialogs.InputBoxes.back().Caption, std::string("Add Macro"));
            QCOMPARE(f.Dialogs.InputBoxes.back().Prompt, std::string("Macro:"));
            d->btnOK->click();
        });
        // The element handed in is only one inside the run: all four elements change, not just
        // element 1.
        f.Form->ContentDialogs().EditJumpProperties(f.Main(), &At(1));
        for (int32_t i = 0; i < 4; ++i) {
            QCOMPARE(At(i).JumpType, jtMacro);
            QCOMPARE(At(i).JumpKind, jkJumpLink);
            QCOMPARE(At(i).MacroStr(), std::string("Back()"));
        }
    }

    void popUpToATopicWithARegionAsksToSwitchItOff() {
        Select(5, 7);
        // The recorded box answers Yes to the warning about the region.
        f.Dialogs.Answer = TMsgResult::Yes;
        OnDialog<TfrmJumpProp>([&](TfrmJumpProp* d) {
            // Shapes is topic 1; picking the pop-up kind for it raises a Yes/No question.
            d->ComboBox1->setCurrentIndex(1); // Shapes has a non-scrolling region
            d->RadioButton2->click();
            QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
            QCOMPARE(f.Dialogs.Messages[0].Text,
                     std::string("WARNING !! The reference topic has a Non scrolling area "
                                 "enabled\rThis will result WINHELP to display nothing in the "
                                 "popup window\rDo you want to disable the non scrolling area ?"));
            QCOMPARE(f.Dialogs.Messages[0].Buttons, TMsgButtons::YesNo);
            // The Yes took effect at once: even though the dialog is cancelled, the region stays
            // switched off, while the selection gets no jump.
            d->btnCancel->click();
        });
        f.Form->Properties1Click();
        QVERIFY(!f.Main().Topics.Items(1).NonScroll);
        QCOMPARE(At(5).JumpType, jtNone); // cancelled: no jump

        // Nothing selected and no hotspot: the command says so.
        f.Main().SetSelEnd(-1);
        // No dialog action is queued here: the command is expected to answer with the message
        // alone.
        f.Form->Properties1Click();
        QCOMPARE(LastMessage(), std::string(TDialogForms::NoJumpTextMessage));
    }

    void buttonInsertAndPropertiesWithTheMacroDialog() {
        f.Main().SetCaretPos(4);
        // The macro dialog opens from inside this action, so its own OnDialog is queued first; its
        // timer then fires in the event loop of the macro dialog's exec() while the button dialog
        // waits.
        OnDialog<TfrmButtonProps>([&](TfrmButtonProps* d) {
            SaveLook(d, QStringLiteral("TfrmButtonProps"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Button properties"));
            QCOMPARE(d->btnAdd->toolTip(), QStringLiteral("Add keyword"));
            d->Edit1->setText(QStringLiteral("Go"));
            // A name but no macro: OK refuses and the dialog stays open.
            d->btnOK->click();
            QCOMPARE(LastMessage(), std::string("Specify at least one macro for the button"));
            OnDialog<TfrmDefMacro>([&](TfrmDefMacro* m) {
                SaveLook(m, QStringLiteral("TfrmDefMacro"));
                QCOMPARE(m->windowTitle(), QStringLiteral("Define Help Macro"));
                m->Edit1->clear();
                // An empty macro is refused without any message box.
                m->btnOK->click(); // empty: stays open without a word
                QVERIFY(m->isVisible());
                m->Edit1->setText(QStringLiteral("NoSuchMacro()"));
                m->btnOK->click();
                QCOMPARE(LastMessage(), std::string("Invalid macro name \"NoSuchMacro\""));
                QVERIFY(m->isVisible());
                m->Edit1->setText(QStringLiteral("Back()"));
                m->btnOK->click();
            });
            d->btnAdd->click();
            QCOMPARE(d->ListBox2->count(), 1);
            d->btnOK->click();
        });
        // With the caret at 4 the new button becomes element 4.
        f.Form->Button1Click();
        QCOMPARE(At(4).Kind, ckButton);
        QCOMPARE(At(4).HelpName(), std::string("Go"));
        QCOMPARE(At(4).MacroStr(), std::string("Back()"));

        // Button properties: loaded from the button; Cancel keeps it.
        f.Main().SetCaretPos(4);
        // Loaded from the button at the caret: a changed name is dropped by Cancel.
        OnDialog<TfrmButtonProps>([&](TfrmButtonProps* d) {
            QCOMPARE(d->Edit1->text(), QStringLiteral("Go"));
            d->Edit1->setText(QStringLiteral("Stop"));
            d->btnCancel->click();
        });
        f.Form->ButtonProperties1Click();
        QCOMPARE(At(4).HelpName(), std::string("Go"));
        OnDialog<TfrmButtonProps>([&](TfrmButtonProps* d) {
            d->Edit1->setText(QStringLiteral("Stop"));
            // The macro must be both selected and current, so that Edit opens the macro dialog
            // loaded with it.
            d->ListBox2->item(0)->setSelected(true);
            d->ListBox2->setCurrentRow(0);
            OnDialog<TfrmDefMacro>([&](TfrmDefMacro* m) {
                QCOMPARE(m->Edit1->text(), QStringLiteral("Back()"));
                m->Edit1->setText(QStringLiteral("Contents()"));
                m->btnOK->click();
            });
            d->btnEdit->click();
            d->btnOK->click();
        });
        f.Form->ButtonProperties1Click();
        QCOMPARE(At(4).HelpName(), std::string("Stop"));
        QCOMPARE(At(4).MacroStr(), std::string("Contents()"));

        // Not on a button: the command says so.
        f.Main().SetCaretPos(0);
        // No dialog action is queued: off a button, the command only reports.
        f.Form->ButtonProperties1Click();
        QCOMPARE(LastMessage(), std::string(TfrmMain::NoButtonMessage));
    }

    void startupMacrosOkStoresAndCancelDrops() {
        // Two macros separated by CR LF load as two list rows; after the first is removed the rest
        // is stored with no separator left over.
        f.Session->Project.Macros = "Back()\r\nContents()";
        OnDialog<TfrmHelpMacros>([&](TfrmHelpMacros* d) {
            SaveLook(d, QStringLiteral("TfrmHelpMacros"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Help Project Startup Macros"));
            QCOMPARE(d->ListBox1->count(), 2);
            d->ListBox1->setCurrentRow(0);
            d->btnRemove->click();
            d->btnOK->click();
        });
        f.Form->Macros1Click();
        QCOMPARE(f.Session->Project.Macros, std::string("Contents()"));
        QVERIFY(f.Session->Modified);

        // The macro added through the nested macro dialog shows as a second row, yet Cancel keeps
        // the stored macros as they were.
        OnDialog<TfrmHelpMacros>([&](TfrmHelpMacros* d) {
            OnDialog<TfrmDefMacro>([&](TfrmDefMacro* m) {
                m->Edit1->setText(QStringLiteral("Back()"));
                m->btnOK->click();
            });
            d->btnAdd->click();
            QCOMPARE(d->ListBox1->count(), 2);
            d->btnCancel->click();
        });
        f.Form->Macros1Click();
        QCOMPARE(f.Session->Project.Macros, std::string("Contents()"));
    }

    void formatCharsBitmapAndClear() {
        // With only a caret, the command reports and never opens the font chooser.
        f.Form->Formatchars1Click();
        QCOMPARE(LastMessage(), std::string(TfrmMain::NoSelectionMessage));
        QVERIFY(f.Dialogs.FontDialogs.empty());

        Select(0, 4);
        // FontName indexes the session's font list; its entry is the face the chooser must start
        // from.
        const std::string before = f.Session->FontList[size_t(At(0).FontName)];
        f.Dialogs.FontAnswer = TFontSpec{"Courier New", 14, fsBold, 0x0000FF};
        f.Form->Formatchars1Click();
        QCOMPARE(f.Dialogs.FontDialogs.size(), size_t(1));
        QCOMPARE(f.Dialogs.FontDialogs[0].Name, before); // starts from the selection
        // The chosen face is stored as entry 1 of the font list.
        QCOMPARE(At(0).FontName, 1);
        QCOMPARE(int(At(3).FontSize), 14);
        QCOMPARE(At(3).FontStyle, fsBold);
        QCOMPARE(At(3).Color, TColor(0x0000FF));
        // Element 4 lies outside the selection and keeps its size.
        QCOMPARE(int(At(4).FontSize), 10);

        // A jump set by hand on element 1, to see Clear remove jumps along with style and colour.
        At(1).JumpType = jtContext;
        At(1).JumpKind = jkJumpLink;
        Select(0, 4);
        f.Form->Clear1Click();
        QCOMPARE(At(1).JumpType, jtNone);
        QCOMPARE(At(1).FontStyle, TFontStyles(0));
        QCOMPARE(At(1).Color, TColor(0));
        // An end of -1 drops the selection, leaving Clear with nothing to work on.
        f.Main().SetSelEnd(-1);
        f.Form->Clear1Click();
        QCOMPARE(LastMessage(), std::string(TfrmMain::NoSelectionMessage));

        const QString picture = QStringLiteral(TALDRIN_FIXTURES "/../../examples/Guide.bmp");
        // The recorded open dialog returns the sample picture, which is then inserted at the
        // caret.
        f.Dialogs.FileAnswer = picture;
        f.Main().SetCaretPos(2);
        f.Form->Bitmap1Click();
        // Pairs of label and pattern, separated by vertical bars.
        QCOMPARE(f.Dialogs.FileDialogs.back().Request.Filter,
                 QStringLiteral("Bitmap (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf"));
        QCOMPARE(At(2).Kind, ckBitmap);
        QCOMPARE(QString::fromStdString(At(2).BmpName()), picture);
        // A non-null picture: the file was loaded, not only named.
        QVERIFY(At(2).Bitmap());
    }

    void theFontDialogChoosesAColourToo() {
        // The real chooser, parented to the main window, rather than the recording one the
        // commands use.
        TQtChooserDialogs choosers(f.Form.get());
        // Any QDialog matches the cast, so the object name is checked to be sure the font dialog
        // was caught.
        OnDialog<QDialog>([&](QDialog* d) {
            SaveLook(d, QStringLiteral("FontDialog1"));
            QCOMPARE(d->objectName(), QStringLiteral("FontDialog1"));
            auto* color = d->findChild<QComboBox*>(QStringLiteral("cbColor"));
            // The colour passed in, 0x008000, preselects the entry named Green.
            QCOMPARE(color->currentText(), QStringLiteral("Green"));
            color->setCurrentIndex(9);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Only the colour is changed in the dialog: name, size and style must come back as they
        // went in.
        std::optional<TFontSpec> font =
            choosers.ChooseFont(TFontSpec{"Arial", 12, fsItalic, 0x008000});
        QVERIFY(font);
        QCOMPARE(font->Color, TColor(0x0000FF));    // red
        QCOMPARE(font->Name, std::string("Arial")); // left as it was
        QCOMPARE(font->Size, 12);
        QCOMPARE(font->Style, fsItalic);
    }

    void insertTableShowsTheDialogAndSaysWhy() {
        // OK is pressed with the default sizes; the command still inserts nothing and says why.
        OnDialog<TfrmInsertTable>([&](TfrmInsertTable* d) {
            SaveLook(d, QStringLiteral("TfrmInsertTable"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Insert table"));
            QCOMPARE(d->Edit1->value(), 2);
            QCOMPARE(d->Edit2->minimum(), 1);
            d->btnOK->click();
        });
        // The text length before, to show the command left the text unchanged.
        const int32_t length = f.Main().TextLen();
        f.Form->TableInsert1Click();
        QCOMPARE(LastMessage(), std::string(TfrmMain::NoTablesMessage));
        QCOMPARE(f.Main().TextLen(), length);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestDialogsContent)
#include "tst_dialogs_content.moc"
