// Add-Ons > Delphi Parser: enabled when the parser library sits beside the
// program; its dialog parses a unit, Delete leaves a declaration out, and OK
// appends the reference topics to the sample project.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ProjectCommandsFixture.h"
#include "QtTestMain.h"
#include "gui/ProjectDialogs.h"
#include "gui/dialogs/DelphiParse.h"
#include "output/HelpSource.h"

using namespace taldrin;

namespace {
QTreeWidgetItem* ItemStartingWith(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(text)) return *it;
    return nullptr;
}
} // namespace

class TestProjectDelphi : public QObject {
    Q_OBJECT
    TMainWindowFixture f;
    QTemporaryDir dir;

  private slots:
    void initTestCase() {
        // The tree file is written in the current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void cleanup() { f.Destroy(); }

    void theMenuItemFollowsTheLibrary() {
        OpenSample(f, dir);
        QAction* item = f.Form->findChild<QAction*>(QStringLiteral("DelphiParser1"));
        QTemporaryDir empty;
        QVERIFY(!f.Form->ProjectDialogs().LoadDelphiParser(empty.path().toStdString()));
        QVERIFY(!item->isEnabled());
        QVERIFY(f.Form->ProjectDialogs().LoadDelphiParser(TALDRIN_LEX_DIR));
        QVERIFY(item->isEnabled());
    }

    void parsesPrunesAndGenerates() {
        OpenSample(f, dir);
        QVERIFY(f.Form->ProjectDialogs().LoadDelphiParser(TALDRIN_LEX_DIR));
        const int topics = f.Main().Topics.Count();
        bool shown = false;
        OnModal<TfrmDelphiParse>([&](TfrmDelphiParse& d) {
            shown = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Parse Delphi Source"));
            // A unit that is not there: the message, the tree unchanged.
            d.Edit1->setText(dir.filePath(QStringLiteral("Nothing.pas")));
            d.Button1->click();
            QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
            QCOMPARE(f.Dialogs.Messages[0].Text, std::string("File not found"));
            QCOMPARE(d.TreeView->topLevelItemCount(), 0);

            d.Edit1->setText(QStringLiteral(TALDRIN_FIXTURES "/delphi_topics/Buttons.pas"));
            d.Button1->click();
            QCOMPARE(d.TreeView->topLevelItemCount(), 1);
            QTreeWidgetItem* caption = ItemStartingWith(d.TreeView, QStringLiteral("Caption"));
            QVERIFY(caption);
            const size_t nodes = d.Tree().Count();
            // Delete leaves the property out; on the root it does nothing.
            d.TreeView->setCurrentItem(caption);
            QTest::keyClick(d.TreeView, Qt::Key_Delete);
            QCOMPARE(d.Tree().Count(), nodes - 1);
            QVERIFY(!ItemStartingWith(d.TreeView, QStringLiteral("Caption")));
            d.TreeView->setCurrentItem(d.TreeView->topLevelItem(0));
            QTest::keyClick(d.TreeView, Qt::Key_Delete);
            QCOMPARE(d.Tree().Count(), nodes - 1);
            QVERIFY(Shot(d, "delphi_parse"));
            d.btnOK->click();
        });
        f.Form->findChild<QAction*>(QStringLiteral("DelphiParser1"))->trigger();
        QVERIFY(shown);
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QVERIFY(f.Main().Topics.Count() > topics);
        QCOMPARE(f.NonScroll().Topics.Count(), f.Main().Topics.Count());
        QCOMPARE(FindTopic(f.Main().Topics, "Buttons_unit"), topics);
        QVERIFY(FindTopic(f.Main().Topics, "TFoo_Component") > topics);
        QVERIFY(FindTopic(f.Main().Topics, "TFoo_OnChange_Event") > topics);
        QCOMPARE(FindTopic(f.Main().Topics, "TFoo_Caption_Property"), -1);
        // The topic box lists the new topics.
        QCOMPARE(f.Form->cbTopics->count(), f.Main().Topics.Count());
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectDelphi)
#include "tst_project_delphi.moc"
