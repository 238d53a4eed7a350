#pragma once
// Reads the tree file that the parser library writes: one node a line, in
// depth-first order; the depth of a line is the number of tabs and blanks at
// its start; a line may go at most one level deeper than the line before it.
// The first line is a root whatever its indentation, as the tree view reads
// it. Lines end with CR LF, LF or CR; a line that is the single character 26
// (the old end-of-file mark) is no node; a UTF-8 byte order mark at the start
// is passed over. Each node's text is trimmed of blanks and control
// characters at both ends.
#include <string>
#include <string_view>

#include "import/DeclTree.h"

namespace taldrin {

// Replaces the nodes of `tree` with those of the text. A line more than one
// level deeper than the line before it raises EReadError naming the file and
// the line; the nodes read before it stay in the tree.
void LoadDeclTree(std::string_view text, const std::string& fileName, TDeclTree& tree);

// Reads the file and loads it as above. A file that cannot be opened raises
// EReadError and leaves the tree as it was.
void LoadDeclTreeFile(const std::string& path, TDeclTree& tree);

} // namespace taldrin
