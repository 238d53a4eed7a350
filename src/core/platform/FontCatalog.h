#pragma once
// The fonts installed on this machine.
#include <string>
#include <vector>

namespace taldrin {

class IFontCatalog {
public:
    virtual ~IFontCatalog() = default;
    // Installed font family names, in the platform's order.
    virtual std::vector<std::string> InstalledFonts() = 0;
    // The family the platform uses when nothing else is asked for.
    virtual std::string PlatformDefaultFont() = 0;
};

} // namespace taldrin
