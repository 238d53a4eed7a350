/*
 * Out-of-line parts of TTextOutput, plus the file savers. The savers turn a non-empty failure
 * reason from the file writers into an EInOutError naming the path.
 */
#include "output/TextOutput.h"

#include <algorithm>
#include <charconv>

#include "util/Errors.h"
#include "util/FileWrite.h"

namespace taldrin {

void TTextOutput::WriteInt(int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Write(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void TTextOutput::WriteHex(int32_t value) {
    Write(HexOf(value));
}

void TTextOutput::Grow(size_t length) {
    // The buffer at least doubles, fits the request and holds at least 4096 bytes. For example,
    // size 5000, used 4990 and 100 more bytes give 10000.
    FData.resize(std::max({FData.size() * 2, FUsed + length, size_t{4096}}));
}

std::string HexOf(int32_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    uint32_t bits = static_cast<uint32_t>(value);
    char buffer[8];
    int n = 0;
    // Digits are collected lowest first into eight places, enough for 32 bits, then reversed. The
    // do loop gives "0" for zero, and -1 gives FFFFFFFF.
    do {
        buffer[n++] = kDigits[bits & 15];
        bits >>= 4;
    } while (bits != 0);
    std::string result;
    while (n > 0)
        result += buffer[--n];
    return result;
}

namespace {
void FailWhenNotEmpty(const std::string& path, const std::string& reason) {
    if (!reason.empty()) throw EInOutError("Could not write file \"" + path + "\": " + reason);
}
} // namespace

void SaveBytesToFile(const std::string& path, std::string_view bytes) {
    FailWhenNotEmpty(path, WriteFileBytes(path, bytes));
}

void SaveBytesReplacing(const std::string& path, std::string_view bytes) {
    FailWhenNotEmpty(path, ReplaceFileBytes(path, bytes));
}

} // namespace taldrin
