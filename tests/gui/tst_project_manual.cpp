// File > Export > Manual on the sample project: the chosen topics, in the
// order chosen, written as one printable RTF file.
#include "QtTestMain.h"
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ProjectCommandsFixture.h"
#include "gui/dialogs/GenManuals.h"
#include "output/HelpSource.h"

using namespace taldrin;

class TestProjectManual : public QObject {
    Q_OBJECT
    TMainWindowFixture f;
    QTemporaryDir dir;

  private slots:
    void cleanup() { f.Destroy(); }

    void writesTheChosenTopicsInTheirOrder() {
        OpenSample(f, dir);
        const int topics = f.Main().Topics.Count();
        QVERIFY(topics >= 3);
        const QString manual = dir.filePath(QStringLiteral("Manual.RTF"));
        QStringList chosen;
        OnModal<TfrmGenManuals>([&](TfrmGenManuals& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Generate Help Manuals"));
            QCOMPARE(d.SrcList->count(), topics);
            QCOMPARE(d.DstList->count(), 0);
            QVERIFY(!d.ExcludeBtn->isEnabled() && !d.ExAllBtn->isEnabled());
            // Two chosen together arrive in reverse order.
            d.SrcList->item(1)->setSelected(true);
            d.SrcList->item(2)->setSelected(true);
            chosen = {d.SrcList->item(2)->text(), d.SrcList->item(1)->text()};
            d.IncludeBtn->click();
            QCOMPARE(d.DstList->count(), 2);
            QCOMPARE(d.DstList->item(0)->text(), chosen[0]);
            QCOMPARE(d.DstList->item(1)->text(), chosen[1]);
            QCOMPARE(d.SrcList->count(), topics - 2);
            // Marks in the two topics show their order in the manual.
            for (int k = 0; k < 2; ++k) {
                f.Main().GotoTopicInBoth(FindTopic(f.Main().Topics, chosen[k].toStdString()));
                f.Main().InsertText(k == 0 ? "Walrus " : "Marmot ", 0);
            }
            QVERIFY(d.ExAllBtn->isEnabled());
            // No file name: the message, and the dialog stays.
            d.OKBtn->click();
            QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
            QCOMPARE(f.Dialogs.Messages[0].Text,
                     std::string("You must enter a valid RTF filename"));
            QVERIFY(d.isVisible());
            f.Dialogs.FileAnswer = manual;
            d.btnLoad->click();
            QCOMPARE(d.Edit1->text(), manual);
            QVERIFY(Shot(d, "manual_general"));
            d.PageControl1->setCurrentIndex(1);
            QVERIFY(Shot(d, "manual_options"));
            d.OKBtn->click();
        });
        f.Form->findChild<QAction*>(QStringLiteral("Manual1"))->trigger();
        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter,
                 QStringLiteral("RTF Files (*.RTF)|*.RTF"));
        QVERIFY(f.Dialogs.FileDialogs[0].Save);
        const QByteArray bytes = FileBytes(manual);
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(!bytes.contains("\\footnote"));
        QCOMPARE(bytes.count("\\page "), 1);
        QVERIFY(bytes.indexOf("Walrus") >= 0);
        QVERIFY(bytes.indexOf("Walrus") < bytes.indexOf("\\page "));
        QVERIFY(bytes.indexOf("\\page ") < bytes.indexOf("Marmot"));

        // Again: the chosen topics stay on the right, every topic is on the
        // left again, and the file name is kept.
        OnModal<TfrmGenManuals>([&](TfrmGenManuals& d) {
            QCOMPARE(d.SrcList->count(), topics);
            QCOMPARE(d.DstList->count(), 2);
            QCOMPARE(d.Edit1->text(), manual);
            d.CancelBtn->click();
        });
        QFile::remove(manual);
        f.Form->Manual1Click();
        QVERIFY(!QFile::exists(manual));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectManual)
#include "tst_project_manual.moc"
