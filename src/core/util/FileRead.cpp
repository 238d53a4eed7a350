/*
 * Reads a whole file in binary mode in 64 KiB chunks; the unique_ptr closes it on every exit,
 * including when an exception is thrown.
 */
#include "util/FileRead.h"

#include <cstdio>
#include <memory>

#include "util/Errors.h"

namespace taldrin {

std::string ReadFileBytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) throw EQelError(path + ": cannot be opened");
    std::string bytes;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.append(chunk, n);
    // fread returning 0 means end of file or an error; ferror tells them apart.
    if (std::ferror(file.get())) throw EQelError(path + ": cannot be read");
    return bytes;
}

} // namespace taldrin
