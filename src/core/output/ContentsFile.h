#pragma once
// The contents file (.CNT) beside the help file: written from the contents
// tree and read back into it.
//
//   :Base  Guide.HLP>main
//   :Title Guide
//   1 Introduction                 a header
//   2 Installing=setup_1           a topic entry
//   2 Other=ctx@other.hlp>second   a topic of another help file, in a window
//   2 Web site=!ExecFile(site.htm) a macro entry
#include <string>
#include <string_view>

#include "output/ContentsTree.h"

namespace taldrin {

// The contents text of `tree` for the help file named after the project
// file. Raises EQelError "You must specify a topic id for "<title>"" for a
// topic entry without context and "You must specify a Macro for "<title>""
// for a macro entry without macro.
std::string MakeCNT(const TContentsTree& tree, const std::string& projectFileName);

// Writes MakeCNT to `fileName`. On an error nothing is written and the
// previous file stays as it was. Raises EInOutError when it cannot be written.
void WriteCNT(const TContentsTree& tree, const std::string& fileName,
              const std::string& projectFileName);

// The contents file of the project `projectFileName`: its name with ".CNT".
// Where letter case counts, an existing file whose name differs from that
// only in case (Guide.cnt) is the contents file, so that it is read and
// written back under the name it was found by.
std::string ContentsFileName(const std::string& projectFileName);

// Replaces the tree by the contents file `fileName`. Returns false, leaving
// only the title node, when the file cannot be opened.
//
// The ":Base" and ":Title" lines are read by their keyword wherever they
// stand; any other line that starts with ":" (":Index", ":Link",
// ":Include") is kept in CommandLines. Blank lines and a byte-order mark are
// skipped; blanks or a tab may separate the level from the text. A line
// whose level is not a number stops the reading with EConvertError "<file>,
// line <n>: '<text>' is not a valid integer value"; a level below 1 with
// EReadError. The entries read before the faulty line stay in the tree.
bool ReadCNT(TContentsTree& tree, const std::string& fileName);
// The same over the bytes of a contents file; `source` names it in errors.
void ReadCNTBytes(TContentsTree& tree, std::string_view bytes, const std::string& source);

} // namespace taldrin
