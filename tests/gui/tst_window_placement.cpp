// Where the windows open, on a small screen at 150 %: the offscreen
// screen's 800 x 800 pixels are 533 x 533 logical pixels, narrower than the
// main window's preferred 860.
#include "QtTestMain.h"
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "gui/DialogCentring.h"
#include "gui/ExecWindow.h"
#include "gui/WindowPlacement.h"
#include "tst_main_fixture.h"

using namespace taldrin;

namespace {

QRect Framed(const QWidget& w) {
    return w.frameGeometry();
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private:
    TMainWindowFixture f;

  private slots:
    void cleanup() { f.Destroy(); }

    void placesFitTheScreen() {
        const QRect screen(0, 0, 1280, 720);
        struct {
            QSize Preferred;
            QRect Expected; // the window without its frame
        } fits[] = {
            {{860, 620}, QRect((1280 - 876) / 2 + 8, (720 - 660) / 2 + 32, 860, 620)},
            {{1400, 900}, QRect(8, 32, 1280 - 16, 720 - 40)},
        };
        for (const auto& c : fits)
            QCOMPARE(CentredFit(screen, c.Preferred), c.Expected);

        QCOMPARE(KeptInside(screen, QRect(1500, -40, 300, 200)), QRect(980, 0, 300, 200));
        QCOMPARE(KeptInside(screen, QRect(10, 10, 2000, 200)), QRect(0, 10, 1280, 200));
        // Beside on the right, else on the left, else over the lower right.
        QCOMPARE(BesideOrOver(screen, QRect(0, 50, 600, 500), QSize(400, 300)),
                 QRect(600, 50, 400, 300));
        QCOMPARE(BesideOrOver(screen, QRect(700, 50, 580, 500), QSize(400, 300)),
                 QRect(300, 50, 400, 300));
        QCOMPARE(BesideOrOver(screen, QRect(100, 50, 1000, 600), QSize(400, 300)),
                 QRect(676, 326, 400, 300));
    }

    void theMainWindowFitsASmallScreen() {
        f.Create();
        QVERIFY(f.Show());
        const QRect available = f.Form->screen()->availableGeometry();
        QCOMPARE(f.Form->devicePixelRatioF(), 1.5);
        QVERIFY(available.width() < 860);
        QVERIFY2(available.contains(Framed(*f.Form)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(f.Form->x())
                                                                     .arg(f.Form->y())
                                                                     .arg(f.Form->width())
                                                                     .arg(f.Form->height())));
        // The status bar is inside the window, whole.
        QStatusBar* bar = f.Form->statusBar();
        QVERIFY(bar->isVisible());
        QVERIFY(f.Form->rect().contains(bar->geometry()));
        QVERIFY(f.Form->minimumSizeHint().width() <= available.width());

        // A position saved on a larger screen is brought back.
        TPreferences prefs;
        prefs.Left = 1500;
        prefs.Top = 900;
        prefs.Width = 1000;
        prefs.Height = 700;
        f.Destroy();
        f.Create(prefs);
        QVERIFY(f.Show());
        QVERIFY(available.contains(Framed(*f.Form)));
    }

    void dialogsOpenCentredOnTheMainWindow() {
        TDialogCentring::Install(qApp);
        f.Create();
        QVERIFY(f.Show());
        // Off the screen's centre, where Qt alone would put a dialog.
        f.Form->setMinimumSize(0, 0);
        f.Form->resize(340, 250);
        f.Form->move(180, 260);
        // Centred up to the frame, which is only guessed before a window shows.
        const QPoint centre = f.Form->geometry().center();
        QDialog orphan;
        orphan.resize(200, 100);
        QDialog child(f.Form.get());
        child.resize(240, 120);
        for (QDialog* d : {&orphan, &child}) {
            d->show();
            QVERIFY((d->geometry().center() - centre).manhattanLength() <= FrameAllowanceTitle);
            d->hide();
        }

        // The compiler output opens inside the screen, never hidden behind
        // the main window's top left corner.
        TfrmExec exec(f.Form.get());
        exec.BeginRun();
        const QRect available = f.Form->screen()->availableGeometry();
        QVERIFY(available.contains(Framed(exec)));
        QVERIFY(Framed(exec).topLeft() != Framed(*f.Form).topLeft());
        QVERIFY(exec.isVisible());
    }
};

TALDRIN_WIDGET_TEST_MAIN_AT_SCALE(TestWindowPlacement, "1.5")

#include "tst_window_placement.moc"
