// The Qt implementations of the platform services: text conversion at the
// widgets' edge, message and input boxes, the progress bar, pictures and the
// font catalog.
#include "QtTestMain.h"
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/BitmapImage.h"
#include "gui/TextCodec.h"
#include "gui/platform/QtFontCatalog.h"
#include "gui/platform/QtPictureLoader.h"
#include "gui/platform/QtProgress.h"
#include "gui/platform/QtUserDialogs.h"
#include "project/OfferedFonts.h"

using namespace taldrin;

namespace {

// Runs `step` on the modal box once it is open; closes a box a failed step
// left open so that the test cannot hang.
template <typename Box> void WhenOpen(std::function<void(Box&)> step) {
    // A zero-delay single shot runs only once the event loop turns, which happens inside the modal
    // box's own loop started by the call after WhenOpen. The step is captured by value because
    // WhenOpen returns before it runs.
    QTimer::singleShot(0, [step] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        // A failed QVERIFY inside step returns only from step, so the reject below still closes
        // the box and the blocking call can return.
        QVERIFY(box);
        step(*box);
        if (box->isVisible()) box->reject();
    });
}

// Types `text` into `widget`, one character per key press (QTest's own
// key clicks take ASCII only).
void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Each QChar is sent as the text of a press and a release with Key_unknown, so the widget
        // reacts only to the text, which its validator then accepts or refuses.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

  private slots:
    void textConversion() {
        // Bytes are read as cp1252. The expected string shows which character each byte must
        // become.
        QCOMPARE(FromCp1252("Caf\xE9 \x80 \x93q\x94 \x9F"),
                 QStringLiteral("Caf\u00E9 \u20AC \u201Cq\u201D \u0178"));
        QCOMPARE(ToCp1252(QStringLiteral("Caf\u00E9 \u20AC")),
                 std::optional<std::string>("Caf\xE9 \x80"));
        // A single character without a cp1252 code makes the whole conversion give nullopt, not a
        // shortened string.
        QCOMPARE(ToCp1252(QStringLiteral("a\u4E00b")), std::nullopt);
        QCOMPARE(ToCp1252(QString(QChar(0xD800))), std::nullopt); // a lone surrogate
        QCOMPARE(ToCp1252(QStringLiteral("\U0001F600")), std::nullopt);

        std::string all;
        // Builds a string of all 256 byte values, so the round trip below covers every byte and
        // none may be lost or changed.
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        QCOMPARE(ToCp1252(FromCp1252(all)), std::optional<std::string>(all));

        // Messages: paths of this system are UTF-8, project text is cp1252.
        QCOMPARE(FromProgramText("Save changes to project Caf\xC3\xA9.qel"),
                 QStringLiteral("Save changes to project Caf\u00E9.qel"));
        // A byte that is not valid UTF-8 is read as cp1252: a lone \xE9 gives the same é as the
        // UTF-8 pair \xC3\xA9 above.
        QCOMPARE(FromProgramText("Jump to \"Caf\xE9\""), QStringLiteral("Jump to \"Caf\u00E9\""));
        // Both a bare \r and \r\n become \n in the text shown in a box.
        QCOMPARE(MessageBoxText("Deleting a topic\rDo you\r\nreally"),
                 QStringLiteral("Deleting a topic\nDo you\nreally"));
    }

    void validatorRefusesCharactersWithoutACode() {
        QLineEdit edit;
        // The validator is parented to the edit, so it is deleted together with it.
        edit.setValidator(new TCp1252Validator(&edit));
        edit.show();
        TypeText(&edit, QStringLiteral("Caf\u00E9\u4E00 \u20AC"));
        // The character without a cp1252 code is dropped while it is typed. The characters that
        // have a code, the euro sign included, are kept.
        QCOMPARE(edit.text(), QStringLiteral("Caf\u00E9 \u20AC"));
    }

    void messageBox() {
        TQtUserDialogs dialogs;
        const struct {
            TMsgButtons Buttons;
            QMessageBox::StandardButton Press; // NoButton: Escape
            TMsgResult Expected;
        } cases[] = {
            {TMsgButtons::YesNoCancel, QMessageBox::Yes, TMsgResult::Yes},
            {TMsgButtons::YesNoCancel, QMessageBox::No, TMsgResult::No},
            {TMsgButtons::YesNoCancel, QMessageBox::NoButton, TMsgResult::Cancel},
            {TMsgButtons::YesNo, QMessageBox::NoButton, TMsgResult::No},
            {TMsgButtons::OkCancel, QMessageBox::Ok, TMsgResult::Ok},
            {TMsgButtons::Ok, QMessageBox::NoButton, TMsgResult::Ok},
        };
        for (const auto& c : cases) {
            // c is captured by reference. That holds because the step runs during the MessageBox
            // call in this same iteration.
            WhenOpen<QMessageBox>([&](QMessageBox& box) {
                QCOMPARE(box.windowTitle(), QStringLiteral("Taldrin"));
                QCOMPARE(box.text(),
                         QStringLiteral("Deleting a topic\nDo you really want to continue ?"));
                QCOMPARE(box.icon(), QMessageBox::Critical);
                // Escape stands for closing the box: the table expects Cancel when the box has a
                // Cancel button, No for YesNo and Ok for a lone Ok.
                if (c.Press == QMessageBox::NoButton)
                    QTest::keyClick(&box, Qt::Key_Escape);
                else
                    box.button(c.Press)->click();
            });
            // The caller passes cp1252 text with \r and the Stop icon. The step above expects \n
            // and the Critical icon.
            QCOMPARE(dialogs.MessageBox("Deleting a topic\rDo you really want to continue ?",
                                        "Taldrin", c.Buttons, TMsgIcon::Stop),
                     c.Expected);
        }
    }

    void inputBox() {
        TQtUserDialogs dialogs;
        WhenOpen<QInputDialog>([](QInputDialog& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Find Topic"));
            QCOMPARE(box.labelText(), QStringLiteral("Topic Context"));
            auto* edit = box.findChild<QLineEdit*>();
            QVERIFY(edit);
            QCOMPARE(edit->text(), QStringLiteral("Caf\u00E9"));
            // The cursor moves to the end without a selection, so the typed text is appended
            // instead of replacing the selected text.
            edit->end(false); // the box starts with its text selected
            TypeText(edit, QStringLiteral("\u4E00s"));
            box.accept();
        });
        // The typed character without a cp1252 code is refused, so only "s" is appended, and the
        // answer comes back as cp1252 bytes.
        QCOMPARE(dialogs.InputBox("Find Topic", "Topic Context", "Caf\xE9"),
                 std::optional<std::string>("Caf\xE9s"));

        WhenOpen<QInputDialog>([](QInputDialog& box) { box.reject(); });
        // Rejecting the box gives nullopt, which is distinct from an empty answer.
        QCOMPARE(dialogs.InputBox("Goto topic", "Topic number", ""), std::nullopt);
    }

    void progressBar() {
        QProgressBar bar;
        TQtProgress progress(&bar);
        progress.Show(0);
        QVERIFY(bar.isVisible());
        QCOMPARE(progress.Max(), 0);
        progress.SetMax(10);
        QCOMPARE(progress.Max(), 10);
        QCOMPARE(bar.value(), 0);
        progress.StepBy(3);
        QCOMPARE(bar.value(), 3);
        // 3 + 20 would be 23; the bar is held at its maximum of 10.
        progress.StepBy(20); // held at the end
        QCOMPARE(bar.value(), 10);
        progress.ProcessEvents();
        progress.Hide();
        QVERIFY(!bar.isVisible());
    }

    void pictures() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The four pixels are opaque, half transparent and fully transparent, so the alpha byte
        // has to survive loading as well.
        QImage image(2, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, 0xFFFF0000);
        image.setPixel(1, 0, 0xFF00FF00);
        image.setPixel(0, 1, 0x800000FF);
        image.setPixel(1, 1, 0x00000000);
        const QString png = dir.filePath(QStringLiteral("pixels.png"));
        QVERIFY(image.save(png));

        TQtPictureLoader loader;
        auto picture = loader.LoadPicture(png.toStdString());
        QVERIFY(picture.has_value());
        QCOMPARE(picture->Width, 2);
        QCOMPARE(picture->Height, 2);
        // Pixels come back row by row as 32-bit ARGB values: (0,0), (1,0), (0,1), (1,1).
        QCOMPARE(picture->Pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0x800000FF, 0}));

        const QString garbage = dir.filePath(QStringLiteral("garbage.bmp"));
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given explicitly because the literal contains zero bytes, which would
        // otherwise end it early. The file has 6 header bytes plus 20 bytes of text.
        file.write("BM\x10\x00\x00\x00 not a bitmap at all", 26);
        file.close();
        // A damaged file, a missing file and an empty path all give nullopt rather than an
        // exception or an empty picture.
        QCOMPARE(loader.LoadPicture(garbage.toStdString()), std::nullopt);
        QCOMPARE(loader.LoadPicture(dir.filePath(QStringLiteral("missing.bmp")).toStdString()),
                 std::nullopt);
        QCOMPARE(loader.LoadPicture(""), std::nullopt);

        // A picture goes to the model and back unchanged.
        QCOMPARE(BitmapFromImage(ImageFromBitmap(*picture)), *picture);
        // A 3 × 3 bitmap needs 9 pixels, but only 2 are given, so the conversion gives a null
        // image.
        QVERIFY(ImageFromBitmap(TBitmap{3, 3, {1, 2}}).isNull()); // too few pixels
    }

    void fontCatalog() {
        TQtFontCatalog catalog;
        std::vector<std::string> fonts = catalog.InstalledFonts();
        // The names offered for the platform's families, less those without
        // a cp1252 name.
        std::vector<std::string> families;
        for (const QString& family : QFontDatabase::families())
            if (auto name = ToCp1252(family)) families.push_back(std::move(*name));
        const TOfferedFonts offered = OfferFonts(families);
        QCOMPARE(fonts, offered.Names);
        // Each Windows name is drawn with its stand-in.
        for (const TFontStandIn& standIn : offered.StandIns) {
            // Qt names a family that two foundries make with its foundry:
            // "P052 [UKWN]" is the face "P052".
            const QFontInfo drawn(QFont(FromCp1252(standIn.WindowsName)));
            // PlainFamilyName removes the foundry suffix, so the family actually drawn can be
            // compared with the expected family.
            QCOMPARE(PlainFamilyName(drawn.family().toStdString()), standIn.Family);
        }
        // This is only checked where Liberation Sans is installed. There the name Arial must be
        // among the offered fonts.
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            QVERIFY(std::find(fonts.begin(), fonts.end(), "Arial") != fonts.end());
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
