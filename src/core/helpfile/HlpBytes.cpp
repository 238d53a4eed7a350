/*
 * Writes and reads the little-endian integers and strings of help file structures. TBytesOut
 * appends to its public Data string, and the Patch calls overwrite values already written, such as
 * a count that is only known later. TBytesIn moves a position FPos through a string_view, and
 * every read first checks it through Need. Fail turns any shortfall into an EReadError that
 * carries the structure's name and the offset reached.
 */
#include "helpfile/HlpBytes.h"

#include "util/Errors.h"

namespace taldrin::hlp {

void TBytesOut::Fixed(std::string_view s, size_t width) {
    // A zero width writes nothing; otherwise the text is cut to width - 1 bytes and padded, so
    // "Help" in width 3 gives "He\0". Without this return, width - 1 would wrap around.
    if (width == 0) return;
    s = s.substr(0, width - 1);
    Data.append(s);
    Data.append(width - s.size(), '\0');
}

void TBytesOut::Patch32(size_t at, uint32_t v) {
    // Overwrites four bytes already written, lowest first; at + 4 must not exceed Data.size(),
    // since operator[] does no checking.
    for (int i = 0; i < 4; ++i)
        Data[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void TBytesOut::Patch16(size_t at, uint32_t v) {
    Data[at] = static_cast<char>(v & 0xFF);
    Data[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void TBytesIn::Fail(const std::string& problem) const {
    throw EReadError(FWhat + ": " + problem + " at offset " + std::to_string(FPos),
                     static_cast<int64_t>(FPos));
}

void TBytesIn::Need(size_t n) const {
    // FPos never exceeds the size, so the subtraction cannot wrap, and any oversized n fails here.
    if (n > FBytes.size() - FPos) Fail("truncated (" + std::to_string(n) + " bytes needed)");
}

void TBytesIn::Seek(size_t pos) {
    // Seeking to exactly the size is allowed and leaves the reader at its end.
    if (pos > FBytes.size()) Fail("position " + std::to_string(pos) + " lies outside");
    FPos = pos;
}

void TBytesIn::Skip(size_t n) {
    Need(n);
    FPos += n;
}

uint8_t TBytesIn::U8() {
    Need(1);
    return static_cast<uint8_t>(FBytes[FPos++]);
}

uint8_t TBytesIn::PeekU8() const {
    Need(1);
    return static_cast<uint8_t>(FBytes[FPos]);
}

uint16_t TBytesIn::U16() {
    Need(2);
    uint16_t v = static_cast<uint16_t>(static_cast<uint8_t>(FBytes[FPos]) |
                                       (static_cast<uint8_t>(FBytes[FPos + 1]) << 8));
    FPos += 2;
    return v;
}

uint32_t TBytesIn::U32() {
    Need(4);
    // Low half first, matching little-endian order; Need(4) above means both inner checks always
    // pass.
    uint32_t lo = U16();
    uint32_t hi = U16();
    return lo | (hi << 16);
}

std::string_view TBytesIn::Bytes(size_t n) {
    Need(n);
    std::string_view b = FBytes.substr(FPos, n);
    FPos += n;
    return b;
}

std::string TBytesIn::Str() {
    // When FPos is already at the end, find returns npos, so the read fails as well.
    size_t end = FBytes.find('\0', FPos);
    if (end == std::string_view::npos) Fail("string without terminating zero");
    std::string s(FBytes.substr(FPos, end - FPos));
    FPos = end + 1;
    return s;
}

std::string TBytesIn::Fixed(size_t width) {
    // The whole field is consumed even when its zero byte comes early.
    std::string_view field = Bytes(width);
    return std::string(field.substr(0, field.find('\0')));
}

} // namespace taldrin::hlp
