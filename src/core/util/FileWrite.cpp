#include "util/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace taldrin {

namespace {

// The reason for the last failed call; a failure that left errno unset is
// reported as an input/output error rather than as no reason at all.
std::string ErrnoReason() {
    return std::strerror(errno ? errno : EIO);
}

// Writes the whole file; false (errno set) on any failure, closing included.
bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

} // namespace

std::string WriteFileBytes(const std::string& path, std::string_view bytes) {
    return WriteWholeFile(path, bytes) ? std::string() : ErrnoReason();
}

std::string TemporaryNameFor(const std::string& path) {
    return path + ".~tmp";
}

std::string ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryNameFor(path);
    std::string reason;
    if (!WriteWholeFile(temporary, bytes)) {
        reason = ErrnoReason();
    } else {
        std::error_code ec;
        std::filesystem::rename(temporary, path, ec);
        if (!ec) return {};
        reason = ec.message();
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return reason;
}

} // namespace taldrin
