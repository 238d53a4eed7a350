// Project > Contents on the sample project: the contents window reads the
// contents file, its tree takes the keys and drops of the editing rules,
// its fields edit the entries, and OK writes the file.
#include "QtTestMain.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "ModalDialogs.h"
#include "ProjectCommandsFixture.h"
#include "gui/ProjectDialogs.h"
#include "gui/dialogs/Contents.h"
#include "gui/dialogs/TopicProp.h"

using namespace taldrin;

namespace {
TContentsNode* Entry(TfrmContents& c, const std::string& text) {
    for (const TContentsEntry& e : c.Tree().Entries())
        if (e.Node->Text == text) return const_cast<TContentsNode*>(e.Node);
    return nullptr;
}

void Select(TfrmContents& c, const TContentsNode* node) {
    c.TreeView->setCurrentItem(c.ItemOf(node));
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

class TestProjectContents : public QObject {
    Q_OBJECT
    TMainWindowFixture f;

  private slots:
    void cleanup() { f.Destroy(); }

    void editsAndWritesTheSampleContents() {
        QTemporaryDir dir;
        OpenSample(f, dir);
        f.Session->Modified = false;
        f.Form->findChild<QAction*>(QStringLiteral("Contents1"))->trigger();
        TfrmContents& c = f.Form->ProjectDialogs().Contents();
        QVERIFY(c.isVisible());
        QVERIFY(!c.isModal());
        QCOMPARE(c.TreeView->topLevelItem(0)->text(0),
                 QStringLiteral("Contents Title: Taldrin Guide"));
        QCOMPARE(c.Tree().Entries().size(), size_t(9));
        QCOMPARE(c.ComboBox1->count(), f.Main().Topics.Count());

        // The title panel, then a topic entry that the editors follow.
        QCOMPARE(c.Pages->currentWidget(), c.TitlePanel);
        QCOMPARE(c.Edit2->text(), QStringLiteral("Taldrin Guide"));
        QCOMPARE(c.ComboBox3->currentText(), QStringLiteral("main"));
        c.CheckBox1->setChecked(true);
        Select(c, Entry(c, "Formatting text"));
        QCOMPARE(c.Pages->currentWidget(), c.PageControl1);
        QCOMPARE(c.PageControl1->tabText(c.PageControl1->currentIndex()), QStringLiteral("Topic"));
        QCOMPARE(c.ComboBox1->currentText(), QStringLiteral("Formatting"));
        QCOMPARE(f.CurrentContext(), std::string("Formatting"));
        QCOMPARE(f.NonScroll().TopicIndex(), f.Main().TopicIndex());
        Select(c, Entry(c, "The other help file"));
        QVERIFY(c.Edit7->isEnabled());
        QCOMPARE(c.Edit7->text(), QStringLiteral("second"));
        QCOMPARE(f.CurrentContext(), std::string("Formatting")); // another help file's topic
        QVERIFY(Shot(c, "contents"));

        // Insert on the title node: a new topic entry that cannot be saved
        // without its context.
        Select(c, &c.Tree().Title());
        QTest::keyClick(c.TreeView, Qt::Key_Insert);
        QCOMPARE(c.Tree().Selected()->Text, std::string("Header (Change it !!)"));
        QCOMPARE(c.Tree().Selected()->Level(), 1);
        c.SaveBtn->click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text,
                 std::string("You must specify a topic id for \"Header (Change it !!)\""));
        QVERIFY(c.isVisible());

        // Fields edit the entry at once.
        c.Edit4->clear();
        QTest::keyClicks(c.Edit4, QStringLiteral("Extra"));
        QCOMPARE(c.TreeView->currentItem()->text(0), QStringLiteral("Extra"));
        QCOMPARE(c.Edit1->text(), QStringLiteral("Extra"));
        c.ComboBox1->setEditText(QStringLiteral("Glossary"));
        // Ctrl+Right: under the entry before it, which becomes an open book.
        QTest::keyClick(c.TreeView, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(c.Tree().Selected()->Level(), 2);
        QCOMPARE(c.Tree().Selected()->Parent()->Text, std::string("About"));
        QCOMPARE(c.Tree().Selected()->Parent()->Item()->EntryKind, ekHeader);
        // Ctrl+Left on a level-1 entry, plain Right: nothing.
        Select(c, Entry(c, "More"));
        QTest::keyClick(c.TreeView, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(Entry(c, "More")->Level(), 1);

        // A drop moves the selected entry just after the entry under it.
        Select(c, Entry(c, "Macros"));
        c.TreeViewDragDrop(c.ItemOf(Entry(c, "Welcome")));
        QCOMPARE(Entry(c, "Macros")->Parent()->Text, std::string("Getting started"));
        QCOMPARE(Entry(c, "Macros")->IndexInParent(), size_t(1));
        // The title node is no place to drop on.
        c.TreeViewDragDrop(c.ItemOf(&c.Tree().Title()));
        QCOMPARE(Entry(c, "Macros")->IndexInParent(), size_t(1));

        // A new topic shows in the context list once the window hears of it.
        const int contexts = c.ComboBox1->count();
        OnDialog<TfrmTopicProp>([](TfrmTopicProp* d) { d->btnCancel->click(); });
        f.Form->NewTopic1Click();
        QCoreApplication::processEvents();
        QCOMPARE(c.ComboBox1->count(), contexts + 1);

        c.OKBtn->click();
        QVERIFY(!c.isVisible());
        QCOMPARE(FileBytes(dir.filePath(QStringLiteral("Guide.CNT"))),
                 QByteArray(":Base  Guide.HLP>main\r\n:Title Taldrin Guide\r\n"
                            "1 Getting started\r\n2 Welcome=Contents\r\n2 Macros=Macros\r\n"
                            "2 Formatting text=Formatting\r\n1 More\r\n"
                            "2 Pictures and buttons=Pictures\r\n2 Glossary=Glossary\r\n"
                            "2 The other help file=intro@other.hlp>second\r\n1 About\r\n"
                            "2 Extra=Glossary\r\n"));
    }

    void keepsWhatOtherToolsWrote() {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("Guide.qel"));
        WriteTestProject(project, {"Intro", "Shapes"});
        // Written elsewhere: lower-case name, :Title first, an :Index line,
        // a blank line and a tab after the level.
        WriteBytes(dir.filePath(QStringLiteral("guide.cnt")),
                   ":Title Other\r\n:Base Guide.hlp>main\r\n:Index Extra=extra.hlp\r\n\r\n"
                   "1\tIntro=Intro\r\n");
        f.Destroy();
        f.Create();
        f.Form->SetStartupFile(project);
        QVERIFY(f.Show());
        f.Form->Contents1Click();
        TfrmContents& c = f.Form->ProjectDialogs().Contents();
        QVERIFY(f.Dialogs.Messages.empty());
        QCOMPARE(c.Tree().ContentsTitle, std::string("Other"));
        QCOMPARE(c.Tree().Entries().size(), size_t(1));
        c.SaveBtn->click();
        QCOMPARE(FileBytes(dir.filePath(QStringLiteral("guide.cnt"))),
                 QByteArray(":Base  Guide.HLP>main\r\n:Title Other\r\n:Index Extra=extra.hlp\r\n"
                            "1 Intro=Intro\r\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Guide.CNT"))));
        c.CancelBtn->click();
        QVERIFY(!c.isVisible());
    }

    void anUntitledProjectIsSavedFirst() {
        f.Destroy();
        f.Create();
        QVERIFY(f.Show());
        f.Main().InsertText("x", 0);
        QVERIFY(f.Session->Modified);
        f.Dialogs.FileAnswer.reset(); // Save As cancelled
        f.Form->Contents1Click();
        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QVERIFY(f.Dialogs.FileDialogs[0].Save);
        QVERIFY(!f.Form->ProjectDialogs().ContentsIfCreated() ||
                !f.Form->ProjectDialogs().ContentsIfCreated()->isVisible());
        // Saved under a name: the window shows, with an empty tree.
        QTemporaryDir dir;
        f.Dialogs.FileAnswer = dir.filePath(QStringLiteral("New.qel"));
        f.Form->Contents1Click();
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("New.qel"))));
        TfrmContents& c = f.Form->ProjectDialogs().Contents();
        QVERIFY(c.isVisible());
        QCOMPARE(c.TreeView->topLevelItem(0)->text(0), QStringLiteral("Contents Title: "));
        QCOMPARE(c.TreeView->topLevelItem(0)->childCount(), 0);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectContents)
#include "tst_project_contents.moc"
