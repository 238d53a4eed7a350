/*
 * Holds a compile-time table from RTF control-word names to a TRtfKeyword (an action and a
 * one-byte value) and looks names up in it by binary search. A name not in the table gives Ignore
 * with value 0. A static_assert stops the build if the table falls out of strict order, so a new
 * entry must go in its sorted place. IsRtfDestination picks the destination actions out of
 * TRtfAction, and RtfCharsetCodePage turns the value of a DocumentCharset entry into its code
 * page.
 */
#include "import/RtfKeywords.h"

#include <algorithm>
#include <array>

namespace taldrin {

namespace {

// Name views string literals, which live for the whole program, so the table can be constexpr.
struct TEntry {
    std::string_view Name;
    TRtfKeyword Keyword;
};

using enum TRtfAction;

// Sorted by name (checked below) for a binary search.
constexpr std::array Keywords = {
    TEntry{"aftncn", {SkipGroup}},
    TEntry{"aftnsep", {SkipGroup}},
    TEntry{"aftnsepc", {SkipGroup}},
    TEntry{"annotation", {SkipGroup}},
    TEntry{"ansi", {DocumentCharset, 0}},
    TEntry{"ansicpg", {AnsiCodePage}},
    TEntry{"atnauthor", {SkipGroup}},
    TEntry{"atndate", {SkipGroup}},
    TEntry{"atnid", {SkipGroup}},
    TEntry{"b", {Bold}},
    TEntry{"bkmkend", {SkipGroup}},
    TEntry{"bkmkstart", {SkipGroup}},
    TEntry{"blue", {Blue}},
    TEntry{"bullet", {Character, 0x95}},
    TEntry{"cell", {Character, '\t'}},
    TEntry{"cf", {ForeColor}},
    TEntry{"colortbl", {ColorTable}},
    TEntry{"cpg", {FontCodePage}},
    TEntry{"datastore", {SkipGroup}},
    TEntry{"deff", {DefaultFont}},
    TEntry{"docvar", {SkipGroup}},
    TEntry{"emdash", {Character, 0x97}},
    TEntry{"emspace", {Character, ' '}},
    TEntry{"endash", {Character, 0x96}},
    TEntry{"enspace", {Character, ' '}},
    TEntry{"f", {Font}},
    TEntry{"fcharset", {FontCharset}},
    TEntry{"filetbl", {SkipGroup}},
    TEntry{"fldinst", {SkipGroup}},
    TEntry{"fldrslt", {FieldResult}},
    TEntry{"fonttbl", {FontTable}},
    TEntry{"footer", {SkipGroup}},
    TEntry{"footerf", {SkipGroup}},
    TEntry{"footerl", {SkipGroup}},
    TEntry{"footerr", {SkipGroup}},
    TEntry{"footnote", {SkipGroup}},
    TEntry{"fs", {FontSize}},
    TEntry{"ftncn", {SkipGroup}},
    TEntry{"ftnsep", {SkipGroup}},
    TEntry{"ftnsepc", {SkipGroup}},
    TEntry{"green", {Green}},
    TEntry{"header", {SkipGroup}},
    TEntry{"headerf", {SkipGroup}},
    TEntry{"headerl", {SkipGroup}},
    TEntry{"headerr", {SkipGroup}},
    TEntry{"i", {Italic}},
    TEntry{"info", {SkipGroup}},
    TEntry{"latentstyles", {SkipGroup}},
    TEntry{"ldblquote", {Character, 0x93}},
    TEntry{"line", {LineBreak}},
    TEntry{"listoverridetable", {SkipGroup}},
    TEntry{"listtable", {SkipGroup}},
    TEntry{"lquote", {Character, 0x91}},
    TEntry{"mac", {DocumentCharset, 1}},
    TEntry{"nestcell", {Character, '\t'}},
    TEntry{"nestrow", {Paragraph}},
    TEntry{"nonesttables", {SkipGroup}},
    TEntry{"nonshppict", {SkipGroup}},
    TEntry{"object", {Object}},
    TEntry{"page", {Paragraph}},
    TEntry{"par", {Paragraph}},
    TEntry{"pc", {DocumentCharset, 2}},
    TEntry{"pca", {DocumentCharset, 3}},
    TEntry{"pict", {SkipGroup}},
    TEntry{"plain", {Plain}},
    TEntry{"pn", {SkipGroup}},
    TEntry{"pntxta", {SkipGroup}},
    TEntry{"pntxtb", {SkipGroup}},
    TEntry{"private", {SkipGroup}},
    TEntry{"qmspace", {Character, ' '}},
    TEntry{"rdblquote", {Character, 0x94}},
    TEntry{"red", {Red}},
    TEntry{"result", {Result}},
    TEntry{"revtbl", {SkipGroup}},
    TEntry{"row", {Paragraph}},
    TEntry{"rquote", {Character, 0x92}},
    TEntry{"rsidtbl", {SkipGroup}},
    TEntry{"sect", {Paragraph}},
    TEntry{"shp", {SkipGroup}},
    TEntry{"shpinst", {SkipGroup}},
    TEntry{"strike", {StrikeOut}},
    TEntry{"striked", {StrikeOut}},
    TEntry{"stylesheet", {SkipGroup}},
    TEntry{"tab", {Character, '\t'}},
    TEntry{"tc", {SkipGroup}},
    TEntry{"template", {SkipGroup}},
    TEntry{"txe", {SkipGroup}},
    TEntry{"u", {Unicode}},
    TEntry{"uc", {UnicodeSkip}},
    TEntry{"ul", {Underline}},
    TEntry{"uld", {Underline}},
    TEntry{"uldash", {Underline}},
    TEntry{"uldashd", {Underline}},
    TEntry{"uldashdd", {Underline}},
    TEntry{"uldb", {Underline}},
    TEntry{"ulhwave", {Underline}},
    TEntry{"ulldash", {Underline}},
    TEntry{"ulnone", {UnderlineNone}},
    TEntry{"ulth", {Underline}},
    TEntry{"ulthd", {Underline}},
    TEntry{"ulthdash", {Underline}},
    TEntry{"ulthdashd", {Underline}},
    TEntry{"ulthdashdd", {Underline}},
    TEntry{"ulthldash", {Underline}},
    TEntry{"ululdbwave", {Underline}},
    TEntry{"ulw", {Underline}},
    TEntry{"ulwave", {Underline}},
    TEntry{"userprops", {SkipGroup}},
    TEntry{"v", {Hidden}},
    TEntry{"xe", {SkipGroup}},
    TEntry{"xmlnstbl", {SkipGroup}},
};

// The names must be strictly increasing, so a duplicate name fails as well as a misplaced one. The
// order is that of std::string_view comparison, where a prefix comes first: "pc" precedes "pca"
// and "ul" precedes "uld".
constexpr bool IsSorted() {
    for (size_t i = 1; i < Keywords.size(); ++i)
        if (!(Keywords[i - 1].Name < Keywords[i].Name)) return false;
    return true;
}
static_assert(IsSorted(), "the keyword table must stay sorted for the binary search");

} // namespace

TRtfKeyword LookupRtfKeyword(std::string_view name) {
    // lower_bound gives the first entry whose name is not less than `name`. The comparator takes
    // the entry first and the searched name second, which is the order in which lower_bound calls
    // it.
    auto it = std::lower_bound(Keywords.begin(), Keywords.end(), name,
                               [](const TEntry& e, std::string_view n) { return e.Name < n; });
    // Only an exact match counts. For example, "ulx" lands on "userprops", which differs, so it
    // gives Ignore.
    if (it != Keywords.end() && it->Name == name) return it->Keyword;
    return {};
}

// Returns true for exactly the six destination actions. Ignore and every formatting, charset,
// colour and break action give false.
bool IsRtfDestination(TRtfAction action) {
    switch (action) {
    case SkipGroup:
    case FontTable:
    case ColorTable:
    case Object:
    case Result:
    case FieldResult:
        return true;
    default:
        return false;
    }
}

uint16_t RtfCharsetCodePage(uint8_t value) {
    // Indexed by the DocumentCharset value of \ansi, \mac, \pc and \pca (0 to 3). For example, the
    // value 2 of \pc gives 437, and any other value falls back to 1252.
    constexpr uint16_t pages[] = {1252, 10000, 437, 850}; // \ansi, \mac, \pc, \pca
    return value < std::size(pages) ? pages[value] : 1252;
}

} // namespace taldrin
