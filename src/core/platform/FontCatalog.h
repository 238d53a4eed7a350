#pragma once
// The fonts installed on this machine.
#include <string>
#include <vector>

namespace taldrin {

class IFontCatalog {
  public:
    virtual ~IFontCatalog() = default;
    // The font names offered for help text, made from the installed
    // families (project/OfferedFonts.h): each family once, Windows names for
    // metric-compatible stand-ins.
    virtual std::vector<std::string> InstalledFonts() = 0;
    // The family the platform uses when nothing else is asked for.
    virtual std::string PlatformDefaultFont() = 0;
};

} // namespace taldrin
