#pragma once
// The fixed colour table of the help RTF: the sixteen basic colours, in the
// order the header lists them. Element colours are mapped onto it; the
// table does not depend on the colours in use.
#include <array>
#include <cstddef>
#include <cstdint>

#include "project/Types.h"

namespace taldrin {

inline constexpr std::array<TColor, 16> RtfColorTable = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Position of the first table entry equal to `color`; 0 (black) for any
// other colour, system colours included.
constexpr int ColorIndex(TColor color) {
    for (std::size_t i = 0; i < RtfColorTable.size(); ++i)
        if (RtfColorTable[i] == color) return static_cast<int>(i);
    return 0;
}

} // namespace taldrin
