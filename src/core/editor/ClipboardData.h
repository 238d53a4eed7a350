#pragma once
// The private clipboard format "Taldrin": whole content elements copied
// between topics.
//
//   offset 0  number of element records, signed 32-bit little-endian
//   offset 4  size of the whole block in bytes, header included
//   offset 8  the element records (the raw-stream form of SaveToStream)
//
// A bitmap travels by its file name only; pasting loads the picture again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Char.h"

namespace taldrin {

class TCharList;

inline constexpr const char* ClipboardSource = "Clipboard";

// The block for elements [from, to) of `elements`.
std::string EncodeClipboardElements(const TCharList& elements, int32_t from, int32_t to,
                                    int32_t defaultFontIndex);

// The elements of a block, each read over an element with the defaults
// (its font the current default font). A block that is cut short or
// carries impossible values raises EReadError naming the clipboard;
// nothing is returned then. Records are made to fit the content model: a
// bitmap's code is 1 and a button's 2, and a character record whose code
// is 0, 1 or 2 is dropped, as those codes would corrupt the content.
std::vector<TChar> DecodeClipboardElements(std::string_view bytes, int32_t defaultFontIndex);

// Pasted text as element codes: line feeds are dropped (CR LF becomes one
// paragraph break), and so are the codes 0, 1 and 2.
std::string ClipboardTextCodes(std::string_view text);

} // namespace taldrin
