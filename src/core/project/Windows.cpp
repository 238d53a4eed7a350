/*
 * Builds the default window definition and finds definitions by name with a linear scan; the
 * non-const lookup reuses the const one.
 */
#include "project/Windows.h"

namespace taldrin {

TWindows DefaultWindow() {
    TWindows w;
    w.WindowType = "main";
    w.NoScrollColor = 0xC0C0C0;
    w.Color = 0xE1FFFF;
    return w;
}

const TWindows* FindWindow(const TWindowList& windows, std::string_view name) {
    for (const TWindows& w : windows)
        if (w.WindowType == name) return &w;
    return nullptr;
}

TWindows* FindWindow(TWindowList& windows, std::string_view name) {
    // The list was passed as non-const, so removing const from the pointer the const lookup
    // returns is allowed.
    return const_cast<TWindows*>(FindWindow(static_cast<const TWindowList&>(windows), name));
}

} // namespace taldrin
