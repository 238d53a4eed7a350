#pragma once
// Copied elements in the forms other programs read: RTF written by the
// manual mode of the help RTF writer (fonts, sizes, colours and styles; no
// footnotes and no hidden jump targets) and plain text. Bitmaps and buttons
// have no form another program could use and are left out of both.
#include <cstdint>
#include <string>

namespace taldrin {

class TCharList;
struct TSession;

// Elements [from, to) of `elements` as an RTF document.
std::string MakeSelectionRTF(const TSession& session, const TCharList& elements, int32_t from,
                             int32_t to);

// Elements [from, to) as cp1252 text: paragraph and line breaks become CR LF.
std::string MakeSelectionText(const TCharList& elements, int32_t from, int32_t to);

} // namespace taldrin
