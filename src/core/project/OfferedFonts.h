#pragma once
// The fonts offered for help text, made from the font families the platform
// lists.
//
// Help files are read on Windows, where a font table entry only works when
// it names a font the reader's machine has. So each installed family is
// offered once, by its plain family name (without the foundry a platform
// adds to tell apart two families of the same name), and an installed face
// that is metric-compatible with a Windows font is offered under the Windows
// name instead of its own: text set in it keeps its line breaks on Windows,
// and projects made on Windows open without a font question. The stand-in
// face draws the Windows name on this machine.
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

struct TFontStandIn {
    std::string WindowsName; // the name offered, stored and written
    std::string Family;      // the installed family that draws it
};

struct TOfferedFonts {
    // Each offered name once, sorted without regard to case.
    std::vector<std::string> Names;
    // The Windows names drawn by another face, one entry per such name.
    std::vector<TFontStandIn> StandIns;
};

// `family` without a trailing " [foundry]" tag.
std::string PlainFamilyName(std::string_view family);

// The Windows name under which `family` is offered, or `family` itself when
// it stands in for no Windows font.
std::string OfferedFontName(std::string_view family);

TOfferedFonts OfferFonts(const std::vector<std::string>& platformFamilies);

} // namespace taldrin
