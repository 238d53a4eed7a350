#pragma once
// Finds the files that {$I name} reads in, on disk: beside the including
// file, beside the unit, and in a folder "include" next to either of them or
// next to their parent folders (where Lazarus keeps the .inc files of its
// units). A name without extension is tried with .inc, .pas and .pp too, and
// each name also in lower case.
#include <string>

#include "PascalTokenStream.h"

namespace taldrin::delphi {

TIncludeReader MakeFileIncludeReader(const std::string& unitPath);

// Reads a whole file; false when it cannot be opened or is larger than maxBytes.
bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string& text);

} // namespace taldrin::delphi
