#pragma once
// Text in the "Symbol" font. Its bytes are not cp1252 characters but the
// font's own symbols (Greek letters, arrows, mathematical signs): the byte
// 0xBF, which marks a line break in the editor, is a return arrow there. On
// a machine whose "Symbol" is a Unicode font, or none at all, the bytes are
// drawn as the Unicode characters of those symbols.
#include <QString>
#include <string_view>

namespace taldrin {

// Whether `family` names the symbol font (compared without case).
bool IsSymbolFont(const QString& family);

// The symbols of `text` as Unicode; bytes the font leaves empty keep their
// cp1252 meaning.
QString SymbolFontText(std::string_view text);

} // namespace taldrin
