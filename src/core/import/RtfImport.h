#pragma once
// The RTF import: puts the text of an RTF file (or of a plain text file)
// into the current topic of the scrolling-region editor at the caret, with
// each character's font, point size, colour and style. Nothing else of the
// file survives: no paragraph formats, pictures, tables or topic boundaries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/RtfText.h"

namespace taldrin {

class THelpEditor;

// Reads the file, then imports it (ImportRtfText). A file that cannot be
// read raises EReadError naming it, before anything is inserted.
void ImportRTF(THelpEditor& editor, const std::string& fileName);

// Inserts every paragraph of `text`, each followed by a paragraph break, at
// the caret, which stays in front of the imported text; then gives each
// character its format: the font of its face name in the session's font list
// (letter case ignored; the default font for a face that is not installed),
// its size (the default size for text without one), its colour (the automatic
// colour as the window-text colour 0x80000008) and its style. Breaks keep the
// attributes of a new element. Progress goes to the session's progress bar,
// one step per character of the text with CR LF after each line. Without
// `breakAfterLast` the last paragraph has no break (a paste). One undo step.
void ImportRtfText(THelpEditor& editor, const TRtfText& text, bool breakAfterLast = true);

// The position of `face` in `fonts`, letter case ignored; -1 when none.
int32_t FindFontNoCase(const std::vector<std::string>& fonts, std::string_view face);

} // namespace taldrin
