#pragma once
// TWindows: the definition of one help window; TWindowList: all of them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Types.h"

namespace taldrin {

using TWindowAttributes = uint8_t;
constexpr TWindowAttributes waKeepOnTop = 1;
constexpr TWindowAttributes waMaximize = 2;

struct TWindows {
    std::string WindowType; // the name topics and jumps refer to; "main" is the main window
    std::string Title;
    std::string Comment;
    TWindowAttributes WindowAttributes = 0;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TColor NoScrollColor = 0;
    TColor Color = 0;

    bool operator==(const TWindows&) const = default;
};

// The one definition a fresh start has: "main", silver non-scrolling region,
// pale yellow topic area.
TWindows DefaultWindow();

using TWindowList = std::vector<TWindows>;

// The first definition named `name` (case-sensitive), or null.
const TWindows* FindWindow(const TWindowList& windows, std::string_view name);
TWindows* FindWindow(TWindowList& windows, std::string_view name);

} // namespace taldrin
