#pragma once
// Where the preferences live in the settings and how their values are read:
// every value is a string, integers in decimal and booleans as "0" or "1".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace taldrin {

inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* ReopenSection = "Reopen";

// Value names of section "Options".
namespace PreferenceName {
inline constexpr const char* WantBackups = "WantBackups";
inline constexpr const char* OpenLastProject = "OpenLastProject";
inline constexpr const char* LastProject = "LastProject";
inline constexpr const char* FontName = "FontName";
inline constexpr const char* ShowReturns = "ShowReturns";
inline constexpr const char* TopicTitleToKeywords = "TopicTitleToKeywords";
inline constexpr const char* FontSize = "FontSize";
inline constexpr const char* Left = "Left";
inline constexpr const char* Top = "Top";
inline constexpr const char* Width = "Width";
inline constexpr const char* Height = "Height";
inline constexpr const char* SavePos = "SavePos";
inline constexpr const char* AutoSave = "AutoSave";
inline constexpr const char* AutoSaveInterval = "AutoSaveInterval";
inline constexpr const char* DisplayDefTopic = "DisplayDefTopic";
inline constexpr const char* TopicsApp = "TopicsApp";
inline constexpr const char* HelpCompiler = "HelpCompiler";
inline constexpr const char* HelpViewer = "HelpViewer";
inline constexpr const char* UndoSteps = "UndoSteps";
} // namespace PreferenceName

// The most undo steps a topic may be set to keep.
inline constexpr int32_t MaxUndoSteps = 100000;

// A stored integer: a value of more than two characters beginning with "0x"
// is hexadecimal, anything else decimal (or the "$" hexadecimal form).
// Surrounding blanks are ignored. Nothing when the text is not a number.
std::optional<int32_t> ParseSettingInteger(std::string_view value);

// Missing or unreadable values give `fallback`.
int32_t ReadSettingInteger(ISettingsStore& store, const std::string& section,
                           const std::string& name, int32_t fallback);
// A boolean is an integer: any value but 0 is true.
bool ReadSettingBool(ISettingsStore& store, const std::string& section, const std::string& name,
                     bool fallback);
std::string ReadSettingString(ISettingsStore& store, const std::string& section,
                              const std::string& name, const std::string& fallback);

void WriteSettingInteger(ISettingsStore& store, const std::string& section, const std::string& name,
                         int32_t value);
void WriteSettingBool(ISettingsStore& store, const std::string& section, const std::string& name,
                      bool value);

// The auto-save timer interval in milliseconds for `minutes`: 0 (off) for
// 0 or less, and never more than the timer can hold.
int32_t AutoSaveIntervalMs(int32_t minutes);

} // namespace taldrin
