#pragma once
// The installed fonts, as Qt's font database lists them, offered for help
// text: each family once by its plain name, and the Windows names that an
// installed metric-compatible face stands in for (OfferedFonts).
#include "platform/FontCatalog.h"

namespace taldrin {

class TQtFontCatalog : public IFontCatalog {
  public:
    // Families whose names have no cp1252 form are left out: a project could
    // not store them. Also makes every Windows name offered draw with the
    // face that stands in for it, wherever the program asks Qt for it.
    std::vector<std::string> InstalledFonts() override;
    // Empty when the family's name has no cp1252 form.
    std::string PlatformDefaultFont() override;
};

// The names offered for Qt's installed families; with `drawStandIns`, Qt is
// told to draw each Windows name with its stand-in face.
std::vector<std::string> QtOfferedFonts(bool drawStandIns);

} // namespace taldrin
