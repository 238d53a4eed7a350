/*
 * Reads whole files into memory and writes files through ReplaceFileBytes, turning each failure
 * into an exception that names the path. TryReadWholeFile does the reading for both callers: it
 * reports failure through a reason string instead of throwing. That lets ReadWholeFile raise
 * EReadError while MakeBackup quietly skips a file it cannot read. MakeBackup copies a project's
 * current bytes to its backup name, and ShouldAutoSave decides from the modified flag and the file
 * name whether a save is due.
 */
#include "project/ProjectFileStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "project/ProjectFile.h"
#include "project/ProjectFileFormat.h"
#include "util/Errors.h"
#include "util/FileWrite.h"

namespace taldrin {

namespace {

// Lets unique_ptr close the stream on every return path, including the early error returns below.
struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// Empty when errno is 0, otherwise ": " plus the system message, so it can be appended directly to
// a fixed phrase.
std::string Reason() {
    return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

// Nothing when the file cannot be opened or read.
bool TryReadWholeFile(const std::string& path, std::string& bytes, std::string& reason) {
    // Cleared so that an errno left over from earlier work is not reported as the reason for this
    // failure.
    errno = 0;
    TFile f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        reason = "cannot open the file" + Reason();
        return false;
    }
    std::error_code ec;
    // The size is only a reservation hint: on failure ec is set and reading goes on without
    // reserving, and the bytes actually read decide the result.
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    size_t n;
    // fread returns 0 at end of file and on error alike; ferror below tells the two apart.
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, n);
    if (std::ferror(f.get())) {
        reason = "cannot read the file" + Reason();
        return false;
    }
    return true;
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    std::string bytes, reason;
    // The message reads "<path>: cannot open the file: <system message>" or the same with "cannot
    // read".
    if (!TryReadWholeFile(path, bytes, reason)) throw EReadError(path + ": " + reason);
    return bytes;
}

std::string BackupNameFor(const std::string& path) {
    // For example "help/proj.qel" becomes "help/proj.~qe"; a name without an extension gets ".~qe"
    // appended.
    return std::filesystem::path(path).replace_extension(".~qe").string();
}

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
    // ReplaceFileBytes reports failure as a non-empty reason string; an empty one means the bytes
    // were written.
    std::string reason = ReplaceFileBytes(path, bytes);
    if (!reason.empty()) throw EInOutError(path + ": cannot write the file: " + reason);
}

void MakeBackup(const std::string& path) {
    std::string bytes, reason;
    std::error_code ec;
    // No file yet (a first save) or none readable: nothing to keep.
    if (std::filesystem::is_directory(path, ec) || !TryReadWholeFile(path, bytes, reason)) return;
    std::string backup = BackupNameFor(path);
    std::string failure = ReplaceFileBytes(backup, bytes);
    // Unlike an unreadable project, a failed backup write is an error, and it names the backup
    // file rather than the project.
    if (!failure.empty()) throw EInOutError(backup + ": cannot write the backup file: " + failure);
}

bool ShouldAutoSave(bool modified, const std::string& fileName) {
    // True only with unsaved changes and a real name; an empty name and the untitled placeholder
    // name are both excluded.
    return modified && !fileName.empty() && fileName != qel::kUntitledName;
}

} // namespace taldrin
