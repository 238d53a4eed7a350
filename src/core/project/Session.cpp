/*
 * Builds a session from the installed fonts and preferences, resolving the default font via
 * ResolveDefaultFont and accepting the preferred size index only when it lies inside FontSizeList,
 * else 2.
 */
#include "project/Session.h"

namespace taldrin {

TSession::TSession(std::vector<std::string> installedFonts, std::string_view platformDefaultFont,
                   TPreferences prefs)
    : FontList(std::move(installedFonts)), Prefs(std::move(prefs)) {
    DefaultFontIndex = ResolveDefaultFont(FontList, Prefs.FontName, platformDefaultFont);
    DefaultFontSizeIndex = Prefs.FontSize >= 0 && static_cast<size_t>(Prefs.FontSize) < FontSizeList.size()
                               ? Prefs.FontSize
                               : 2;
}

} // namespace taldrin
