// Every command of the main menu and the editors' pop-up menu does
// something a user can see: each is triggered on a fresh window in a state
// where it can act (a selection over a topic jump, a back-to-topic entry,
// text on the clipboard, a modified project), and the window, the project,
// the files, the clipboard or the boxes and dialogs it shows must differ
// afterwards. A command that cannot act must say why, which shows too.
#include "QtTestMain.h"
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTimer>
#include <QToolBar>

#include "tst_main_fixture.h"

using namespace taldrin;

namespace {

void CollectActions(QMenu* menu, QList<QAction*>& into) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu()) {
            CollectActions(action->menu(), into);
            continue;
        }
        into << action;
    }
}

// Closes every modal dialog a command opens, and counts them.
class TModalCloser : public QObject {
  public:
    TModalCloser() {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++Count;
                dialog->reject();
            }
        });
        FTimer.start();
    }
    int Count = 0;

  private:
    QTimer FTimer;
};

} // namespace

class TestMainCommandsWalk : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;
    std::unique_ptr<QTemporaryDir> dir;

    void Open() {
        QVERIFY(f.OpenThreeTopics(dir));
        // Every topic starts with a jump to the next one.
        for (int t = 0; t < 3; ++t) {
            TTopicItem& topic = f.Main().Topics.Items(t);
            for (size_t i = 0; i < 4; ++i) {
                topic.Chars[i].JumpType = jtContext;
                topic.Chars[i].JumpKind = jkJumpLink;
                topic.Chars[i].Jump = (t + 1) % 3;
            }
        }
        f.Main().FollowJump(1); // Back to topic has somewhere to go
        f.Main().SetSelStart(0);
        f.Main().SetSelEnd(4);
        f.Session->Modified = true;
        f.Dialogs.Answer = TMsgResult::No;
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    }

    // Everything a command could change that a user would notice.
    QStringList State() {
        QStringList s;
        const TRecordingDialogs& d = f.Dialogs;
        s << QString::number(d.Messages.size()) << QString::number(d.InputBoxes.size())
          << QString::number(d.FileDialogs.size()) << QString::number(d.FontDialogs.size())
          << QString::number(d.ColorDialogs.size()) << QString::number(f.Runner.Started.size());
        for (const char* name : {"StatusPanel0", "StatusPanel1", "StatusPanel2"})
            s << f.Form->findChild<QLabel*>(QLatin1String(name))->text();
        s << f.Form->windowTitle() << QString::number(f.Form->isVisible())
          << f.Form->cbTopics->currentText();
        for (QToolBar* bar : {f.Form->Panel1, f.Form->Panel2, f.Form->Panel3})
            s << QString::number(bar->isVisible());
        THelpEditor& main = f.Main();
        s << QString::number(main.Topics.Count()) << QString::number(main.TopicIndex())
          << QString::number(main.TextLen()) << QString::number(f.Session->Modified)
          << QString::number(f.Session->TopicHistory.size());
        QString content;
        for (int32_t i = 0; i < main.TextLen(); ++i) {
            const TChar& e = *main.ElementAt(i);
            content += QStringLiteral("%1/%2/%3/%4/%5;")
                           .arg(int(e.Kind))
                           .arg(int(e.JumpType))
                           .arg(e.Color)
                           .arg(int(e.FontStyle))
                           .arg(int(e.FontSize));
        }
        s << content;
        const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
        s << (clip ? clip->formats().join(QLatin1Char(',')) + clip->text() : QString());
        QStringList files;
        for (QDirIterator it(dir->path()); it.hasNext();)
            files << it.next();
        files.sort();
        s << files.join(QLatin1Char(','));
        return s;
    }

  private slots:
    void everyCommandDoesSomething() {
        Open();
        QList<QAction*> actions;
        for (QAction* top : f.Form->menuBar()->actions())
            if (top->menu()) CollectActions(top->menu(), actions);
        CollectActions(f.Form->PopupMenu1, actions);
        QStringList names;
        for (QAction* action : actions)
            names << action->objectName();
        QVERIFY(names.size() > 50);
        f.Destroy();

        QStringList silent;
        for (int i = 0; i < names.size(); ++i) {
            const QString name = names[i];
            if (name.isEmpty()) continue;
            Open();
            QList<QAction*> fresh;
            for (QAction* top : f.Form->menuBar()->actions())
                if (top->menu()) CollectActions(top->menu(), fresh);
            CollectActions(f.Form->PopupMenu1, fresh);
            QAction* action = fresh.value(i);
            QVERIFY(action && action->objectName() == name);
            const QStringList before = State();
            TModalCloser closer;
            // Disabled items are disabled for the state they were left in:
            // a command is judged by what it does when it is offered.
            action->setEnabled(true);
            action->trigger();
            QCoreApplication::processEvents();
            if (closer.Count == 0 && State() == before) silent << name;
            f.Destroy();
        }
        QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("silent commands: ") +
                                              silent.join(QStringLiteral(", "))));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainCommandsWalk)
#include "tst_main_commands_walk.moc"
