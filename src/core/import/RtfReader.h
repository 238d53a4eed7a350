#pragma once
// The RTF reader: turns an RTF file into paragraphs of formatted text
// (TRtfText) - what the RTF import copies into a topic.
//
// It keeps the text and the character formats (face, size, colour, bold,
// italic, underline, strike-out) and drops everything else: paragraph
// formats, pictures, objects (all but their result), fields (all but their
// result), hidden text, headers, footers, footnotes, the style sheet and
// document information. Table cells end with a tab, rows with a paragraph
// break.
//
// A file that does not begin with {\rtf is read as plain text, a paragraph
// per line.
#include <string>
#include <string_view>

#include "import/RtfText.h"

namespace taldrin {

// Groups nested deeper than this share the state of the deepest one kept.
inline constexpr size_t MaxRtfGroupDepth = 1024;

// True when the bytes are RTF: "{\rtf" at the start (blanks and line ends
// before it allowed).
bool IsRtf(std::string_view bytes);

// Reads RTF; never fails: whatever cannot be understood is skipped, and an
// unterminated group ends at the end of the input.
TRtfText ReadRtf(std::string_view rtf);

// Reads plain text: a paragraph per line (CR LF, LF or CR), cp1252 (UTF-8
// after a UTF-8 byte-order mark), no format.
TRtfText ReadPlainText(std::string_view text);

// RTF or plain text, as the bytes are.
TRtfText ReadRichText(std::string_view bytes);

// Reads a file with ReadRichText; raises EReadError naming the file when it
// cannot be opened or read.
TRtfText LoadRichTextFile(const std::string& path);

} // namespace taldrin
