#pragma once
// The RTF control words the reader acts on, and what each one does. Every
// other control word is ignored.
#include <cstdint>
#include <string_view>

namespace taldrin {

enum class TRtfAction : uint8_t {
    Ignore,
    // Destinations.
    SkipGroup,   // a group whose content never reaches the text
    FontTable,   // \fonttbl
    ColorTable,  // \colortbl
    Object,      // \object: skipped, all but its \result
    Result,      // \result
    FieldResult, // \fldrslt: the text a field shows
    // Character formatting.
    Plain,         // \plain
    Font,          // \fN
    FontSize,      // \fsN, half-points
    ForeColor,     // \cfN
    Bold,          // \b, \b0
    Italic,        // \i, \i0
    Underline,     // \ul and its variants, \ul0
    UnderlineNone, // \ulnone
    StrikeOut,     // \strike, \striked
    Hidden,        // \v, \v0
    DefaultFont,   // \deffN
    UnicodeSkip,   // \ucN: fallback characters after each \uN
    Unicode,       // \uN
    // Character sets.
    AnsiCodePage,    // \ansicpgN: the document's code page
    DocumentCharset, // \ansi, \mac, \pc, \pca: Value picks the code page (RtfCharsetCodePage)
    FontCharset,     // \fcharsetN in a font table entry
    FontCodePage,    // \cpgN in a font table entry
    // Colour table entries.
    Red,
    Green,
    Blue,
    // Breaks and characters.
    Paragraph, // \par, \sect, \page, \row, \nestrow
    LineBreak, // \line
    Character, // Value holds the cp1252 code (\tab, \cell, \emdash, ...)
};

struct TRtfKeyword {
    TRtfAction Action = TRtfAction::Ignore;
    uint8_t Value = 0;
};

TRtfKeyword LookupRtfKeyword(std::string_view name);

// True for the actions of destination words (those that may follow \*).
bool IsRtfDestination(TRtfAction action);

// The code page of a DocumentCharset keyword's value.
uint16_t RtfCharsetCodePage(uint8_t value);

} // namespace taldrin
