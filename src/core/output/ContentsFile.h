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

// Replaces the tree by the contents file `fileName`. Returns false, leaving
// only the title node, when the file cannot be opened. A line whose level is
// not a number (as the ":Index", ":Link" and ":Include" lines of other tools)
// stops the reading with EConvertError "<file>, line <n>: '<text>' is not a
// valid integer value"; a level below 1 with EReadError. The entries read
// before the faulty line stay in the tree.
bool ReadCNT(TContentsTree& tree, const std::string& fileName);
// The same over the bytes of a contents file; `source` names it in errors.
void ReadCNTBytes(TContentsTree& tree, std::string_view bytes, const std::string& source);

} // namespace taldrin
