/*
 * Holds the fixed table of language names and locale identifiers that the project options'
 * language box lists, and two lookups that turn a project's stored row position into that row's
 * LCID or name. Both lookups check the position first, so -1 or a damaged value gives nothing
 * instead of reading past the array.
 */
#include "app/LanguageTable.h"

namespace taldrin {

// The row position is what a project stores as its Language, so inserting, removing or reordering
// rows changes which language every saved project names. Fewer entries than LanguageCount would
// leave trailing rows with an empty name and LCID 0.
const std::array<TLanguage, LanguageCount> LanguageTable = {{
    {"American", 0x0409},
    {"Australian", 0x0C09},
    {"Mexican", 0x080A},
    {"Austrian", 0x0C07},
    {"Moldavia", 0x0819},
    {"Basque", 0x042D},
    {"Moldavia", 0x0818},
    {"Belgian", 0x080C},
    {"Morocco", 0x1801},
    {"British", 0x0809},
    {"New Zealand", 0x1409},
    {"Bulgaria", 0x0402},
    {"Norwegian (Bokmal)", 0x0414},
    {"Canadian", 0x1009},
    {"Norwegian (Nynorsk)", 0x0814},
    {"Croatian", 0x041A},
    {"Oman", 0x2001},
    {"Czech", 0x0405},
    {"Polish", 0x0415},
    {"Danish", 0x0406},
    {"Portuguese (Brazilian)", 0x0416},
    {"Dutch (Standard)", 0x0413},
    {"Portuguese (Standard)", 0x0816},
    {"Egypt", 0x0C01},
    {"Romania", 0x0418},
    {"Finnish", 0x040B},
    {"Russian", 0x0419},
    {"French (Standard)", 0x040C},
    {"Saudi Arabia", 0x0401},
    {"French Canadian", 0x0C0C},
    {"Serbian", 0x081A},
    {"German (Standard)", 0x0407},
    {"Slovak", 0x041B},
    {"Germany", 0x042E},
    {"Slovenia", 0x0424},
    {"Greek", 0x0408},
    {"Spanish (Modern Sort)", 0x0C0A},
    {"Hungarian\t", 0x040E},
    {"Spanish (Traditional Sort)", 0x040A},
    {"Icelandic", 0x040F},
    {"Sutu", 0x0430},
    {"Iraq", 0x0801},
    {"Swedish", 0x041D},
    {"Ireland", 0x1809},
    {"Swiss (French)", 0x100C},
    {"Israel", 0x040D},
    {"Swiss (German)", 0x0807},
    {"Italian (Standard)\t", 0x0410},
    {"Swiss (Italian)", 0x0810},
    {"Jordan\t", 0x2C01},
    {"Syria", 0x2801},
    {"Kuwait\t", 0x3401},
    {"Thailand", 0x041E},
    {"Latvia\t", 0x0426},
    {"Tsonga", 0x0431},
    {"Lebanon", 0x3001},
    {"Turkish", 0x041F},
    {"Libya", 0x1001},
    {"U.A.E.", 0x3801},
    {"Liechtenstein", 0x1407},
    {"Ukraine", 0x0422},
    {"Lithuania", 0x0427},
    {"Urdu", 0x0420},
    {"Luxembourg (French)", 0x140C},
    {"Zulu", 0x0436},
    {"Luxembourg (German)", 0x1007},
}};

std::optional<uint32_t> LanguageLcid(int32_t index) {
    // The sign test comes first so the cast to size_t never turns a negative position into a huge
    // one; both -1 and 66 (equal to LanguageCount) give nullopt.
    if (index < 0 || static_cast<size_t>(index) >= LanguageCount) return std::nullopt;
    return LanguageTable[static_cast<size_t>(index)].Lcid;
}

std::string_view LanguageName(int32_t index) {
    // Same bounds check as LanguageLcid; the empty view lets a caller tell a missing language from
    // a real row.
    if (index < 0 || static_cast<size_t>(index) >= LanguageCount) return {};
    return LanguageTable[static_cast<size_t>(index)].Name;
}

} // namespace taldrin
