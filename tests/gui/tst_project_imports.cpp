// File > Import > Rich Text Format file and > C, C++ Header file on the
// sample project: the file dialog, the font question, the import dialog,
// and what ends up in the project.
#include "QtTestMain.h"
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "AnsweringSubstitution.h"
#include "ProjectCommandsFixture.h"
#include "gui/dialogs/ImportCpp.h"

using namespace taldrin;

namespace {
// Each test appends a file name to this folder path, which ends in a slash.
const QString Fixtures = QStringLiteral(TALDRIN_FIXTURES "/import/");
} // namespace

class TestProjectImports : public QObject {
    Q_OBJECT
    TMainWindowFixture f;
    QTemporaryDir dir;

  private slots:
    void cleanup() { f.Destroy(); }

    void rtfImportAsksForMissingFonts() {
        OpenSample(f, dir);
        TAnsweringSubstitution substitution;
        substitution.Answer = 3; // Times New Roman
        // The session holds a pointer to this local object. It is cleared as soon as the import
        // returns, so it never outlives the object.
        f.Session->FontSubstitution = &substitution;
        f.Main().SetCaretPos(0);
        // The caret is at 0 and the topic is saved first, so the imported text is expected to come
        // before the old text.
        const std::string before = TopicCodes(f.Main());
        f.Dialogs.FileAnswer = Fixtures + QStringLiteral("small.rtf");
        f.Form->findChild<QAction*>(QStringLiteral("RichTextFormatfile1"))->trigger();
        f.Session->FontSubstitution = nullptr;

        QCOMPARE(f.Dialogs.FileDialogs.size(), size_t(1));
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter,
                 QStringLiteral("Rich Text Format files (*.RTF)|*.RTF"));
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.DefaultExt, QStringLiteral("RTF"));
        QVERIFY(f.Dialogs.Messages.empty());
        // Only one font is asked about, so fonts from the file that are already known bring no
        // question.
        QCOMPARE(substitution.Asked, std::vector<std::string>{"Gothic Ornate"});
        QCOMPARE(TopicCodes(f.Main()), "Bold fancy\rplain\r" + before);
        QCOMPARE(f.Main().CaretPos(), 0);
        // The offsets follow "Bold fancy\rplain\r": 0 is the B of Bold, 5 is the f of fancy, 10 is
        // the \r, and 11 is the p of plain.
        const TChar* bold = f.Main().ElementAt(0);
        QCOMPARE(bold->FontName, 0); // Arial
        QCOMPARE(int(bold->FontSize), 12);
        QCOMPARE(int(bold->FontStyle), int(fsBold));
        const TChar* fancy = f.Main().ElementAt(5);
        // The value 3 here is the number that the substitution answered.
        QCOMPARE(fancy->FontName, 3); // the font chosen for Gothic Ornate
        QCOMPARE(int(fancy->FontSize), 10);
        QCOMPARE(fancy->Color, TColor(0x0000FF));
        QCOMPARE(f.Main().ElementAt(11)->Color, clWindowText); // "plain": the automatic colour
        QVERIFY(f.Session->Modified);

        // A file that cannot be read: the message, and nothing inserted.
        const std::string after = TopicCodes(f.Main());
        f.Dialogs.FileAnswer = dir.filePath(QStringLiteral("missing.rtf"));
        // The file dialog returns a path that does not exist: one message appears and the topic is
        // unchanged.
        f.Form->RichTextFormatfile1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(TopicCodes(f.Main()), after);
        // Cancelled: nothing.
        f.Dialogs.FileAnswer.reset();
        f.Form->RichTextFormatfile1Click();
        QCOMPARE(TopicCodes(f.Main()), after);
    }

    void headerImportMakesTheChosenTopics() {
        OpenSample(f, dir);
        const int topics = f.Main().Topics.Count();
        f.Dialogs.FileAnswer = Fixtures + QStringLiteral("small.h");
        bool shown = false;
        OnModal<TfrmImportCpp>([&](TfrmImportCpp& d) {
            shown = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Import C,C++ header file"));
            QCOMPARE(d.SrcListView->topLevelItemCount(), 4);
            // This source row becomes IDH_SECOND, and 0x1F is 31, the ContextNumber checked after
            // OK.
            QCOMPARE(d.SrcListView->topLevelItem(1)->text(1), QStringLiteral("0x1F"));
            // ExcludeBtn stays disabled while the right-hand list is empty.
            QVERIFY(!d.ExcludeBtn->isEnabled());
            d.SrcListView->topLevelItem(0)->setSelected(true);
            d.SrcListView->topLevelItem(1)->setSelected(true);
            d.IncludeBtn->click();
            QCOMPARE(d.DstListView->topLevelItemCount(), 2);
            // The row selected second arrives first, so the two selected rows arrive in reverse
            // order.
            QCOMPARE(d.DstListView->topLevelItem(0)->text(0), QStringLiteral("IDH_SECOND"));
            QVERIFY(d.ExcludeBtn->isEnabled());
            // The name as edited in place is the one used.
            d.DstListView->topLevelItem(1)->setText(0, QStringLiteral("IDH_ONE"));
            d.CheckBox2->setChecked(true);
            QVERIFY(Shot(d, "import_header"));
            d.OKBtn->click();
        });
        f.Form->findChild<QAction*>(QStringLiteral("CCHeaderfile1"))->trigger();
        QVERIFY(shown);
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.Filter,
                 QStringLiteral("C,C++ Header files (*.h)|*.h"));
        QCOMPARE(f.Dialogs.FileDialogs[0].Request.DefaultExt, QStringLiteral("h"));
        // Both editors gain the two topics, in the order of the right-hand list, after the old
        // ones. Each title equals its context name.
        QCOMPARE(f.Main().Topics.Count(), topics + 2);
        QCOMPARE(f.NonScroll().Topics.Count(), topics + 2);
        const TTopicItem& second = f.Main().Topics.Items(topics);
        QCOMPARE(second.GetContext(), std::string("IDH_SECOND"));
        QCOMPARE(second.ContextNumber, 31);
        QCOMPARE(second.Title, std::string("IDH_SECOND"));
        const TTopicItem& one = f.Main().Topics.Items(topics + 1);
        QCOMPARE(one.GetContext(), std::string("IDH_ONE"));
        QCOMPARE(one.ContextNumber, 10);
        // The last topic made, IDH_ONE, ends up as the current one.
        QCOMPARE(f.CurrentContext(), std::string("IDH_ONE"));

        // A map number that is no number: the topics before it stay, the
        // dialog closes and the message names the text.
        OnModal<TfrmImportCpp>([&](TfrmImportCpp& d) {
            // The right-hand list starts empty when the dialog opens again.
            QCOMPARE(d.DstListView->topLevelItemCount(), 0);
            d.IncAllBtn->click();
            d.OKBtn->click();
        });
        f.Form->CCHeaderfile1Click();
        QCOMPARE(f.Dialogs.Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs.Messages[0].Text, std::string("'(100+1)' is not a valid integer value"));
        // Three topics are made before the bad value stops the run: the 2 made earlier plus 3
        // gives topics + 5.
        QCOMPARE(f.Main().Topics.Count(), topics + 5);
        // No modal window is left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestProjectImports)
#include "tst_project_imports.moc"
