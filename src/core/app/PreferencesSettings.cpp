/*
 * Turns the settings store's string values into integers and booleans and back, and converts
 * auto-save minutes into a timer interval. Every read falls back to the caller's value when the
 * entry is missing or not a number.
 */
#include "app/PreferencesSettings.h"

#include <limits>

#include "util/Convert.h"

namespace taldrin {

std::optional<int32_t> ParseSettingInteger(std::string_view value) {
    const std::string s = Trim(value);
    // A "0x" prefix is rewritten into the "$" form that TryStrToInt takes, so "0x1F" becomes
    // "$1F"; "0x" alone is only two characters and goes to decimal parsing.
    if (s.size() > 2 && s[0] == '0' && s[1] == 'x') return TryStrToInt("$" + s.substr(2));
    return TryStrToInt(s);
}

int32_t ReadSettingInteger(ISettingsStore& store, const std::string& section,
                           const std::string& name, int32_t fallback) {
    auto value = store.ReadString(section, name);
    if (!value) return fallback;
    return ParseSettingInteger(*value).value_or(fallback);
}

bool ReadSettingBool(ISettingsStore& store, const std::string& section, const std::string& name,
                     bool fallback) {
    // The fallback goes in as 1 or 0, and any nonzero result is true, so a stored "2" or "-1"
    // reads as true.
    return ReadSettingInteger(store, section, name, fallback ? 1 : 0) != 0;
}

std::string ReadSettingString(ISettingsStore& store, const std::string& section,
                              const std::string& name, const std::string& fallback) {
    auto value = store.ReadString(section, name);
    return value ? *value : fallback;
}

void WriteSettingInteger(ISettingsStore& store, const std::string& section, const std::string& name,
                         int32_t value) {
    store.WriteString(section, name, IntToStr(value));
}

void WriteSettingBool(ISettingsStore& store, const std::string& section, const std::string& name,
                      bool value) {
    store.WriteString(section, name, value ? "1" : "0");
}

int32_t AutoSaveIntervalMs(int32_t minutes) {
    constexpr int32_t MsPerMinute = 60000;
    // MaxMinutes is 35791 (the int32 maximum divided by 60000, rounded down), so the product
    // cannot overflow: 40000 minutes clamps to 35791 × 60000 = 2147460000 ms.
    constexpr int32_t MaxMinutes = std::numeric_limits<int32_t>::max() / MsPerMinute;
    if (minutes <= 0) return 0;
    if (minutes > MaxMinutes) minutes = MaxMinutes;
    return minutes * MsPerMinute;
}

} // namespace taldrin
