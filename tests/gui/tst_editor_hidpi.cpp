// The editor on a screen of device pixel ratio 2: its picture holds the
// screen's own pixels, so text is as sharp as at ratio 1 - neither enlarged
// from a picture of logical pixels (blocks of 2 x 2 equal pixels) nor
// smoothed (soft edges).
#include "QtTestMain.h"
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "../core/editor/EditorFakes.h"
#include "editor/HelpEditor.h"
#include "gui/editor/EditorWidget.h"
#include "gui/editor/QtCanvas.h"

using namespace taldrin;

namespace {

const char* const Sample = "Hamburgefonstiv quick";

int Gray(QRgb c) {
    return qGray(c);
}

// The rectangle holding every pixel darker than the background.
QRect InkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Gray(image.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The mean brightness step across the edges of the strokes: the step
// between neighbours wherever the brightness changes noticeably. Sharp
// edges step from paper to ink at once; enlarged smoothly, they step half.
double EdgeStep(const QImage& image, const QRect& area) {
    long long sum = 0, steps = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const int d = std::abs(Gray(image.pixel(x, y)) - Gray(image.pixel(x + 1, y)));
            if (d > 24) {
                sum += d;
                ++steps;
            }
        }
    return steps ? double(sum) / double(steps) : 0.0;
}

// The share of aligned 2 x 2 blocks with ink whose four pixels are not all
// equal: none when a picture was enlarged pixel by pixel.
double MixedBlocks(const QImage& image, const QRect& area) {
    int inked = 0, mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                       d = image.pixel(x + 1, y + 1);
            if (Gray(a) >= 200 && Gray(b) >= 200 && Gray(c) >= 200 && Gray(d) >= 200) continue;
            ++inked;
            if (a != b || a != c || a != d) ++mixed;
        }
    return inked ? double(mixed) / inked : 0.0;
}

} // namespace

class TestEditorHiDpi : public QObject {
    Q_OBJECT

  private slots:
    void textIsDrawnAtTheScreensDensity() {
        test::TEditorWorld world;
        THelpEditor engine(world.Session, world.Services());
        TEditorWidget view;
        view.SetEditor(&engine);
        view.resize(420, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        for (const char* c = Sample; *c; ++c) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QString(QLatin1Char(*c)));
            QApplication::sendEvent(&view, &press);
        }
        QApplication::processEvents();

        // What the screen shows.
        const QImage shown =
            view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.width(), 2 * view.viewport()->width());
        const QRect ink = InkBounds(shown);
        QVERIFY(ink.height() > 10);

        // The same text drawn at ratio 1, in the same font, for comparison.
        TQtCanvas plain(view.PixelsPerInch());
        plain.Resize(420, 60);
        plain.FillRect(TRect{0, 0, 420, 60}, 0xFFFFFF);
        plain.SetFont(TFontSpec{.Name = world.Session.DefaultFontName(),
                                .Size = world.Session.DefaultFontSize()});
        plain.DrawText(TRect{4, 4, 416, 4 + plain.FontHeight()}, Sample, TTextAlign::Bottom);
        const QImage reference = plain.Image().convertToFormat(QImage::Format_RGB32);
        const QRect referenceInk = InkBounds(reference);
        QVERIFY(!referenceInk.isEmpty());

        // Twice as high in pixels, as sharp, and not made of 2 x 2 blocks.
        QVERIFY2(
            ink.height() >= 2 * referenceInk.height() - 2,
            qPrintable(QStringLiteral("%1 / %2").arg(ink.height()).arg(referenceInk.height())));
        const double step = EdgeStep(shown, ink), referenceStep = EdgeStep(reference, referenceInk);
        QVERIFY2(
            step >= 0.8 * referenceStep,
            qPrintable(QStringLiteral("edge step %1, at ratio 1 %2").arg(step).arg(referenceStep)));
        QVERIFY2(MixedBlocks(shown, ink) > 0.25,
                 qPrintable(QStringLiteral("mixed blocks %1").arg(MixedBlocks(shown, ink))));

        // The engine's picture: logical size, twice the pixels.
        const QImage& picture = view.ScreenImage();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.width(), 2 * view.viewport()->width());
        view.SetEditor(nullptr);
    }
};

TALDRIN_WIDGET_TEST_MAIN_AT_SCALE(TestEditorHiDpi, "2")

#include "tst_editor_hidpi.moc"
