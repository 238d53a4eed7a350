// The editors in the main window: the scrolling-region editor in the
// central area and the non-scrolling-region editor above it, the active
// editor, the status bar panels, the Edit menu's clipboard commands and the
// pop-up menu; and a picture of the window on the sample project.
#include "QtTestMain.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each test opens a fresh two-topic project, Intro then Shapes, where only Shapes shows the
// non-scrolling region. Each test starts with an empty clipboard.
class TestMainEditors : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    std::unique_ptr<QTemporaryDir> dir;

    // Status panel text by index: panel 0 shows the caret, panel 1 the topic number and name.
    QString Panel(int i) {
        return f.Form->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->text();
    }
    QAction* PopupItem(const char* name) {
        return f.Form->PopupMenu1->findChild<QAction*>(QLatin1String(name));
    }
    // The main editor's text as bytes, one per element, TextLen long. The paste below shows é
    // stored as the single byte 0xE9.
    std::string MainText() {
        THelpEditor& editor = f.Main();
        return std::string(reinterpret_cast<const char*>(editor.Buffer()->data()),
                           static_cast<size_t>(editor.TextLen()));
    }
    // Caret and selection start both sit at from, and the end is exclusive: Select(0, 4) on "Text
    // of Intro" picks "Text".
    void Select(THelpEditor& editor, int from, int to) {
        editor.SetCaretPos(from);
        editor.SetSelStart(from);
        editor.SetSelEnd(to);
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        const QString path = dir->filePath(QStringLiteral("Guide.qel"));
        WriteTestProject(path, {"Intro", "Shapes"}, {}, 1);
        f.Create();
        f.Form->SetStartupFile(path);
        QVERIFY(f.Show());
        // Cleared so Paste is off until a copy fills the clipboard.
        QApplication::clipboard()->clear();
    }
    void cleanup() { f.Destroy(); }

    // The main editor fills the central area. The region editor shows only for a topic with a
    // region; it sits above the main editor, is shorter, and has the same width.
    void theEditorsFillTheWindow() {
        TEditorWidget* main = f.Form->MainEditor;
        TEditorWidget* regions = f.Form->NonScrollEditor;
        QCOMPARE(main->Editor(), static_cast<TEditor*>(&f.Main()));
        QCOMPARE(regions->Editor(), static_cast<TEditor*>(&f.NonScroll()));
        QCOMPARE(f.Form->centralWidget(), f.Form->EditorArea);
        QVERIFY(main->isVisible());
        QVERIFY(!regions->isVisible());
        QVERIFY(main->height() > f.Form->height() / 2);

        f.Form->Next1Click(); // Shapes has a non-scrolling region
        QVERIFY(regions->isVisible());
        QVERIFY(regions->geometry().bottom() < main->geometry().top());
        QVERIFY(regions->height() < main->height());
        QCOMPARE(regions->width(), main->width());
        f.Form->Next1Click();
        QVERIFY(!regions->isVisible());
    }

    void theStatusBarShowsCaretAndTopic() {
        QCOMPARE(Panel(1), QStringLiteral("#1 Intro"));
        f.Main().SetCaretPos(3);
        f.Main().UpdateCaret();
        QCOMPARE(Panel(0), QStringLiteral("  1:  4"));
        f.Form->Next1Click();
        QCOMPARE(Panel(1), QStringLiteral("#2 Shapes"));
    }

    // Every character of Shapes is set bold at size 14 before moving, so the bar must read each
    // new topic's attributes. Plain Intro reports size 10.
    void theAttributeBarFollowsEveryTopicChange() {
        // Shapes starts bold and larger; Intro plain.
        for (TChar& c : f.Main().Topics.Items(1).Chars) {
            c.FontStyle = fsBold;
            c.FontSize = 14;
        }
        QVERIFY(!f.Form->BoldButton->isChecked());
        f.Form->Next1Click();
        QVERIFY(f.Form->BoldButton->isChecked());
        QCOMPARE(f.Form->cbFontSize->currentText(), QStringLiteral("14"));
        f.Form->Previous1Click();
        QVERIFY(!f.Form->BoldButton->isChecked());
        QCOMPARE(f.Form->cbFontSize->currentText(), QStringLiteral("10"));
    }

    void theFocusedEditorIsTheActiveOne() {
        QCOMPARE(&f.Form->ActiveEditor(), &f.Main());
        // focusEntered is emitted directly, without real focus, to drive the active-editor switch.
        emit f.Form->NonScrollEditor->focusEntered();
        QCOMPARE(&f.Form->ActiveEditor(), static_cast<THelpEditor*>(&f.NonScroll()));
        emit f.Form->MainEditor->focusEntered();
        QCOMPARE(&f.Form->ActiveEditor(), &f.Main());

        // The region of Shapes is active until the next topic hides it.
        f.Form->Next1Click();
        emit f.Form->NonScrollEditor->focusEntered();
        QCOMPARE(&f.Form->ActiveEditor(), static_cast<THelpEditor*>(&f.NonScroll()));
        // Leaving Shapes hides its region, so the main editor becomes active again without any
        // focus signal.
        f.Form->Next1Click();
        QCOMPARE(&f.Form->ActiveEditor(), &f.Main());
    }

    void cutCopyAndPasteActOnTheActiveEditor() {
        // "Text of Intro": copy "Text", paste it at the end.
        Select(f.Main(), 0, 4);
        f.Form->Edit1Click();
        QVERIFY(f.Form->Cut1->isEnabled());
        QVERIFY(f.Form->Copy1->isEnabled());
        QVERIFY(!f.Form->Paste1->isEnabled());
        f.Form->Copy1Click();
        QCOMPARE(MainText(), std::string("Text of Intro"));
        // Clearing the selection makes the paste insert at the caret instead of replacing "Text".
        f.Main().SetSelEnd(-1);
        f.Main().SetCaretPos(f.Main().TextLen());
        f.Form->Edit1Click();
        QVERIFY(f.Form->Paste1->isEnabled());
        f.Form->Paste1Click();
        QCOMPARE(MainText(), std::string("Text of IntroText"));

        // Positions 4 to 8 cover " of ". Cutting them leaves "TextIntroText" and marks the session
        // modified.
        Select(f.Main(), 4, 8);
        f.Form->Cut1Click();
        QCOMPARE(MainText(), std::string("TextIntroText"));
        QVERIFY(f.Session->Modified);

        // Plain text from elsewhere.
        QApplication::clipboard()->setText(QStringLiteral("Caf\u00E9 "));
        // U+00E9 from the clipboard goes in as the single byte 0xE9, and the trailing blank is
        // kept.
        f.Main().SetCaretPos(0);
        f.Form->Paste1Click();
        QCOMPARE(MainText(), std::string("Caf\xE9 TextIntroText"));
    }

    void thePopupMenuFollowsTheSelection() {
        // With nothing selected and no jump, the selection and jump items are off while Bitmap is
        // on. Paste is off because the clipboard was cleared.
        f.Form->PopupMenu1Popup(f.Form->mapToGlobal(QPoint(100, 100)));
        QVERIFY(!PopupItem("Cut2")->isEnabled());
        QVERIFY(!PopupItem("JumptoTopic1")->isEnabled());
        QVERIFY(PopupItem("Bitmap2")->isEnabled());
        QVERIFY(!PopupItem("Paste2")->isEnabled());
        f.Form->PopupMenu1->hide();

        // Giving the first character a jump to topic 1 and selecting two characters turns on the
        // jump and clipboard items, while Bitmap and button properties turn off.
        TChar& first = f.Main().CurrentTopic().Chars[0];
        first.JumpType = jtContext;
        first.Jump = 1;
        Select(f.Main(), 0, 2);
        f.Form->PopupMenu1Popup(f.Form->mapToGlobal(QPoint(100, 100)));
        QVERIFY(PopupItem("Cut2")->isEnabled());
        QVERIFY(PopupItem("Copy2")->isEnabled());
        QVERIFY(PopupItem("JumptoTopic1")->isEnabled());
        QVERIFY(PopupItem("JumpProperties1")->isEnabled());
        QVERIFY(PopupItem("Clear1")->isEnabled());
        QVERIFY(!PopupItem("Bitmap2")->isEnabled());
        QVERIFY(!PopupItem("ButtonProperties1")->isEnabled());
        QVERIFY(!PopupItem("Paste2")->isEnabled());
        f.Form->PopupMenu1->hide();
    }

    // A project is built in another folder, with a bitmap named without a folder. Opening it must
    // find pic.bmp beside the project, which the loaded 7 by 5 size confirms.
    void bitmapsNamedWithoutAFolderAreTheProjects() {
        QTemporaryDir project;
        QVERIFY(project.isValid());
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(project.filePath(QStringLiteral("pic.bmp")), "BMP"));
        {
            // The session and editors are scoped so the project is saved and they are gone before
            // the window opens it.
            TSession session(TestFonts(), "Arial");
            THelpEditor main(session);
            TStaticEditor regions(main);
            // A one-character text gives an element that can be turned into a bitmap.
            main.InsertText(std::string(1, '\x01'), 0);
            TChar& element = *main.ElementAt(0);
            element.Kind = ckBitmap;
            element.SetBmpName("pic.bmp");
            main.SaveProject(
                QFile::encodeName(project.filePath(QStringLiteral("Pic.qel"))).toStdString());
        }
        // Opened from another working folder.
        f.Dialogs.FileAnswer = project.filePath(QStringLiteral("Pic.qel"));
        f.Form->Open1Click();
        QVERIFY(f.Dialogs.Messages.empty());
        const TBitmap* loaded = f.Main().ElementAt(0)->Bitmap();
        QVERIFY(loaded);
        QCOMPARE(loaded->Width, 7);
        QCOMPARE(loaded->Height, 5);
    }

    void aPictureOfTheSampleProject() {
        // Skipped when the sample is absent. Otherwise a picture of the window on the first topic
        // is saved to the output folder.
        const QString sample = QStringLiteral(TALDRIN_FIXTURES "/../../examples/Guide.qel");
        if (!QFile::exists(sample)) QSKIP("no sample project");
        f.Destroy();
        f.Create();
        f.Form->SetStartupFile(sample);
        QVERIFY(f.Show());
        QVERIFY(f.Dialogs.Messages.empty());
        QDir().mkpath(QStringLiteral(TALDRIN_OUT_DIR));
        // The layout follows a region shown or hidden once events run.
        QCoreApplication::processEvents();
        QVERIFY(f.Form->grab().save(QStringLiteral(TALDRIN_OUT_DIR "/main_guide.png")));
        // Pictures numbered 2 to 4 follow the first, fewer if the sample has fewer topics.
        for (int i = 1; i < f.Main().Topics.Count() && i < 4; ++i) {
            f.Form->Next1Click();
            QCoreApplication::processEvents();
            QVERIFY(f.Form->grab().save(
                QStringLiteral(TALDRIN_OUT_DIR "/main_guide_%1.png").arg(i + 1)));
        }
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainEditors)
#include "tst_main_editors.moc"
