#include "project/ProjectFileStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "project/ProjectFile.h"
#include "project/ProjectFileFormat.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

std::string Reason() {
    return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

// Nothing when the file cannot be opened or read.
bool TryReadWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
    errno = 0;
    TFile f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        reason = "cannot open the file" + Reason();
        return false;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, n);
    if (std::ferror(f.get())) {
        reason = "cannot read the file" + Reason();
        return false;
    }
    return true;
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

std::string ReadWholeFile(const std::string& path) {
    std::string bytes, reason;
    if (!TryReadWholeFile(path, bytes, reason)) throw EReadError(path + ": " + reason);
    return bytes;
}

std::string TemporaryNameFor(const std::string& path) {
    return path + ".~tmp";
}

std::string BackupNameFor(const std::string& path) {
    return std::filesystem::path(path).replace_extension(".~qe").string();
}

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
    std::string temporary = TemporaryNameFor(path);
    if (!WriteWholeFile(temporary, bytes)) {
        std::string reason = Reason();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EInOutError(path + ": cannot write the file" + reason);
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EInOutError(path + ": cannot write the file: " + ec.message());
    }
}

void MakeBackup(const std::string& path) {
    std::string bytes, reason;
    std::error_code ec;
    // No file yet (a first save) or none readable: nothing to keep.
    if (std::filesystem::is_directory(path, ec) || !TryReadWholeFile(path, bytes, reason)) return;
    std::string backup = BackupNameFor(path);
    if (!WriteWholeFile(backup, bytes))
        throw EInOutError(backup + ": cannot write the backup file" + Reason());
}

bool ShouldAutoSave(bool modified, const std::string& fileName) {
    return modified && !fileName.empty() && fileName != qel::kUntitledName;
}

} // namespace taldrin
