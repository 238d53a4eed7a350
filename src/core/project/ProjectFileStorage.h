#pragma once
// Whole-file reads and safe replacing writes for the project file.
#include <string>
#include <string_view>

#include "util/FileWrite.h" // TemporaryNameFor

namespace taldrin {

// The bytes of a file; raises EReadError naming the file when it cannot be
// opened or read.
std::string ReadWholeFile(const std::string& path);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so that `path` holds either its old or its new bytes, never a part.
// Raises EInOutError naming `path` on failure (the temporary file is removed).
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// The backup file of a project: the extension replaced by ".~qe".
std::string BackupNameFor(const std::string& path);

} // namespace taldrin
