#pragma once
// The settings the main window reads at start and writes when it closes,
// besides the preferences: the reopen list (section "Reopen", values "0" to
// "10") and, in section "Options", the window bounds and the last project.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

namespace taldrin {

inline constexpr size_t MaxReopenItems = 11;

// Values "0", "1", ... in this order, up to the first empty or missing one.
std::vector<std::string> ReadReopenList(ISettingsStore& store);

// The items under "0", "1", ... in their order; at most the first eleven.
void WriteReopenList(ISettingsStore& store, const std::vector<std::string>& items);

struct TWindowBounds {
    int32_t Left = -1, Top = -1, Width = -1, Height = -1;
};

// At close: the bounds when the stored SavePos is on (the dialog's choice,
// read now), and LastProject when `fileName` is a saved project (anything
// but "Untitled.qel").
void WriteCloseSettings(ISettingsStore& store, const TWindowBounds& bounds,
                        const std::string& fileName);

} // namespace taldrin
