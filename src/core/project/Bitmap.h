#pragma once
// A picture held by a bitmap element: 32-bit pixels 0xAARRGGBB, row by row.
#include <cstdint>
#include <vector>

namespace taldrin {

struct TBitmap {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const TBitmap&) const = default;
};

} // namespace taldrin
