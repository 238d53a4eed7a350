#pragma once
// The writing primitives of the Delphi topic generator: the four text styles,
// AddText (write a piece of text in a style at the caret) and MakeJump (turn
// the text just written into a hotspot), and the small text cuts the
// generator's rules are made of.
#include <string>
#include <string_view>

#include "platform/Canvas.h" // TFontSpec: the font ApplyFont takes
#include "project/Types.h"

namespace taldrin {

class THelpEditor;
struct TSession;

// The colours of the styles and of every generated hotspot.
inline constexpr TColor DelphiHeadingColor = 0xFF0000; // blue
inline constexpr TColor DelphiListColor = 0x008000;    // green

// The styles of one run, all in the working font: its name is the default
// font's, its size B the default size.
struct TDelphiStyles {
    TFontSpec Heading; // blue, B + 2, bold: the heading of the non-scrolling region
    TFontSpec Section; // black, B, bold: "Description", "Declaration" ...
    TFontSpec Plain;   // black, B: running text
    TFontSpec List;    // green, B: the entries of the unit topic's lists

    static TDelphiStyles Make(const std::string& fontName, int baseSize);
    static TDelphiStyles FromSession(const TSession& session);
};

// Inserts `text` at the editor's caret, moves the caret behind it, selects
// exactly the inserted text and applies `style` to it. When the style's font
// is not among the fonts the text keeps the default attributes.
void AddText(THelpEditor& editor, std::string_view text, const TFontSpec& style);

// Makes every selected element that is not a break a topic hotspot of
// `kind` (jkJumpLink or jkJumpHotspot), green, aimed at the first topic of
// the scrolling-region list whose context is `target` (-1 when none).
void MakeJump(THelpEditor& editor, TJumpKind kind, std::string_view target);

// Leaves the editor with its selection end and length at 0 (no selection).
void ResetSelection(THelpEditor& editor);

// --- Text cuts ------------------------------------------------------------
namespace delphitext {

// The text before the first `c`; empty when there is none.
std::string_view Before(std::string_view text, char c);
// At most `count` characters after the first `c`; the whole text (as far as
// `count` goes) when there is none.
std::string_view After(std::string_view text, char c, size_t count);
// The text up to the first `c`, the `c` included; empty when there is none.
std::string_view Through(std::string_view text, char c);
// The text before the first blank, or the whole text when it has none.
std::string_view FirstWord(std::string_view text);
// `text` with every `from` replaced by `to`.
std::string Replace(std::string_view text, char from, char to);
bool Contains(std::string_view text, std::string_view part);

} // namespace delphitext

} // namespace taldrin
