#include "gui/platform/QtFontCatalog.h"

#include <QFont>
#include <QFontDatabase>

#include "gui/TextCodec.h"
#include "project/OfferedFonts.h"

namespace taldrin {

std::vector<std::string> QtOfferedFonts(bool drawStandIns) {
    std::vector<std::string> families;
    const QStringList qtFamilies = QFontDatabase::families();
    families.reserve(static_cast<size_t>(qtFamilies.size()));
    for (const QString& family : qtFamilies)
        if (auto name = ToCp1252(family)) families.push_back(std::move(*name));
    TOfferedFonts offered = OfferFonts(families);
    if (drawStandIns) {
        // A Windows name is no family here: Qt takes the substitute.
        for (const TFontStandIn& standIn : offered.StandIns)
            QFont::insertSubstitution(FromCp1252(standIn.WindowsName), FromCp1252(standIn.Family));
    }
    return std::move(offered.Names);
}

std::vector<std::string> TQtFontCatalog::InstalledFonts() {
    return QtOfferedFonts(true);
}

std::string TQtFontCatalog::PlatformDefaultFont() {
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const std::optional<std::string> name = ToCp1252(family);
    // Passed through OfferedFontName so that the default matches a name the font box offers.
    return name ? OfferedFontName(*name) : std::string();
}

} // namespace taldrin
