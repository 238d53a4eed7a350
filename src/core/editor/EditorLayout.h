#pragma once
// Small helpers shared by the layout, painting and caret files of TEditor.
#include <cstdint>
#include <string_view>

#include "project/Types.h"

namespace taldrin {

// Pixel positions are kept well inside 32 bits, whatever a topic's
// paragraph values or a scroll bar say.
inline constexpr int32_t MaxCoordinate = 1 << 24;
int32_t ClampCoordinate(int64_t v);

// The one-byte text of a code, for measuring and drawing it.
inline std::string_view CodeText(const uint8_t& code) {
    return std::string_view(reinterpret_cast<const char*>(&code), 1);
}

// The rectangles share at least one pixel (an empty rectangle meets none).
inline bool RectsMeet(const TRect& a, const TRect& b) {
    return a.Left < a.Right && a.Top < a.Bottom && b.Left < b.Right && b.Top < b.Bottom &&
           a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace taldrin
