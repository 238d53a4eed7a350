/*
 * Shows the font and colour choosers and converts between the project's 0x00BBGGRR colours and
 * QColor. ChooseFont builds its own dialog around an embedded, buttonless QFontDialog with a
 * colour box below it, then maps the chosen face, size, style and colour back into a TFontSpec.
 * ChooseColor uses the stock QColorDialog. Both return nothing when the user cancels, and both
 * open over FParent.
 */
#include "gui/platform/QtChooserDialogs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "editor/ColorGrid.h"
#include "gui/TextCodec.h"
#include "project/OfferedFonts.h"

namespace taldrin {

// Red sits in the low byte, so 0x000000FF is pure red and 0x00FF0000 pure blue; the high byte is
// ignored.
QColor QColorOf(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The alpha channel is dropped, so the result's high byte is always zero.
TColor TColorOf(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

namespace {

// ColorBox reads one name per ColorGridColors entry by the same index.
const char* const ColorNames[16] = {"Black", "Maroon",  "Green",  "Olive", "Navy", "Purple",
                                    "Teal",  "Gray",    "Silver", "Red",   "Lime", "Yellow",
                                    "Blue",  "Fuchsia", "Aqua",   "White"};

// The font dialog with a colour box below it, as the selection's font
// includes its colour: the grid colours, and the initial colour when it is
// another one.
QComboBox* ColorBox(TColor initial, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cbColor"));
    for (size_t i = 0; i < ColorGridColors.size(); ++i) {
        QPixmap swatch(16, 16);
        swatch.fill(QColorOf(ColorGridColors[i]));
        box->addItem(QIcon(swatch), QLatin1String(ColorNames[i]),
                     static_cast<uint>(ColorGridColors[i]));
    }
    // Each item stores its colour as uint, so findData matches a grid entry equal to `initial`.
    // Otherwise a "Custom" item is appended, and the initial colour comes back unchanged if the
    // user leaves the box alone.
    int index = box->findData(static_cast<uint>(initial));
    if (index < 0) {
        QPixmap swatch(16, 16);
        swatch.fill(QColorOf(initial));
        box->addItem(QIcon(swatch), QStringLiteral("Custom"), static_cast<uint>(initial));
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    return box;
}

} // namespace

std::optional<TFontSpec> TQtChooserDialogs::ChooseFont(const TFontSpec& initial) {
    QFont font(FromCp1252(initial.Name), initial.Size);
    font.setBold((initial.Style & fsBold) != 0);
    font.setItalic((initial.Style & fsItalic) != 0);
    font.setUnderline((initial.Style & fsUnderline) != 0);

    QDialog dialog(FParent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* fonts = new QFontDialog(&dialog);
    // Qt::Widget makes the font dialog a child inside the layout rather than a window of its own.
    // NoButtons leaves OK and Cancel to the outer dialog, and a native dialog could not be
    // embedded.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setCurrentFont(font);
    // A font the platform does not have shows as a stand-in; left alone,
    // the selection keeps its own font name.
    const QString shownFamily = fonts->currentFont().family();
    QComboBox* color = ColorBox(initial.Color, &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    auto* colorRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Color:"), &dialog);
    label->setBuddy(color);
    colorRow->addWidget(label);
    colorRow->addWidget(color, 1);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    // All the widgets are children of the stack-held dialog, so `fonts` and `color` stay valid
    // until the function returns.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    QFont chosen = fonts->currentFont();
    std::optional<std::string> name = ToCp1252(chosen.family());
    TFontSpec picked;
    // The face chosen is stored under the name the font box offers for it:
    // "Liberation Sans" as "Arial", "C059 [urw]" as "C059".
    picked.Name = name && chosen.family() != shownFamily ? OfferedFontName(*name) : initial.Name;
    // pointSize() is not positive when the font's size is held in pixels; the initial size is then
    // kept.
    picked.Size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.Size;
    picked.Style =
        static_cast<TFontStyles>((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                                 (chosen.underline() ? fsUnderline : 0));
    // The data is the uint that ColorBox stored, so the colour round-trips exactly, including the
    // Custom entry.
    picked.Color = static_cast<TColor>(color->currentData().toUInt());
    return picked;
}

std::optional<TColor> TQtChooserDialogs::ChooseColor(TColor initial) {
    QColor chosen = QColorDialog::getColor(QColorOf(initial), FParent);
    // getColor returns an invalid colour when the user cancels.
    if (!chosen.isValid()) return std::nullopt;
    return TColorOf(chosen);
}

} // namespace taldrin
