/*
 * Holds the out-of-line parts of the in-memory text writer: decimal and hexadecimal numbers,
 * buffer growth and the one-call save of a finished buffer to disk. Save errors are raised as
 * EInOutError, carrying the path and the system's error text.
 */
#include "build/TextOutput.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "util/Errors.h"

namespace taldrin {

void TTextOutput::WriteInt(int64_t value) {
    char buffer[24];
    // 24 bytes is enough for any int64 in decimal, because the longest form, the minimum value
    // with its sign, is 20 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Write(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void TTextOutput::WriteHex(int32_t value) {
    Write(HexOf(value));
}

void TTextOutput::Grow(size_t length) {
    // The buffer at least doubles, always gains room for `length` more bytes beyond FUsed, and
    // never drops below 4096 bytes.
    FData.resize(std::max({FData.size() * 2, FUsed + length, size_t{4096}}));
}

std::string HexOf(int32_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    uint32_t bits = static_cast<uint32_t>(value);
    // Eight hex digits cover 32 bits. For example, -1 becomes FFFFFFFF.
    char buffer[8];
    int n = 0;
    do {
        // Digits come out least significant first and are reversed below. For example, 0x1A0 is
        // produced as "0A1" and read back as "1A0".
        buffer[n++] = kDigits[bits & 15];
        bits >>= 4;
    } while (bits != 0);
    std::string result;
    while (n > 0)
        result += buffer[--n];
    return result;
}

namespace {
[[noreturn]] void FailWrite(const std::string& path, int error) {
    throw EInOutError("Could not write file \"" + path + "\": " + std::strerror(error));
}
} // namespace

void SaveBytesToFile(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) FailWrite(path, errno);
    // errno is cleared so that a short write is reported with its own errno if one was set, and as
    // EIO otherwise.
    errno = 0;
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    int error = written == bytes.size() ? 0 : (errno ? errno : EIO);
    // A failing fclose can still lose buffered data. It is reported only when the write itself
    // succeeded, so the first error wins.
    if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
    if (error != 0) FailWrite(path, error);
}

} // namespace taldrin
