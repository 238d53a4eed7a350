#pragma once
// The default font and the font-size list of the text-attribute bar.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

// The entries of the main window's size box.
inline constexpr std::array<std::string_view, 11> FontSizeList = {
    "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "26"};

// Points of the size-box entry `index` (10 for an index out of range).
int FontSizeOfIndex(int32_t index);

// Position of `name` in `fonts`, or -1.
int32_t IndexOfFont(const std::vector<std::string>& fonts, std::string_view name);

// The default font: `preferred`, else "Courier", else "Arial", else the
// platform's own default family, else the first installed font. Never -1
// while any font is installed (0 for an empty list).
int32_t ResolveDefaultFont(const std::vector<std::string>& fonts, std::string_view preferred,
                           std::string_view platformDefault);

} // namespace taldrin
