#include "gui/platform/QtFontCatalog.h"

#include <QFontDatabase>

#include "gui/TextCodec.h"

namespace taldrin {

std::vector<std::string> TQtFontCatalog::InstalledFonts() {
    std::vector<std::string> fonts;
    const QStringList families = QFontDatabase::families();
    fonts.reserve(static_cast<size_t>(families.size()));
    for (const QString& family : families)
        if (auto name = ToCp1252(family)) fonts.push_back(std::move(*name));
    return fonts;
}

std::string TQtFontCatalog::PlatformDefaultFont() {
    return ToCp1252(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()).value_or("");
}

} // namespace taldrin
