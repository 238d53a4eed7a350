#pragma once
// Replacing a file's bytes without ever leaving a part of them behind: the
// bytes go to a temporary file beside the target, which is then renamed
// over it. A full disk or a missing folder leaves the old file as it was.
#include <string>
#include <string_view>

namespace taldrin {

// The temporary file ReplaceFileBytes writes first.
std::string TemporaryNameFor(const std::string& path);

// Makes `path` hold `bytes`. Returns an empty string on success, otherwise
// the reason ("No space left on device"); the temporary file is removed then.
std::string ReplaceFileBytes(const std::string& path, std::string_view bytes);

} // namespace taldrin
