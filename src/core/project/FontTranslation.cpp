/*
 * Maps font indices from a file's table onto installed fonts. Names are looked up in a hash index
 * built once, and the substitution callback is asked only about names that are not installed.
 */
#include "project/FontTranslation.h"

#include "platform/FontSubstitution.h"

namespace taldrin {

TFontTranslation::TFontTranslation(std::vector<std::string> fileFonts,
                                   const std::vector<std::string>& installed,
                                   int32_t fallbackIndex, IFontSubstitution* substitution)
    : FFileFonts(std::move(fileFonts)), FInstalled(installed), FFallback(fallbackIndex),
      FSubstitution(substitution), FLastResult(fallbackIndex) {
    FInstalledIndex.reserve(installed.size());
    // emplace keeps the first index when a name appears twice in the installed list.
    for (size_t i = 0; i < installed.size(); ++i)
        FInstalledIndex.emplace(installed[i], static_cast<int32_t>(i));
}

int32_t TFontTranslation::Lookup(int32_t fileIndex) {
    // An index outside the file's table names no font: use the default.
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= FFileFonts.size()) return FFallback;
    // This is a reference, so the renaming below changes the table that FileFonts returns.
    std::string& name = FFileFonts[static_cast<size_t>(fileIndex)];
    if (auto it = FInstalledIndex.find(name); it != FInstalledIndex.end()) return it->second;
    int32_t chosen = FFallback;
    if (FSubstitution) {
        auto answer = FSubstitution->ChooseSubstitute(name, FInstalled);
        // An answer that is empty, negative or past the end of the installed list is ignored, and
        // the fallback stays.
        if (answer && *answer >= 0 && static_cast<size_t>(*answer) < FInstalled.size())
            chosen = *answer;
    }
    // Later elements with this table index map the same way without asking.
    if (chosen >= 0 && static_cast<size_t>(chosen) < FInstalled.size())
        name = FInstalled[static_cast<size_t>(chosen)];
    return chosen;
}

} // namespace taldrin
