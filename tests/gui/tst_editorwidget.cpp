// The editor in a real window: the Qt canvas, keys and typed characters,
// the system clipboard, and both editors in one window painting what the
// author types, with the pictures checked pixel by pixel.
#include "QtTestMain.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include "../core/editor/EditorFakes.h"
#include "../core/editor/EditorTestUtil.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "gui/BitmapImage.h"
#include "gui/ClipboardFormat.h"
#include "gui/editor/EditorWidget.h"
#include "gui/editor/KeyMapping.h"
#include "gui/editor/QtCanvas.h"
#include "gui/editor/QtClipboard.h"
#include "gui/editor/QtColors.h"
#include "gui/editor/SymbolFont.h"
#include "gui/platform/QtPictureLoader.h"

using namespace taldrin;

namespace {

const QColor White(255, 255, 255);
const QColor Green(0, 128, 0);
const QColor ButtonGrey(192, 192, 192);
// The bitmap the tests insert: a colour no text, button or hotspot uses.
const QColor BitmapBlue(20, 90, 210);

QString OutDir() {
    const QString dir = QStringLiteral(TALDRIN_OUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QRect ToQRect(const TRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

TFontSpec Font(const std::string& name, int size, TFontStyles style = 0, TColor color = clBlack) {
    return TFontSpec{.Name = name, .Size = size, .Style = style, .Color = color};
}

// The right-most column of `area` holding a pixel that is not `background`
// (-1 when there is none): how far the ink reaches.
int InkRight(const QImage& image, const QRect& area, const QColor& background) {
    const QRect a = area & image.rect();
    for (int x = a.right(); x >= a.left(); --x)
        for (int y = a.top(); y <= a.bottom(); ++y)
            if (image.pixelColor(x, y) != background) return x;
    return -1;
}

int InkBottom(const QImage& image, const QRect& area, const QColor& background) {
    const QRect a = area & image.rect();
    for (int y = a.bottom(); y >= a.top(); --y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (image.pixelColor(x, y) != background) return y;
    return -1;
}

int CountColor(const QImage& image, const QRect& area, const QColor& color) {
    int n = 0;
    const QRect a = area & image.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (image.pixelColor(x, y) == color) ++n;
    return n;
}

// Sends one typed character the way the platform does: a key press with
// the character as its text.
void TypeCharacter(QWidget* widget, QChar c, Qt::Key key = Qt::Key_unknown) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
}

// A picture file of one colour, for InsertBitmap.
std::string BitmapFile(const QString& name, QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = OutDir() + QLatin1Char('/') + name;
    image.save(path, "BMP");
    return path.toStdString();
}

// Both editors in one window, as the main window holds them: the
// non-scrolling-region editor on top, sized to its content, and the
// scrolling-region editor below it.
struct TEditorWindow {
    test::TEditorWorld World;
    TQtClipboard Clipboard;
    TQtPictureLoader Pictures;
    THelpEditor Main;
    TStaticEditor Static;
    QWidget Window;
    TEditorWidget* StaticView;
    TEditorWidget* MainView;

    TEditorWindow() : Main(World.Session, Services(World, Clipboard)), Static(Main) {
        World.Session.PictureLoader = &Pictures;
        auto* layout = new QVBoxLayout(&Window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        StaticView = new TEditorWidget(&Window);
        StaticView->setObjectName(QStringLiteral("StaticEditor"));
        MainView = new TEditorWidget(&Window);
        MainView->setObjectName(QStringLiteral("MainEditor"));
        layout->addWidget(StaticView);
        layout->addWidget(MainView, 1);
        Static.SetVisible(true);
        StaticView->SetEditor(&Static);
        MainView->SetEditor(&Main);
        Window.resize(480, 320);
        Window.show();
        Window.activateWindow();
    }

    static TEditorServices Services(test::TEditorWorld& world, TQtClipboard& clipboard) {
        TEditorServices services = world.Services();
        services.Clipboard = &clipboard;
        return services;
    }

    // Lets pending repaints run and returns the editor's screen picture.
    static QImage Shown(TEditorWidget* view) {
        QApplication::processEvents();
        return view->ScreenImage().copy();
    }

    // What the user sees of an editor: its client area grabbed from the
    // window after the pending repaints ran.
    static QImage Grabbed(TEditorWidget* view) {
        QApplication::processEvents();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

class TestEditorWidget : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // A steady caret: what the picture shows must not depend on time.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    // --- The canvas -----------------------------------------------------------

    void canvasFontsAtScreenResolution() {
        QCOMPARE(TQtCanvas::PointsToPixels(10, 96), 13);
        QCOMPARE(TQtCanvas::PointsToPixels(8, 96), 11); // 10.67 rounds up
        QCOMPARE(TQtCanvas::PointsToPixels(12, 120), 20);

        TQtCanvas canvas(96);
        canvas.SetFont(Font("Arial", 10));
        QFont expected(QStringLiteral("Arial"));
        expected.setPixelSize(13);
        const QFontMetrics fm(expected);
        QCOMPARE(canvas.FontHeight(), fm.ascent() + fm.descent());
        QCOMPARE(canvas.TextHeight("x"), canvas.FontHeight());
        const int regular = canvas.TextWidth("Wide words");
        QVERIFY(regular > 0);
        QCOMPARE(canvas.TextWidth(""), 0);

        // A larger size and bold make text wider; a colour change alone does not.
        canvas.SetFont(Font("Arial", 20));
        QVERIFY(canvas.TextWidth("Wide words") > regular);
        canvas.SetFont(Font("Arial", 10, fsBold, 0x0000FF));
        QVERIFY(canvas.TextWidth("Wide words") > regular);
        QCOMPARE(canvas.Font().Color, TColor(0x0000FF));

        // cp1252 bytes are measured as their characters: 0x80 is the euro sign.
        canvas.SetFont(Font("Arial", 10));
        expected.setKerning(false);
        QCOMPARE(canvas.TextWidth("\x80"), QFontMetrics(expected).horizontalAdvance(QChar(0x20AC)));
    }

    void canvasDrawing() {
        TQtCanvas canvas(96);
        canvas.Resize(40, 20);
        canvas.FillRect({0, 0, 40, 20}, 0xFFFFFF);
        canvas.FillRect({2, 3, 5, 4}, 0x0000FF); // right and bottom excluded
        QImage image = canvas.Image();
        QCOMPARE(image.pixelColor(2, 3), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(4, 3), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(5, 3), White);
        QCOMPARE(image.pixelColor(2, 4), White);

        // A solid line leaves out its end point; a dotted one runs three
        // pixels on, three off.
        canvas.DrawLine(0, 10, 10, 10, 0x008000, false);
        canvas.DrawLine(0, 12, 14, 12, 0x008000, true);
        image = canvas.Image();
        for (int x = 0; x < 10; ++x)
            QCOMPARE(image.pixelColor(x, 10), Green);
        QCOMPARE(image.pixelColor(10, 10), White);
        const char* dots = "XXX...XXX...XX.";
        for (int x = 0; x < 15; ++x)
            QCOMPARE(image.pixelColor(x, 12) == Green, dots[x] == 'X');

        // Inverting twice gives the picture back.
        const QImage before = canvas.Image().copy();
        canvas.InvertRect({0, 0, 8, 8});
        QCOMPARE(canvas.Image().pixelColor(3, 3), QColor(0, 255, 255));
        QCOMPARE(canvas.Image().pixelColor(1, 1), QColor(0, 0, 0));
        canvas.InvertRect({0, 0, 8, 8});
        QCOMPARE(canvas.Image(), before);

        // System colours take the palette: "window text" is the palette's text.
        QCOMPARE(ColorToQColor(clWindowText, QGuiApplication::palette()),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Text));
        QCOMPARE(ColorToQColor(0x00336699, QPalette()), QColor(0x99, 0x66, 0x33));
    }

    void canvasPicturesAndCopies() {
        TQtCanvas canvas(96), screen(96);
        canvas.Resize(30, 30);
        canvas.FillRect({0, 0, 30, 30}, 0xFFFFFF);
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(BitmapBlue);
        canvas.DrawBitmap({10, 10, 14, 12}, BitmapFromImage(picture));
        QCOMPARE(canvas.Image().pixelColor(10, 10), BitmapBlue);
        QCOMPARE(canvas.Image().pixelColor(13, 11), BitmapBlue);
        QCOMPARE(canvas.Image().pixelColor(14, 11), White);

        // The screen receives a band of the off-screen picture, and says
        // which part changed so that the widget repaints it.
        QRect changed;
        screen.SetChangeHandler([&](const QRect& r) { changed |= r; });
        screen.Resize(30, 30);
        screen.FillRect({0, 0, 30, 30}, 0x000000);
        changed = QRect();
        screen.CopyFrom(canvas, {0, 10, 30, 30}, 0, 10);
        QCOMPARE(changed, QRect(0, 10, 30, 20));
        QCOMPARE(screen.Image().pixelColor(12, 11), BitmapBlue);
        QCOMPARE(screen.Image().pixelColor(12, 5), QColor(0, 0, 0));

        // Scrolling a band moves it inside the band only.
        screen.ScrollBand({0, 5, 30, 30}, -4);
        QCOMPARE(screen.Image().pixelColor(12, 7), BitmapBlue);
        QCOMPARE(screen.Image().pixelColor(12, 11), White);
        QCOMPARE(screen.Image().pixelColor(12, 2), QColor(0, 0, 0));

        // Growing keeps the picture and fills the new part.
        screen.SetGrowColor(Green);
        screen.Resize(40, 40);
        QCOMPARE(screen.Image().pixelColor(12, 7), BitmapBlue);
        QCOMPARE(screen.Image().pixelColor(35, 35), Green);
    }

    void symbolFontText() {
        // The line-break mark is the symbol font's return arrow.
        QCOMPARE(SymbolFontText("\xBF"), QString(QChar(0x21B5)));
        QCOMPARE(SymbolFontText("abp1"), QStringLiteral("\u03B1\u03B2\u03C01"));
        QCOMPARE(SymbolFontText("\xFE"), QString(QChar(0x23AD))); // the table's last entry
        QVERIFY(IsSymbolFont(QStringLiteral("SYMBOL")));
        QVERIFY(!IsSymbolFont(QStringLiteral("Symbola")));
    }

    // --- Keys and typed characters ----------------------------------------------

    void keysAndCharacters() {
        QCOMPARE(VirtualKeyOf(Qt::Key_Left, Qt::NoModifier), uint16_t(vkLeft));
        QCOMPARE(VirtualKeyOf(Qt::Key_PageDown, Qt::NoModifier), uint16_t(vkNext));
        QCOMPARE(VirtualKeyOf(Qt::Key_Backtab, Qt::ShiftModifier), uint16_t(vkTab));
        QCOMPARE(VirtualKeyOf(Qt::Key_Enter, Qt::KeypadModifier), uint16_t(vkReturn));
        QCOMPARE(VirtualKeyOf(Qt::Key_C, Qt::ControlModifier), uint16_t('C'));
        QCOMPARE(VirtualKeyOf(Qt::Key_7, Qt::NoModifier), uint16_t('7'));
        QCOMPARE(VirtualKeyOf(Qt::Key_7, Qt::KeypadModifier), uint16_t(0x67));
        QCOMPARE(VirtualKeyOf(Qt::Key_F5, Qt::NoModifier), uint16_t(0x74));
        // Punctuation never becomes a command key: '!' (0x21) is not Page Up,
        // '.' (0x2E) is not Delete, '-' (0x2D) is not Insert.
        QCOMPARE(VirtualKeyOf(Qt::Key_Exclam, Qt::ShiftModifier), uint16_t('1'));
        QCOMPARE(VirtualKeyOf(Qt::Key_Period, Qt::NoModifier), uint16_t(0xBE));
        QCOMPARE(VirtualKeyOf(Qt::Key_Minus, Qt::NoModifier), uint16_t(0xBD));
        QCOMPARE(VirtualKeyOf(Qt::Key_Adiaeresis, Qt::NoModifier), uint16_t(0xDF));
        QCOMPARE(VirtualKeyOf(Qt::Key_VolumeUp, Qt::NoModifier), uint16_t(0));

        QCOMPARE(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton),
                 TShiftState(ssShift | ssCtrl | ssLeft));
        QCOMPARE(ShiftStateOf(Qt::AltModifier, Qt::RightButton | Qt::MiddleButton),
                 TShiftState(ssAlt | ssRight | ssMiddle));

        QVERIFY(TypesText(Qt::ShiftModifier));
        QVERIFY(!TypesText(Qt::ControlModifier));
        QVERIFY(!TypesText(Qt::AltModifier));
        QVERIFY(TypesText(Qt::ControlModifier | Qt::AltModifier)); // AltGr

        QCOMPARE(TypedCharacter(U'a').Kind, TTypedKind::Accepted);
        QCOMPARE(TypedCharacter(U'\u20AC').Code, uint8_t(0x80));
        QCOMPARE(TypedCharacter(U'\u00E9').Code, uint8_t(0xE9));
        QCOMPARE(TypedCharacter(U'\u03A9').Kind, TTypedKind::Refused);
        QCOMPARE(TypedCharacter(U'\U0001F600').Kind, TTypedKind::Refused);
        QCOMPARE(TypedCharacter(U'\r').Kind, TTypedKind::Control);
        QCOMPARE(TypedCharacter(U'\u0085').Kind, TTypedKind::Control);
    }

    // --- The clipboard ----------------------------------------------------------

    void clipboard() {
        TQtClipboard clipboard;
        int reported = 0;
        clipboard.SetDroppedHandler([&](int n) { reported += n; });

        const std::string block("\x02\0\0\0\x0C\0\0\0AB\0\xFF", 12);
        clipboard.SetPrivateData(block);
        QVERIFY(clipboard.HasPrivate());
        QVERIFY(!clipboard.HasText());
        QCOMPARE(clipboard.PrivateData(), std::optional<std::string>(block));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(ClipboardMimeType()).size(), 12);
        QCOMPARE(clipboard.Text(), std::nullopt);

        // Text goes out with LF line ends and comes back with CR LF.
        clipboard.SetText("Caf\xE9\r\nline\rend\x80");
        QVERIFY(!clipboard.HasPrivate());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Caf\u00E9\nline\nend\u20AC"));
        QCOMPARE(clipboard.Text(), std::optional<std::string>("Caf\xE9\r\nline\r\nend\x80"));
        QCOMPARE(reported, 0);

        // Characters without a cp1252 code, and control characters that
        // would become bitmap or button codes, are dropped and reported.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\u4E00b\tc\x01\r\nd"));
        QCOMPARE(clipboard.Text(), std::optional<std::string>("ab\tc\r\nd"));
        QCOMPARE(reported, 2);
    }

    // --- Both editors in one window ---------------------------------------------

    void typedContentIsPainted() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QVERIFY(w.MainView->hasFocus());
        const QColor paper = White;

        // Each typed character pushes the ink of the first row further right.
        const QImage empty = TEditorWindow::Shown(w.MainView);
        int lastRight = InkRight(empty, empty.rect(), paper);
        QCOMPARE(lastRight, -1);
        for (QChar c : QStringLiteral("Hello")) {
            QTest::keyClicks(w.MainView, QString(c));
            const QImage shown = TEditorWindow::Shown(w.MainView);
            const int right = InkRight(shown, shown.rect(), paper);
            QVERIFY2(right > lastRight, qPrintable(QStringLiteral("ink stops at %1").arg(right)));
            lastRight = right;
        }
        const QRect row = ToQRect(w.Main.LayoutOf(0).Rect);
        QVERIFY(row.height() > 8);

        // A tab leaves blank space up to the next tab stop.
        QTest::keyClick(w.MainView, Qt::Key_Tab);
        QTest::keyClicks(w.MainView, QStringLiteral("x"));
        // Bold text: Ctrl+B, then typing.
        QTest::keyClick(w.MainView, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClicks(w.MainView, QStringLiteral("Bold"));
        QTest::keyClick(w.MainView, Qt::Key_B, Qt::ControlModifier);
        // A paragraph break, a line break (Ctrl+Enter), more text.
        QTest::keyClick(w.MainView, Qt::Key_Return);
        QTest::keyClicks(w.MainView, QStringLiteral("Second"));
        QTest::keyClick(w.MainView, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(w.MainView, QStringLiteral("Third"));
        QCOMPARE(test::Codes(w.Main), std::string("Hello\tx") + "Bold\rSecond\nThird");

        // From here on the picture on screen, without the caret.
        w.StaticView->setFocus();
        const QImage shown = TEditorWindow::Grabbed(w.MainView);
        const TCharLayout tab = w.Main.LayoutOf(5);
        const TCharLayout x = w.Main.LayoutOf(6);
        QVERIFY(tab.Rect.Right > tab.Rect.Left);
        QCOMPARE(x.Rect.Left, tab.Rect.Right);
        QCOMPARE(InkRight(shown, ToQRect(tab.Rect), paper), -1);
        QVERIFY(InkRight(shown, ToQRect(x.Rect), paper) >= 0);

        // The bold run is bold, and carries more ink than the same letters plain.
        for (int i = 7; i < 11; ++i)
            QVERIFY(w.Main.ElementAt(i)->FontStyle & fsBold);
        QVERIFY(!(w.Main.ElementAt(12)->FontStyle & fsBold));
        const QRect bold = ToQRect(w.Main.LayoutOf(7).Rect) | ToQRect(w.Main.LayoutOf(10).Rect);
        const TChar* b = w.Main.ElementAt(7);
        TQtCanvas plain(w.MainView->PixelsPerInch());
        plain.Resize(bold.width(), bold.height());
        plain.FillRect({0, 0, bold.width(), bold.height()}, 0xFFFFFF);
        plain.SetFont(Font(w.World.Session.FontList.at(static_cast<size_t>(b->FontName)),
                           b->FontSize, 0, b->Color));
        plain.DrawText({0, 0, bold.width(), bold.height()}, "Bold", TTextAlign::Bottom);
        const int plainInk =
            bold.width() * bold.height() - CountColor(plain.Image(), plain.Image().rect(), paper);
        const int boldInk = bold.width() * bold.height() - CountColor(shown, bold, paper);
        QVERIFY(plainInk > 0);
        QVERIFY2(boldInk > plainInk,
                 qPrintable(QStringLiteral("%1 vs %2").arg(boldInk).arg(plainInk)));

        // Each break starts a new row below the last one.
        const TCharLayout second = w.Main.LayoutOf(12);
        const TCharLayout third = w.Main.LayoutOf(19);
        QVERIFY(second.Rect.Top >= w.Main.LayoutOf(0).Rect.Bottom);
        QVERIFY(third.Rect.Top >= second.Rect.Bottom);
        QCOMPARE(second.Rect.Left, w.Main.LayoutOf(0).Rect.Left);
        QVERIFY(InkBottom(shown, ToQRect(third.Rect), paper) > InkBottom(shown, row, paper));

        // The return marks (on by default) are as wide as their marks and show.
        for (int i : {11, 18}) {
            QCOMPARE(w.Main.CodeAt(i), i == 11 ? chParagraph : chLineBreak);
            const TRect mark = w.Main.LayoutOf(i).Rect;
            QVERIFY2(mark.Right - mark.Left > 2, qPrintable(QString::number(i)));
            QVERIFY2(InkRight(shown, ToQRect(mark), paper) >= 0, qPrintable(QString::number(i)));
        }

        QVERIFY(w.Window.grab().save(OutDir() + QStringLiteral("/editorwidget-typing.png")));
    }

    void altAloneKeepsTheSelection() {
        // Alt opens the menu bar: Cut and Copy must still find the selection.
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QTest::keyClicks(w.MainView, QStringLiteral("alpha"));
        QTest::keyClick(w.MainView, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(w.MainView, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(w.Main.HasSelection());
        QTest::keyClick(w.MainView, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(w.Main.HasSelection());
        QCOMPARE(w.Main.SelLow(), 3);
        QCOMPARE(w.Main.SelHigh(), 5);
    }

    void hotspotsButtonsAndBitmaps() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.StaticView->setFocus();
        QTest::keyClicks(w.StaticView, QStringLiteral("Non-scrolling region"));
        w.MainView->setFocus();
        QTest::keyClicks(w.MainView, QStringLiteral("See popup and jump here "));

        // A popup hotspot on "popup" and a topic jump on "jump".
        for (int i = 4; i < 9; ++i) {
            TChar* e = w.Main.ElementAt(i);
            e->JumpKind = jkJumpHotspot;
            e->JumpType = jtContext;
            e->Jump = 0;
        }
        for (int i = 14; i < 18; ++i) {
            TChar* e = w.Main.ElementAt(i);
            e->JumpKind = jkJumpLink;
            e->JumpType = jtContext;
            e->Jump = 0;
        }
        w.Main.InsertButton("Close", "Exit()");
        const std::string bmp =
            BitmapFile(QStringLiteral("editorwidget-blue.bmp"), {24, 16}, BitmapBlue);
        w.Main.InsertBitmap(bmp);
        QCOMPARE(w.Main.CodeAt(w.Main.CaretPos()), chBitmap);
        QCOMPARE(w.Main.CodeAt(w.Main.CaretPos() + 1), chButton);
        // The picture on screen, without the caret (which stands on the bitmap).
        w.MainView->Invalidate();
        w.StaticView->setFocus();
        const QImage shown = TEditorWindow::Grabbed(w.MainView);

        // The popup hotspot's dotted line: green dots two pixels above the
        // bottom of its elements, with gaps between them.
        const TRect popupLeft = w.Main.LayoutOf(4).Rect;
        const TRect popupRight = w.Main.LayoutOf(8).Rect;
        const QRect dotted(popupLeft.Left, popupLeft.Bottom - 2, popupRight.Right - popupLeft.Left,
                           1);
        const int green = CountColor(shown, dotted, Green);
        QVERIFY2(green > 0, "no green underline");
        QVERIFY(green < dotted.width());
        // A topic jump is underlined in the text colour, not with green dots:
        // one unbroken line two pixels above the bottom of its elements.
        const QRect jump = ToQRect(w.Main.LayoutOf(14).Rect) | ToQRect(w.Main.LayoutOf(17).Rect);
        QCOMPARE(CountColor(shown, jump, Green), 0);
        const QRect jumpLine(jump.left(), jump.bottom() - 1, jump.width(), 1);
        QCOMPARE(CountColor(shown, jumpLine, QColor(0, 0, 0)), jumpLine.width());

        // The bitmap stands 2 pixels below the top of its row, at its own size.
        const TCharLayout bitmap = w.Main.LayoutOf(w.Main.CaretPos());
        QCOMPARE(bitmap.Rect.Right - bitmap.Rect.Left, 24);
        QCOMPARE(bitmap.Rect.Bottom - bitmap.Rect.Top, 16);
        QCOMPARE(bitmap.Rect.Top, w.Main.LayoutOf(0).Rect.Top + 2);
        QCOMPARE(CountColor(shown, ToQRect(bitmap.Rect), BitmapBlue), 24 * 16);

        // The button: a grey face, white on its left edge, black on its right.
        const QRect button = ToQRect(w.Main.LayoutOf(w.Main.CaretPos() + 1).Rect);
        QVERIFY(CountColor(shown, button, ButtonGrey) > button.width() * button.height() / 2);
        QCOMPARE(shown.pixelColor(button.left(), button.center().y()), White);
        QCOMPARE(shown.pixelColor(button.right(), button.center().y()), QColor(0, 0, 0));

        // The mouse over the hotspot shows the pointing hand, elsewhere the I-beam.
        w.MainView->setFocus();
        const QPoint overPopup = ToQRect(w.Main.LayoutOf(6).Rect).center();
        QMouseEvent move(QEvent::MouseMove, overPopup,
                         w.MainView->viewport()->mapToGlobal(overPopup), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.MainView->viewport(), &move);
        QCOMPARE(w.MainView->viewport()->cursor().shape(), Qt::PointingHandCursor);
        const QPoint overPlain = ToQRect(w.Main.LayoutOf(1).Rect).center();
        QMouseEvent back(QEvent::MouseMove, overPlain,
                         w.MainView->viewport()->mapToGlobal(overPlain), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.MainView->viewport(), &back);
        QCOMPARE(w.MainView->viewport()->cursor().shape(), Qt::IBeamCursor);

        QVERIFY(w.Window.grab().save(OutDir() + QStringLiteral("/editorwidget.png")));
    }

    void staticEditorHeightFollowsContent() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.StaticView->setFocus();
        QTest::keyClicks(w.StaticView, QStringLiteral("Region"));
        TEditorWindow::Shown(w.StaticView);
        // The client area is exactly as high as the rows.
        const auto lastBottom = [&] {
            return w.Static.LayoutOf(w.Static.TextLen() - 1).Rect.Bottom;
        };
        QCOMPARE(w.StaticView->ClientHeight(), lastBottom());
        const int oneRow = w.StaticView->Height();

        QTest::keyClick(w.StaticView, Qt::Key_Return);
        QTest::keyClicks(w.StaticView, QStringLiteral("Two"));
        TEditorWindow::Shown(w.StaticView);
        const int twoRows = w.StaticView->Height();
        QVERIFY(twoRows > oneRow);
        QCOMPARE(w.StaticView->ClientHeight(), lastBottom());
        // The main editor below gives up the room.
        QCOMPARE(w.MainView->y(), w.StaticView->y() + twoRows);

        // Deleting the break makes it one row again.
        QTest::keyClick(w.StaticView, Qt::Key_Home);
        QTest::keyClick(w.StaticView, Qt::Key_Backspace);
        TEditorWindow::Shown(w.StaticView);
        QCOMPARE(test::Codes(w.Static), std::string("RegionTwo"));
        QCOMPARE(w.StaticView->Height(), oneRow);

        // It has no scroll bars, and is shown and hidden with the engine.
        QVERIFY(!w.StaticView->verticalScrollBar()->isVisible());
        QVERIFY(!w.StaticView->horizontalScrollBar()->isVisible());
        QVERIFY(w.MainView->verticalScrollBar()->isVisible());
        w.Static.SetVisible(false);
        QVERIFY(!w.StaticView->isVisible());
        w.Static.SetVisible(true);
        QVERIFY(w.StaticView->isVisible());
    }

    void caretIsDrawnOverTheScreen() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QTest::keyClicks(w.MainView, QStringLiteral("Caret"));
        QVERIFY(w.MainView->CaretDrawn());
        const QRect caret = w.MainView->CaretRect();
        QVERIFY(caret.width() >= 1 && caret.height() > 4);
        // Right behind the last character, on the bottom of the row.
        const TRect last = w.Main.LayoutOf(4).Rect;
        QCOMPARE(caret.left(), last.Right);
        QCOMPARE(caret.bottom() + 1, last.Bottom);

        // On screen the caret inverts the picture under it, and only there.
        const QImage screen = TEditorWindow::Shown(w.MainView);
        const QImage grabbed = TEditorWindow::Grabbed(w.MainView);
        QCOMPARE(grabbed.size(), screen.size());
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                QColor expected = screen.pixelColor(x, y);
                if (caret.contains(x, y))
                    expected =
                        QColor(255 - expected.red(), 255 - expected.green(), 255 - expected.blue());
                if (grabbed.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }

        // Without the focus there is no caret on screen.
        w.StaticView->setFocus();
        QVERIFY(!w.MainView->CaretDrawn());
    }

    void selectionIsInvertedOnScreen() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QTest::keyClicks(w.MainView, QStringLiteral("Hello"));
        // End sets the anchor behind the row (typing leaves it in front of
        // the last character typed).
        QTest::keyClick(w.MainView, Qt::Key_End);
        const QImage before = TEditorWindow::Grabbed(w.MainView);
        // Shift+Home selects the row; the caret then stands on its first
        // element, so the picture is compared on the others.
        QTest::keyClick(w.MainView, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(w.Main.SelLow(), 0);
        QCOMPARE(w.Main.SelHigh(), 5);
        const QImage after = TEditorWindow::Grabbed(w.MainView);
        const QRect selected = ToQRect(w.Main.LayoutOf(1).Rect) | ToQRect(w.Main.LayoutOf(4).Rect);
        for (int y = selected.top(); y <= selected.bottom(); ++y)
            for (int x = selected.left(); x <= selected.right(); ++x) {
                const QColor b = before.pixelColor(x, y);
                if (after.pixelColor(x, y) !=
                    QColor(255 - b.red(), 255 - b.green(), 255 - b.blue()))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 not inverted").arg(x).arg(y)));
            }
        // An arrow key without Shift removes the highlight again.
        QTest::keyClick(w.MainView, Qt::Key_End);
        QVERIFY(!w.Main.HasSelection());
        const QImage cleared = TEditorWindow::Grabbed(w.MainView);
        QCOMPARE(cleared.copy(selected), before.copy(selected));
    }

    void refusesCharactersOutsideCp1252() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QSignalSpy refused(w.MainView, &TEditorWidget::characterRefused);
        TypeCharacter(w.MainView, QChar(u'a'), Qt::Key_A);
        TypeCharacter(w.MainView, QChar(0x03A9)); // Greek capital omega
        TypeCharacter(w.MainView, QChar(0x20AC)); // the euro sign: 0x80
        TypeCharacter(w.MainView, QChar(0x00E9), Qt::Key_Eacute);
        QCOMPARE(test::Codes(w.Main), std::string("a\x80\xE9"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toUInt(), 0x03A9u);
        // Input methods commit text the same way.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00FC\u4E00"));
        QApplication::sendEvent(w.MainView, &commit);
        QCOMPARE(test::Codes(w.Main), std::string("a\x80\xE9\xFC"));
        QCOMPARE(refused.count(), 2);
    }

    void mouseAndScrollBars() {
        TEditorWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.Window));
        w.MainView->setFocus();
        QTest::keyClicks(w.MainView, QStringLiteral("one two three"));
        TEditorWindow::Shown(w.MainView);

        // A click puts the caret on the element under the mouse.
        QWidget* viewport = w.MainView->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, ToQRect(w.Main.LayoutOf(5).Rect).center());
        QCOMPARE(w.Main.CaretPos(), 5);
        // A double-click selects the word.
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, ToQRect(w.Main.LayoutOf(9).Rect).center());
        QCOMPARE(w.Main.SelLow(), 8);
        QCOMPARE(w.Main.SelHigh(), 13);

        // A right click outside any hotspot asks for the pop-up menu there.
        QSignalSpy popup(w.MainView, &TEditorWidget::popupRequested);
        const QPoint at = ToQRect(w.Main.LayoutOf(1).Rect).center();
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.at(0).at(0).toPoint(), viewport->mapToGlobal(at));

