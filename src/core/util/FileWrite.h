#pragma once
// Writing whole files. Files that hold the author's work are replaced
// through a temporary file, so that a full disk or a missing folder leaves
// the old file as it was; files the program makes again on every export are
// simply overwritten, which spares the file system the flush it performs
// when a file is replaced.
#include <string>
#include <string_view>

namespace taldrin {

// Creates or overwrites `path` with `bytes`. Returns an empty string on
// success, otherwise the reason; the file may then hold a part of `bytes`.
std::string WriteFileBytes(const std::string& path, std::string_view bytes);

// The temporary file ReplaceFileBytes writes first.
std::string TemporaryNameFor(const std::string& path);

// Makes `path` hold `bytes`. Returns an empty string on success, otherwise
// the reason ("No space left on device"); the temporary file is removed then.
std::string ReplaceFileBytes(const std::string& path, std::string_view bytes);

} // namespace taldrin
