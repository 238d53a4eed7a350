#pragma once
// The installed fonts, as Qt's font database lists them.
#include "platform/FontCatalog.h"

namespace taldrin {

class TQtFontCatalog : public IFontCatalog {
  public:
    // Families whose names have no cp1252 form are left out: a project could
    // not store them.
    std::vector<std::string> InstalledFonts() override;
    // Empty when the family's name has no cp1252 form.
    std::string PlatformDefaultFont() override;
};

} // namespace taldrin
