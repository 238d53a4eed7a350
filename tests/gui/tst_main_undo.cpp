// Undo and redo through the Edit menu, and the clipboard's three forms
// (private elements, RTF, plain text) through the system clipboard.
#include "QtTestMain.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "gui/editor/EditorWidget.h"
#include "tst_main_fixture.h"

using namespace taldrin;

// Each slot writes a fresh two-topic project (Intro, Shapes) into a temporary folder and opens it
// as the startup file. It also clears the system clipboard and focuses the main editor so that key
// clicks reach it.
class TestMainUndo : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    std::unique_ptr<QTemporaryDir> dir;
    // Kept so that SavedText can reload the file that Save wrote.
    QString path;

    // Only the first TextLen bytes of the buffer are the topic's text, so the string is cut to
    // that length.
    std::string MainText() {
        THelpEditor& editor = f.Main();
        return std::string(reinterpret_cast<const char*>(editor.Buffer()->data()),
                           static_cast<size_t>(editor.TextLen()));
    }
    // The selection is cleared (-1) before the caret moves, and then [from, to) is selected.
    // Select(0, 4) covers "Text" in "Text of Intro".
    void Select(int from, int to) {
        f.Main().SetSelEnd(-1);
        f.Main().SetCaretPos(from);
        f.Main().SetSelStart(from);
        f.Main().SetSelEnd(to);
    }
    // The first topic's text in the project file as it was saved.
    std::string SavedText() {
        // Uses a separate session and editor, so the result shows what is on disk and not the
        // window's state.
        TSession session(TestFonts(), "Arial");
        THelpEditor editor(session);
        editor.LoadProject(QFile::encodeName(path).toStdString());
        return std::string(reinterpret_cast<const char*>(editor.Buffer()->data()),
                           static_cast<size_t>(editor.TextLen()));
    }

  private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        path = dir->filePath(QStringLiteral("Guide.qel"));
        WriteTestProject(path, {"Intro", "Shapes"});
        f.Create();
        f.Form->SetStartupFile(path);
        QVERIFY(f.Show());
        // Clearing the clipboard keeps contents left by earlier tests or other programs out of the
        // paste checks.
        QApplication::clipboard()->clear();
        f.Form->MainEditor->setFocus();
    }
    void cleanup() { f.Destroy(); }

    void typingIsUndoneThroughTheMenuAndTheFileKeepsWhatIsLeft() {
        // Edit1Click updates the Edit menu's enabled states and captions as opening the menu
        // would, so it is called before each check.
        f.Form->Edit1Click();
        QVERIFY(!f.Form->Undo1->isEnabled());
        QVERIFY(!f.Form->Redo1->isEnabled());

        QTest::keyClicks(f.Form->MainEditor, QStringLiteral("New "));
        QCOMPARE(MainText(), std::string("New Text of Intro"));
        QVERIFY(f.Session->Modified);
        f.Form->Edit1Click();
        QVERIFY(f.Form->Undo1->isEnabled());
        QCOMPARE(f.Form->Undo1->text(), QStringLiteral("&Undo Typing"));

        f.Form->Undo1->trigger();
        QCOMPARE(MainText(), std::string("Text of Intro"));
        // Undoing back to the state the file was opened in clears Modified.
        QVERIFY(!f.Session->Modified); // back at the file as it was opened
        f.Form->Edit1Click();
        QVERIFY(!f.Form->Undo1->isEnabled());
        QCOMPARE(f.Form->Redo1->text(), QStringLiteral("&Redo Typing"));

        // Ctrl+Shift+Z redoes; Ctrl+Y still deletes the line, undoably.
        QTest::keyClick(f.Form->MainEditor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(MainText(), std::string("New Text of Intro"));
        // The topic holds one line, so deleting it leaves empty text.
        QTest::keyClick(f.Form->MainEditor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(MainText(), std::string());
        f.Form->Edit1Click();
        QCOMPARE(f.Form->Undo1->text(), QStringLiteral("&Undo Delete Line"));
        QTest::keyClick(f.Form->MainEditor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(MainText(), std::string("New Text of Intro"));

        f.Form->Save1Click();
        QVERIFY(!f.Session->Modified);
        QCOMPARE(SavedText(), std::string("New Text of Intro"));
        // After the save, the clean point is "New Text of Intro". Undoing away from it marks the
        // session modified, and a second save writes the undone text.
        f.Form->Undo1->trigger();
        QVERIFY(f.Session->Modified);
        f.Form->Save1Click();
        QCOMPARE(SavedText(), std::string("Text of Intro"));
    }

    void aCopyOffersElementsRtfAndTextAndPastesItsOwnElementsBack() {
        // "Text" bold, then copied.
        Select(0, 4);
        // Size 14 is written to RTF as \fs28, because RTF counts font size in half points.
        f.Main().ApplyFont(TFontSpec{"Courier New", 14, fsBold, 0});
        f.Form->Copy1Click();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("application/x-taldrin")));
        QCOMPARE(data->text(), QStringLiteral("Text"));
        const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
        QVERIFY(rtf.contains("\\f1\\fs28"));
        QVERIFY(rtf.contains("\\b Text"));
        QVERIFY(!rtf.contains("{\\v")); // no hidden codes
        // Both MIME names carry the same bytes.
        QCOMPARE(data->data(QStringLiteral("application/rtf")), rtf);

        f.Main().SetSelEnd(-1);
        // The selection is cleared and the caret moved to the end (13, the length of "Text of
        // Intro"), so the paste appends.
        f.Main().SetCaretPos(f.Main().TextLen());
        f.Form->Paste1Click();
        QCOMPARE(MainText(), std::string("Text of IntroText"));
        // Element 13 is the first pasted one. It keeps size 14 and bold because the private format
        // was used.
        const TChar& pasted = f.Main().CurrentTopic().Chars[13];
        QCOMPARE(pasted.FontSize, uint8_t(14));
        QCOMPARE(pasted.FontStyle, TFontStyles(fsBold));
    }

    void rtfFromAnotherProgramKeepsItsFormattingAndPlainTextTakesTheDefaults() {
        auto* data = new QMimeData;
        // When RTF is present the plain text is not used, so "ignored" never appears.
        data->setText(QStringLiteral("ignored"));
        // \fs36 is 18 points. Font \f1 is not in the session's list and falls back to
        // DefaultFontIndex.
        data->setData(QStringLiteral("text/rtf"),
                      "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f1 Nowhere Sans;}}"
                      "\\f0\\fs36\\i Big\\f1\\i0  odd}");
        QApplication::clipboard()->setMimeData(data);
        f.Main().SetCaretPos(0);
        f.Form->Paste1Click();
        QCOMPARE(MainText(), std::string("Big oddText of Intro"));
        const TCharList& chars = f.Main().CurrentTopic().Chars;
        QCOMPARE(chars[0].FontName, 3); // Times New Roman
        QCOMPARE(chars[0].FontSize, uint8_t(18));
        QCOMPARE(chars[0].FontStyle, TFontStyles(fsItalic));
        QCOMPARE(chars[4].FontName, f.Session->DefaultFontIndex); // not installed
        // The caret ends after the 7 pasted characters, "Big odd".
        QCOMPARE(f.Main().CaretPos(), 7);
        QCOMPARE(f.Main().UndoName(), std::string("Paste"));

        // setText replaces the clipboard with plain text only, which takes the default size, 10.
        QApplication::clipboard()->setText(QStringLiteral("plain"));
        f.Main().SetCaretPos(0);
        f.Form->Paste1Click();
        QCOMPARE(MainText(), std::string("plainBig oddText of Intro"));
        QCOMPARE(f.Main().CurrentTopic().Chars[0].FontSize, uint8_t(10));
        // One undo for each paste brings back the original text.
        f.Form->Undo1->trigger();
        f.Form->Undo1->trigger();
        QCOMPARE(MainText(), std::string("Text of Intro"));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainUndo)
#include "tst_main_undo.moc"
