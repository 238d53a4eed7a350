#include "gui/platform/QtChooserDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include "gui/TextCodec.h"

namespace taldrin {

QColor QColorOf(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor TColorOf(const QColor& color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

std::optional<TFontSpec> TQtChooserDialogs::ChooseFont(const TFontSpec& initial) {
    QFont font(FromCp1252(initial.Name), initial.Size);
    font.setBold((initial.Style & fsBold) != 0);
    font.setItalic((initial.Style & fsItalic) != 0);
    font.setUnderline((initial.Style & fsUnderline) != 0);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, FParent);
    if (!ok) return std::nullopt;
    std::optional<std::string> name = ToCp1252(chosen.family());
    TFontSpec spec;
    spec.Name = name ? *name : initial.Name;
    spec.Size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.Size;
    spec.Style =
        static_cast<TFontStyles>((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                                 (chosen.underline() ? fsUnderline : 0));
    // Qt's font dialog has no colour: the selection keeps its colour.
    spec.Color = initial.Color;
    return spec;
}

std::optional<TColor> TQtChooserDialogs::ChooseColor(TColor initial) {
    QColor chosen = QColorDialog::getColor(QColorOf(initial), FParent);
    if (!chosen.isValid()) return std::nullopt;
    return TColorOf(chosen);
}

} // namespace taldrin
