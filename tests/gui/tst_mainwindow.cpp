// The main window: its caption, menus, tool bars, text-attribute bar and
// status bar as they stand after start, and the behaviour that needs no
// project: View toggles, A+ / A-, failures of commands, dropped files and
// the save question.
#include "QtTestMain.h"
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <stdexcept>

#include "DropFiles.h"
#include "RecordingDialogs.h"
#include "app/MemorySettingsStore.h"
#include "gui/ColorGrid.h"
#include "gui/MainWindow.h"
#include "gui/MenuMnemonics.h"
#include "gui/TaldrinProgram.h"
#include "platform/Progress.h"
#include "project/Session.h"

using namespace taldrin;

// Each slot builds the window directly, with no project and no program around it, from a session
// of five fonts and a recorder that serves as both the dialog and the file service.
class TestMainWindow : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TSession> session;
    TRecordingDialogs dialogs;
    // Members are destroyed in reverse order, so the window goes before the recorder and the
    // session. cleanup makes the same order explicit.
    std::unique_ptr<TfrmMain> form;

    // Warns with the name when the lookup fails, then returns null so that the caller's QVERIFY
    // reports it.
    template <typename T> T* Child(const char* name) {
        T* child = form->findChild<T*>(QLatin1String(name));
        if (!child) qWarning("no child %s", name);
        return child;
    }
    QAction* Action(const char* name) { return Child<QAction>(name); }
    // QVERIFY here returns from Drop only. The failure is recorded, but the calling slot carries
    // on.
    void Drop(const QStringList& paths) { QVERIFY(DropFiles(form.get(), paths)); }

  private slots:
    void init() {
        // "Caf\xE9 Sans" checks that font names are cp1252 at the widgets' edge.
        session = std::make_unique<TSession>(
            std::vector<std::string>{"Arial", "Courier New", "MS Sans Serif", "Times New Roman",
                                     "Caf\xE9 Sans"},
            "Arial");
        // Assigning a new recorder drops the messages and answers left by the previous slot.
        dialogs = TRecordingDialogs();
        TMainServices services;
        services.Dialogs = &dialogs;
        services.Files = &dialogs;
        form = std::make_unique<TfrmMain>(*session, services);
        form->show();
        // Waiting for exposure makes the isVisible checks below meaningful.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        session->Modified = false; // nothing to ask when the window closes
        // The window is released before the session it was built from.
        form.reset();
        session.reset();
    }

    void captionOfANewProject() {
        // Without a project the window uses Untitled.qel. SetCaption puts the given path after the
        // program name.
        QCOMPARE(form->windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
        QCOMPARE(form->FileName(), QStringLiteral("Untitled.qel"));
        form->SetCaption(QStringLiteral("/home/author/Guide.qel"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Taldrin - /home/author/Guide.qel"));
    }

    void textAttributeBar() {
        auto* sizes = Child<QComboBox>("cbFontSize");
        QVERIFY(sizes);
        QStringList sizeItems;
        for (int i = 0; i < sizes->count(); ++i)
            sizeItems << sizes->itemText(i);
        // Eleven sizes from 6 to 26 in steps of 2. The current one, "10", is index 2.
        QCOMPARE(sizeItems,
                 QStringList({"6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26"}));
        QCOMPARE(sizes->currentText(), QStringLiteral("10"));
        // Neither box is editable, so only listed entries can be chosen.
        QVERIFY(!sizes->isEditable());

        auto* fonts = Child<QComboBox>("cbFontNames");
        QVERIFY(fonts);
        QStringList fontItems;
        for (int i = 0; i < fonts->count(); ++i)
            fontItems << fonts->itemText(i);
        QCOMPARE(fontItems, QStringList({"Arial", "Courier New", "MS Sans Serif", "Times New Roman",
                                         QStringLiteral("Caf\u00E9 Sans")}));
        QCOMPARE(fonts->currentText(), QStringLiteral("MS Sans Serif"));
        QVERIFY(!fonts->isEditable());

        const struct {
            const char* Name;
            const char* Hint;
            bool Checkable;
        } buttons[] = {
            {"BoldButton", "Bold text", true},
            {"ItalicButton", "Italics text", true},
            {"UnderlineButton", "Underline text", true},
            {"AlphaPlus", "Increment font size", false},
            {"AlphaMinus", "Decrement font size", false},
        };
        for (const auto& b : buttons) {
            auto* button = Child<QToolButton>(b.Name);
            QVERIFY2(button, b.Name);
            QCOMPARE(button->toolTip(), QString::fromLatin1(b.Hint));
            // The style buttons toggle, while A+ and A- are plain presses.
            QCOMPARE(button->isCheckable(), b.Checkable);
            QVERIFY(!button->isChecked());
            QVERIFY(button->isVisible());
        }
        auto* grid = Child<TColorGrid>("ColorGrid1");
        QVERIFY(grid);
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->ForegroundIndex(), 0);
    }

    void textAttributeBarInterface() {
        // The window itself serves as the attribute bar's interface.
        ITextAttributeBar& bar = *form;
        bar.SetFontIndex(4);
        QCOMPARE(bar.FontIndex(), 4);
        QCOMPARE(bar.FontText(), std::string("Caf\xE9 Sans"));
        // 99 is beyond the five fonts. The box is left with no current item, so FontIndex is -1
        // and FontText is empty.
        bar.SetFontIndex(99);
        QCOMPARE(bar.FontIndex(), -1);
        QCOMPARE(bar.FontText(), std::string());

        // Index 10 is the last size, "26".
        bar.SetFontSizeIndex(10);
        QCOMPARE(bar.FontSizeIndex(), 10);
        QCOMPARE(bar.FontSizeText(), std::string("26"));

        bar.SetStyleDown(fsItalic, true);
        QVERIFY(bar.StyleDown(fsItalic));
        QVERIFY(!bar.StyleDown(fsBold));
        QVERIFY(!bar.StyleDown(fsUnderline));
        QVERIFY(Child<QToolButton>("ItalicButton")->isChecked());

        bar.SetForegroundIndex(9);
        QCOMPARE(bar.ForegroundIndex(), 9);
        bar.SetForegroundIndex(16); // outside the grid: unchanged
        QCOMPARE(bar.ForegroundIndex(), 9);

        // SetFontNames replaces the whole list and does not add to it.
        bar.SetFontNames({"Courier", "Symbol"});
        QCOMPARE(Child<QComboBox>("cbFontNames")->count(), 2);
        QCOMPARE(Child<QComboBox>("cbFontNames")->itemText(1), QStringLiteral("Symbol"));
    }

    void sizeStepsStopAtTheEnds() {
        auto* sizes = Child<QComboBox>("cbFontSize");
        const struct {
            int Start;
            const char* Button;
            const char* Expected;
        } cases[] = {
            {10, "AlphaPlus", "26"}, {9, "AlphaPlus", "26"}, {2, "AlphaPlus", "12"},
            {0, "AlphaMinus", "6"},  {1, "AlphaMinus", "6"}, {2, "AlphaMinus", "8"},
        };
        for (const auto& c : cases) {
            sizes->setCurrentIndex(c.Start);
            QTest::mouseClick(Child<QToolButton>(c.Button), Qt::LeftButton);
            QCOMPARE(sizes->currentText(), QString::fromLatin1(c.Expected));
        }
    }

    void statusBarAndTopicBox() {
        QStatusBar* bar = form->statusBar();
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QStringLiteral("StatusBar"));
        QVERIFY(bar->isVisible());
        // The new project has one topic, Topic1, shown as "#1 Topic1".
        QCOMPARE(Child<QLabel>("StatusPanel1")->text(), QStringLiteral("#1 Topic1"));

        auto* progress = Child<QProgressBar>("ProgressBar1");
        QVERIFY(progress);
        // The progress bar stays hidden until something shows progress.
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->minimum(), 0);
        QCOMPARE(progress->maximum(), 100);

        auto* topics = Child<QComboBox>("cbTopics");
        QVERIFY(topics);
        QCOMPARE(topics->count(), 1);
        QCOMPARE(topics->currentText(), QStringLiteral("Topic1"));

        IMainView& view = *form;
        view.SetStatusText(2, "Jump to \"Caf\xE9\" Topic Context. Ctrl-J Jump, Ctrl-P Properties");
        QCOMPARE(
            Child<QLabel>("StatusPanel2")->text(),
            QStringLiteral("Jump to \"Caf\u00E9\" Topic Context. Ctrl-J Jump, Ctrl-P Properties"));
        view.SetTopicBox({"Alpha", "Beta", "Gamma"}, 1);
        QCOMPARE(topics->count(), 3);
        QCOMPARE(topics->currentText(), QStringLiteral("Beta"));
        // With index -1 the box has no current item.
        view.SetTopicBox({"Alpha"}, -1);
        QCOMPARE(topics->currentIndex(), -1);
    }

    void menusAndShortcuts() {
        const struct {
            const char* Name;
            const char* Text;
            const char* Shortcut;
        } items[] = {
            {"New1", "&New", ""},
            {"Open1", "&Open", "Ctrl+O"},
            {"Save1", "&Save", "Ctrl+S"},
            {"Saveas1", "Save &as", ""},
            {"RTFfile1", "RTF file", ""},
            {"HelpProject1", "Help Project", ""},
            {"RTFHPJfiles1", "RTF/HPJ files", ""},
            {"CC1", "C, C++", ""},
            {"Pascal1", "Pascal", ""},
            {"VBBasic1", "VB, Basic", ""},
            {"Manual1", "Manual", ""},
            {"RichTextFormatfile1", "&Rich Text Format file ( *.RTF )", ""},
            {"CCHeaderfile1", "&C, C++ Header file", ""},
            {"Exit1", "E&xit", ""},
            {"Cut1", "Cut", "Ctrl+X"},
            {"Copy1", "Copy", "Ctrl+C"},
            {"Paste1", "Paste", "Ctrl+V"},
            {"Bitmap1", "&Bitmap", ""},
            {"Button1", "B&utton", ""},
            {"Formatchars1", "Format chars", ""},
            {"Find1", "&Find", "Ctrl+F"},
            {"Replace1", "&Replace", "Ctrl+R"},
            {"Windows1", "&Windows", ""},
            {"Macros1", "&Macros", ""},
            {"Options1", "&Options", ""},
            {"Contents1", "Co&ntents", ""},
            {"Compile1", "&Compile", "Ctrl+F9"},
            {"Run1", "&Run ( View Help )", "F9"},
            {"NewTopic1", "&New", "Ctrl+N"},
            {"Next1", "N&ext", "F3"},
            {"Previous1", "P&revious", "F4"},
            {"DeleteTopic1", "&Delete", ""},
            {"FindTopic1", "&Find Topic", "Ctrl+Shift+F"},
            {"GotoTopic1", "Goto Topic", "Ctrl+G"},
            {"Backtotopic1", "Back to topic", "Alt+Backspace"},
            {"TopicProperties1", "&Properties", "Ctrl+T"},
            {"Duplicate1", "&Duplicate", "Ctrl+D"},
            {"To1", "&To", "Ctrl+J"},
            {"Properties1", "&Properties", "Ctrl+P"},
            {"Controlbar1", "&Control bar", ""},
            {"Textattributes1", "&Text attributes", ""},
            {"Colortable1", "C&olor table", ""},
            {"ViewOptions1", "&Options", ""},
            {"HelpTopics1", "Help Topics", ""},
            {"About1", "About...", ""},
            {"DelphiParser1", "&Delphi Parser", ""},
        };
        for (const auto& item : items) {
            QAction* action = Action(item.Name);
            QVERIFY2(action, item.Name);
            // The captions as given; their mnemonics are checked below.
            QCOMPARE(QString(action->text()).remove(QLatin1Char('&')),
                     QString::fromLatin1(item.Text).remove(QLatin1Char('&')));
            // An empty shortcut string gives an empty QKeySequence, so those items must have no
            // shortcut.
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(item.Shortcut)));
        }

        QStringList titles;
        for (QAction* menu : form->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Search", "&Project", "&Topics", "&Jump",
                                      "&View", "&Help", "&Add-Ons"}));

        // The state at start.
        QVERIFY(!form->Jump1->isEnabled());
        // The jump items, Back to topic and the Table item all start off.
        QVERIFY(!Action("To1")->isEnabled());
        QVERIFY(!Action("Properties1")->isEnabled());
        QVERIFY(!form->Table1->isVisible());
        QVERIFY(!Action("Backtotopic1")->isEnabled());
        QVERIFY(!Child<QToolButton>("btnBackTopic")->isEnabled());
        // Enabled exactly when the parser library sits beside the program.
        QCOMPARE(Action("DelphiParser1")->isEnabled(),
                 QFile::exists(QCoreApplication::applicationDirPath() + "/Delphi.LEX"));
        // All three bars start shown, with their toggles checked.
        for (const char* toggle : {"Controlbar1", "Textattributes1", "Colortable1"}) {
            QVERIFY(Action(toggle)->isCheckable());
            QVERIFY(Action(toggle)->isChecked());
        }
    }

    void everyMenuItemHasALetterOfItsOwn() {
        // Each menu, with its items' captions: none without a mnemonic,
        // none sharing one (the reopen list holds file names, no captions).
        std::function<void(QMenu*)> check = [&](QMenu* menu) {
            // seen is kept per menu, so two menus may use the same letter. Each submenu is checked
            // with its own set through the recursion.
            QSet<QChar> seen;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QChar m = MnemonicOf(action->text());
                QVERIFY2(!m.isNull(),
                         qPrintable(menu->title() + QLatin1String(" > ") + action->text()));
                QVERIFY2(!seen.contains(m),
                         qPrintable(menu->title() + QLatin1String(" > ") + action->text()));
                seen.insert(m);
                // Reopen1 is skipped, since it is filled with file names.
                if (action->menu() && action->menu() != form->Reopen1) check(action->menu());
            }
        };
        for (QAction* menu : form->menuBar()->actions())
            check(menu->menu());
        check(form->PopupMenu1);
        // "&Delete" already holds D, so Duplicate moves to u. Goto Topic had no mnemonic and gets
        // G.
        QCOMPARE(Action("Duplicate1")->text(), QStringLiteral("D&uplicate"));
        QCOMPARE(Action("GotoTopic1")->text(), QStringLiteral("&Goto Topic"));
        QCOMPARE(Action("Import1")->text(), QStringLiteral("&Import"));

        // Worked example. "&Duplicate" clashes with D and takes u. "Goto Topic" gets G. "Save &as"
        // keeps a. In "A&&B", "&&" is a literal ampersand and a is taken, so the mnemonic falls on
        // B. "Cut" gets C, and the text after the tab is left alone.
        QCOMPARE(WithUniqueMnemonics(
                     {"&Delete", "&Duplicate", "Goto Topic", "Save &as", "A&&B", "Cut\tCtrl+X"}),
                 QStringList({"&Delete", "D&uplicate", "&Goto Topic", "Save &as", "A&&&B",
                              "&Cut\tCtrl+X"}));
    }

    void controlBarHints() {
        const struct {
            const char* Name;
            const char* Hint;
        } buttons[] = {
            {"btnNew", "New Help Project"},     {"btnLoad", "Load Help Project"},
            {"btnSave", "Save Help Project"},   {"btnTopicProperties", "Topic Properties"},
            {"btnTopicDelete", "Delete Topic"}, {"btnFindTopic", "Find topic"},
            {"SpeedButton1", "Next Topic"},     {"SpeedButton2", "Previous Topic"},
            {"btnNewTopic", "New Topic"},       {"BtnCompile", "Help project Compile"},
            {"btnRunhelp", "View  Help file"},  {"btnBackTopic", "Back to caller  Topic"},
        };
        for (const auto& b : buttons) {
            auto* button = Child<QToolButton>(b.Name);
            QVERIFY2(button, b.Name);
            QCOMPARE(button->toolTip(), QString::fromLatin1(b.Hint));
            // Every control-bar button must carry an icon. The hints are compared exactly, double
            // spaces included.
            QVERIFY(!button->icon().isNull());
        }
    }

    void mainViewSwitches() {
        IMainView& view = *form;
        // The Back-to-topic button and its menu item switch together.
        view.SetBackTopicEnabled(true);
        QVERIFY(view.BackTopicEnabled());
        QVERIFY(Action("Backtotopic1")->isEnabled());
        view.SetBackTopicHint("Back to topic: Caf\xE9");
        QCOMPARE(Child<QToolButton>("btnBackTopic")->toolTip(),
                 QStringLiteral("Back to topic: Caf\u00E9"));
        view.SetBackTopicEnabled(false);
        QVERIFY(!Child<QToolButton>("btnBackTopic")->isEnabled());
        QVERIFY(!Action("Backtotopic1")->isEnabled());

        // The Jump menu and its To item are switched separately. Properties1 stays disabled
        // because neither call touches it.
        view.SetJumpMenuEnabled(true);
        view.SetJumpToEnabled(true);
        QVERIFY(view.JumpMenuEnabled());
        QVERIFY(Action("To1")->isEnabled());
        QVERIFY(!Action("Properties1")->isEnabled());
    }

    void viewMenuShowsAndHidesTheBars() {
        const struct {
            const char* Toggle;
            const char* Bar;
        } cases[] = {
            {"Controlbar1", "Panel3"}, {"Textattributes1", "Panel1"}, {"Colortable1", "Panel2"}};
        for (const auto& c : cases) {
            auto* bar = Child<QToolBar>(c.Bar);
            QVERIFY(bar->isVisible());
            Action(c.Toggle)->trigger();
            QVERIFY(!Action(c.Toggle)->isChecked());
            QVERIFY(!bar->isVisible());
            Action(c.Toggle)->trigger();
            QVERIFY(Action(c.Toggle)->isChecked());
            QVERIFY(bar->isVisible());
        }
    }

    void editMenuFollowsSelectionAndClipboard() {
        auto* edit = form->findChild<QMenu*>(QStringLiteral("Edit1"));
        QVERIFY(edit);
        // Paste is enabled from the clipboard's text, while Cut, Copy and Format chars need a
        // selection, and no editor has one here.
        QApplication::clipboard()->setText(QStringLiteral("some text"));
        form->Edit1Click();
        // No editor has a selection yet.
        QVERIFY(!form->Cut1->isEnabled());
        QVERIFY(!form->Copy1->isEnabled());
        QVERIFY(!form->Formatchars1->isEnabled());
        QVERIFY(form->Paste1->isEnabled());
        QApplication::clipboard()->clear();
        form->Edit1Click();
        QVERIFY(!form->Paste1->isEnabled());
    }

    void aFailingCommandShowsItsMessage() {
        // RunCommand catches the exception, shows its text in a Stop message with OK and the
        // program caption, and returns false.
        QVERIFY(!form->RunCommand(
            [] { throw std::runtime_error("'x' is not a valid integer value"); }));
        QCOMPARE(dialogs.Messages.size(), size_t(1));
        QCOMPARE(dialogs.Messages[0].Text, std::string("'x' is not a valid integer value"));
        QCOMPARE(dialogs.Messages[0].Caption, std::string("Taldrin"));
        QCOMPARE(dialogs.Messages[0].Icon, TMsgIcon::Stop);
        QCOMPARE(dialogs.Messages[0].Buttons, TMsgButtons::Ok);

        bool ran = false;
        // A command that returns normally gives true and adds no message.
        QVERIFY(form->RunCommand([&] { ran = true; }));
        QVERIFY(ran);
        QCOMPARE(dialogs.Messages.size(), size_t(1));
    }

    void droppedFiles() {
        const struct {
            QStringList Paths;
            bool Refused;
        } cases[] = {
            {{"/no-such-folder/notes.txt"}, true},
            {{"/no-such-folder/README"}, true},
            {{"/no-such-folder/Guide.qel"}, false},
            {{"/no-such-folder/GUIDE.QEL"}, false},
            // A version part before the extension does not hide it.
            {{"/no-such-folder/Guide.v2.qel"}, false},
            {{"/no-such-folder/old.qel.txt"}, true},
            // Only the first file counts.
            {{"/no-such-folder/Guide.qel", "/no-such-folder/notes.txt"}, false},
            {{"/no-such-folder/notes.txt", "/no-such-folder/Guide.qel"}, true},
        };
        for (const auto& c : cases) {
            dialogs.Messages.clear();
            Drop(c.Paths);
            // A project file is opened; these do not exist, so the open
            // fails with a message of its own.
            QCOMPARE(dialogs.Messages.size(), size_t(1));
            // Accepted files still fail to open with a different message, so every case records
            // exactly one message and only its text tells the two outcomes apart.
            QCOMPARE(dialogs.Messages[0].Text == "Not a Taldrin File", c.Refused);
            QCOMPARE(dialogs.Messages[0].Caption, std::string("Taldrin"));
            QCOMPARE(dialogs.Messages[0].Icon, TMsgIcon::Stop);
        }
    }

    void closingAsksToSaveAModifiedProject() {
        session->Modified = true;
        // Cancel keeps the window open, so close returns false. No then closes it without saving.
        dialogs.Answer = TMsgResult::Cancel;
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs.Messages.size(), size_t(1));
        QCOMPARE(dialogs.Messages[0].Text, std::string("Save changes to project Untitled.qel"));
        QCOMPARE(dialogs.Messages[0].Caption, std::string("Taldrin"));
        QCOMPARE(dialogs.Messages[0].Buttons, TMsgButtons::YesNoCancel);
        QCOMPARE(dialogs.Messages[0].Icon, TMsgIcon::Stop);

        dialogs.Answer = TMsgResult::No;
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
    }

    void closingAnUnmodifiedProjectAsksNothing() {
        // An unmodified project closes without any question.
        QVERIFY(form->close());
        QVERIFY(dialogs.Messages.empty());
    }

    void theProgramStartsWithItsServices() {
        // Builds the whole program from an in-memory settings store. The checks show that its
        // session gets the installed fonts and every service, and that the font box matches that
        // list.
        TMemorySettingsStore settings;
        TTaldrinProgram program(settings, QString());
        program.Start();
        TfrmMain& main = program.MainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.windowTitle(), QStringLiteral("Taldrin - Untitled.qel"));
        TSession& programSession = program.Session();
        QCOMPARE(programSession.FontList, TQtFontCatalog().InstalledFonts());
        QVERIFY(programSession.Progress);
        QVERIFY(programSession.FontSubstitution);
        QVERIFY(programSession.PictureLoader);
        QVERIFY(!programSession.MissingBitmap.Empty());
        auto* fonts = main.findChild<QComboBox*>(QStringLiteral("cbFontNames"));
        QCOMPARE(fonts->count(), static_cast<int>(programSession.FontList.size()));
        QCOMPARE(fonts->currentIndex(), programSession.DefaultFontIndex);
        // A window named frmSplash, if there is one, must be hidden once Start has returned.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("frmSplash")) QVERIFY(!window->isVisible());

        // Showing progress through the session makes the window's own progress bar visible.
        programSession.Progress->Show(4);
        QVERIFY(main.ProgressBar1->isVisible());
        programSession.Progress->Hide();
        QVERIFY(main.close());
    }

    void screenshot() {
        // The output folder is created first, because the save fails when the folder is missing.
        QDir().mkpath(QStringLiteral(TALDRIN_OUT_DIR));
        QVERIFY(form->grab().save(QStringLiteral(TALDRIN_OUT_DIR "/mainwindow.png")));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
