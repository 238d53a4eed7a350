#pragma once
// The languages a help file can be written for: the names shown, in this
// order, in the project options' language box, and the locale identifier
// (LCID) the help project file gives for each. A project keeps the row
// position as its Language (-1 for none).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace taldrin {

struct TLanguage {
    std::string_view Name;
    uint32_t Lcid;
};

inline constexpr size_t LanguageCount = 66;

// Five names ("Hungarian", "Italian (Standard)", "Jordan", "Kuwait",
// "Latvia") end with a tab: that is how they have always been stored, and
// the box shows them so.
extern const std::array<TLanguage, LanguageCount> LanguageTable;

// The row's LCID; nothing for -1 (no language) or any position outside the
// table, as a damaged project file may hold.
std::optional<uint32_t> LanguageLcid(int32_t index);

// The row's name; empty outside the table.
std::string_view LanguageName(int32_t index);

} // namespace taldrin
