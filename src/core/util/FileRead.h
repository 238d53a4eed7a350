#pragma once
// Reading a whole file into memory.
#include <string>

namespace taldrin {

// The bytes of `path`. Raises EQelError "<path>: cannot be opened" or
// "<path>: cannot be read" when it fails.
std::string ReadFileBytes(const std::string& path);

} // namespace taldrin
