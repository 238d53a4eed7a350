#pragma once
// The macro table in the settings: one section per macro under "Macros",
// named by the macro name in upper case, with the values "Args" (signature)
// and "ReqArgs" (minimum argument count, decimal).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace taldrin {

inline constexpr std::string_view MacroTableSection = "Macros";
inline constexpr std::string_view MacroArgsValue = "Args";
inline constexpr std::string_view MacroReqArgsValue = "ReqArgs";

// "Macros/<NAME>": the section of one macro (the name is upper-cased).
std::string MacroSection(std::string_view name);

// Writes the 65 built-in macros, in their order, unless the table is already
// there (section BACK has a non-empty Args). Once seeded, the table is never
// written again, so macros an author added or changed survive.
void SeedMacroTable(ISettingsStore& store);

struct TMacroSignature {
    std::string Args;
    int32_t ReqArgs = 0;
};

// The table's entry for `name` (looked up upper-cased); nothing when the
// name is not in the table or its Args value is empty. An empty name, or
// one holding "/" or "\", is never in the table.
std::optional<TMacroSignature> LookupMacro(ISettingsStore& store, std::string_view name);

} // namespace taldrin
