#pragma once
// The 16 colours of the main window's colour grid (ColorGrid1), in grid order,
// and the index of an element colour in it.
#include <array>
#include <cstdint>

#include "project/Types.h"

namespace taldrin {

// RGB(r, g, b) as a TColor (0x00BBGGRR).
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

inline constexpr std::array<TColor, 16> ColorGridColors = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

// Position of `color` in the grid; 0 (black) when it is not one of the 16.
constexpr int32_t ColorGridIndex(TColor color) {
    for (size_t i = 0; i < ColorGridColors.size(); ++i)
        if (ColorGridColors[i] == color) return static_cast<int32_t>(i);
    return 0;
}

// The colour at grid position `index`; black for a position outside the grid.
constexpr TColor ColorGridColor(int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < ColorGridColors.size()
               ? ColorGridColors[static_cast<size_t>(index)]
               : RGB(0, 0, 0);
}

} // namespace taldrin
