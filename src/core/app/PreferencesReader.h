#pragma once
// Reads the preferences once at start, from section "Options" of the
// settings. A missing or unreadable value gives the default of TPreferences.
#include "app/Preferences.h"
#include "platform/SettingsStore.h"

namespace taldrin {

// AutoSaveInterval comes back in milliseconds (minutes x 60000) when
// AutoSave is on, else 0; LastProject only when OpenLastProject is on.
TPreferences ReadPreferences(ISettingsStore& store);

} // namespace taldrin