        // Many rows: the scroll bars move the view through the engine.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(w.MainView, Qt::Key_Return);
            QTest::keyClicks(w.MainView, QStringLiteral("row"));
        }
        QTest::keyClick(w.MainView, Qt::Key_Home, Qt::ControlModifier);
        TEditorWindow::Shown(w.MainView);
        QScrollBar* vertical = w.MainView->verticalScrollBar();
        QCOMPARE(vertical->value(), 0);
        const int firstTop = w.Main.LayoutOf(0).Rect.Top;
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(vertical->value(), 1);
        TEditorWindow::Shown(w.MainView);
        const int secondRow = w.Main.StartOfLine(1);
        QCOMPARE(w.Main.LayoutOf(secondRow).Rect.Top, firstTop);
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(vertical->value(), 0);
        // Dragging the thumb tells the engine where it was let go.
        vertical->setSliderDown(true);
        vertical->setSliderPosition(5);
        QCOMPARE(w.Main.TopLine(), 0);
        vertical->setSliderDown(false);
        QCOMPARE(w.Main.TopLine(), 5);
        QCOMPARE(vertical->value(), 5);
        vertical->setSliderDown(true);
        vertical->setSliderPosition(0);
        vertical->setSliderDown(false);
        QCOMPARE(vertical->value(), 0);
        // The horizontal bar moves 20 pixels a step, which the engine decides.
        QScrollBar* horizontal = w.MainView->horizontalScrollBar();
        QCOMPARE(horizontal->maximum(), 1024);
        TEditorWindow::Shown(w.MainView);
        const int firstLeft = w.Main.LayoutOf(0).Rect.Left;
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(horizontal->value(), 20);
        TEditorWindow::Shown(w.MainView);
        QCOMPARE(w.Main.LayoutOf(0).Rect.Left, firstLeft - 20);
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestEditorWidget)
#include "tst_editorwidget.moc"
