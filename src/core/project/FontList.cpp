/*
 * Turns size-box positions into point sizes and finds fonts by exact name in a list of installed
 * fonts.
 */
#include "project/FontList.h"

#include "util/Convert.h"

namespace taldrin {

int FontSizeOfIndex(int32_t index) {
    // Index 3 gives "12", which is 12 points; -1 or 11 give 10.
    if (index < 0 || static_cast<size_t>(index) >= FontSizeList.size()) return 10;
    return StrToInt(FontSizeList[static_cast<size_t>(index)]);
}

int32_t IndexOfFont(const std::vector<std::string>& fonts, std::string_view name) {
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == name) return static_cast<int32_t>(i);
    return -1;
}

int32_t ResolveDefaultFont(const std::vector<std::string>& fonts, std::string_view preferred,
                           std::string_view platformDefault) {
    for (std::string_view name : {preferred, std::string_view("Courier"), std::string_view("Arial"),
                                  platformDefault}) {
        // An empty preferred or platform name is skipped rather than matched against the list.
        if (name.empty()) continue;
        int32_t i = IndexOfFont(fonts, name);
        if (i >= 0) return i;
    }
    return 0;
}

} // namespace taldrin
