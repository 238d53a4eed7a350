/*
 * Encodes and decodes the little-endian, tag-prefixed values of the project file. Writers append
 * to an in-memory string, and readers walk a borrowed byte range. Each read is checked against
 * what is left, and a bad read throws EReadError with the offset of the fault. The tag constants
 * are shared by both sides, so each TFilerWriter call is read back by the matching TFilerReader
 * call.
 */
#include "project/Filer.h"

#include "util/Errors.h"

namespace taldrin {

namespace {
// Tag bytes written before each value; they must agree with the literal tags used by
// TFilerWriter's inline writers (8, 9, 1, 0).
constexpr uint8_t vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaString = 6, vaLString = 12;
constexpr uint8_t vaFalse = 8, vaTrue = 9, vaList = 1, vaNull = 0;
} // namespace

void TByteWriter::WriteU16(uint16_t v) {
    // Low byte first: 0x1234 is stored as 34 12.
    char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    FData.append(b, 2);
}

void TByteWriter::WriteI32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                 static_cast<char>((u >> 16) & 0xFF), static_cast<char>(u >> 24)};
    FData.append(b, 4);
}

// A string shorter than longFrom gets a one-byte length and any other gets a four-byte length, so
// longFrom must not exceed 256 for the byte to hold the size.
void TByteWriter::WriteStringRecord(std::string_view s, size_t longFrom) {
    if (s.size() < longFrom) {
        WriteByte(vaString);
        WriteByte(static_cast<uint8_t>(s.size()));
    } else {
        WriteByte(vaLString);
        WriteI32(static_cast<int32_t>(s.size()));
    }
    WriteBytes(s);
}

void TByteWriter::WriteRawString(std::string_view s) {
    // With 255 as the bound, a 255-character string already takes the long form.
    WriteStringRecord(s, 255);
}

void TFilerWriter::WriteInteger(int32_t v) {
    // The smallest form that holds the value is chosen: 100 takes tag 2 plus one byte, -129 takes
    // tag 3 plus 7F FF, and 40000 takes tag 4 plus four bytes.
    if (v >= -128 && v <= 127) {
        WriteByte(vaInt8);
        WriteByte(static_cast<uint8_t>(static_cast<int8_t>(v)));
    } else if (v >= -32768 && v <= 32767) {
        WriteByte(vaInt16);
        WriteU16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    } else {
        WriteByte(vaInt32);
        WriteI32(v);
    }
}

void TFilerWriter::WriteString(std::string_view s) {
    // A filer keeps the short form up to 255 characters, one more than a raw stream.
    WriteStringRecord(s, 256);
}

void TByteReader::FailAt(size_t offset, const std::string& what) const {
    std::string message = FSource.empty() ? std::string() : FSource + ": ";
    message += what + " at byte " + std::to_string(offset);
    throw EReadError(message, static_cast<int64_t>(offset));
}

void TByteReader::FailShort(size_t n, const char* what) const {
    FailAt(FPos, std::string("unexpected end of data reading ") + what + " (" +
                     std::to_string(n) + " bytes needed, " + std::to_string(FSize - FPos) +
                     " left)");
}

uint16_t TByteReader::ReadU16() {
    Need(2, "a 16-bit value");
    uint16_t v = static_cast<uint16_t>(FData[FPos] | (FData[FPos + 1] << 8));
    FPos += 2;
    return v;
}

int32_t TByteReader::ReadI32() {
    Need(4, "a 32-bit value");
    uint32_t v = static_cast<uint32_t>(FData[FPos]) | (static_cast<uint32_t>(FData[FPos + 1]) << 8) |
                 (static_cast<uint32_t>(FData[FPos + 2]) << 16) |
                 (static_cast<uint32_t>(FData[FPos + 3]) << 24);
    FPos += 4;
    return static_cast<int32_t>(v);
}

std::string_view TByteReader::ReadBytes(size_t n, const char* what) {
    Need(n, what);
    // The view points into the caller's buffer and is valid only while that buffer lives.
    std::string_view v(reinterpret_cast<const char*>(FData + FPos), n);
    FPos += n;
    return v;
}

std::string TByteReader::ReadLengthPrefixed(uint32_t length) {
    // The length is checked before the std::string is built, so a corrupt length is reported
    // instead of causing a huge allocation.
    if (length > Remaining())
        Fail("string length " + std::to_string(length) + " runs past the end (" +
             std::to_string(Remaining()) + " bytes left)");
    return std::string(ReadBytes(length, "a string"));
}

std::string TByteReader::ReadRawString() {
    uint8_t tag = ReadByte();
    if (tag == vaString) return ReadLengthPrefixed(ReadByte());
    if (tag == vaLString) return ReadLengthPrefixed(static_cast<uint32_t>(ReadI32()));
    // Any other tag is consumed and yields an empty string; no length bytes are read.
    return {};
}

int32_t TFilerReader::ReadInteger() {
    // The tag's offset is kept so the error names where the bad value starts, not the byte after
    // it.
    size_t at = FPos;
    switch (ReadByte()) {
    // Casting through int8_t sign-extends the byte, so FF reads as -1.
    case vaInt8: return static_cast<int8_t>(ReadByte());
    case vaInt16: return static_cast<int16_t>(ReadU16());
    case vaInt32: return ReadI32();
    default: FailAt(at, "expected an integer, found tag " + std::to_string(FData[at]));
    }
}

std::string TFilerReader::ReadString() {
    size_t at = FPos;
    uint8_t tag = ReadByte();
    if (tag == vaString) return ReadLengthPrefixed(ReadByte());
    if (tag == vaLString) return ReadLengthPrefixed(static_cast<uint32_t>(ReadI32()));
    // Unlike ReadRawString, an unknown tag here is an error.
    FailAt(at, "expected a string, found tag " + std::to_string(tag));
}

bool TFilerReader::ReadBoolean() {
    size_t at = FPos;
    uint8_t tag = ReadByte();
    if (tag == vaTrue) return true;
    if (tag == vaFalse) return false;
    FailAt(at, "expected a boolean, found tag " + std::to_string(tag));
}

void TFilerReader::ReadListBegin() {
    size_t at = FPos;
    uint8_t tag = ReadByte();
    if (tag != vaList) FailAt(at, "expected a list start, found tag " + std::to_string(tag));
}

void TFilerReader::ReadListEnd() {
    size_t at = FPos;
    uint8_t tag = ReadByte();
    if (tag != vaNull) FailAt(at, "expected a list end, found tag " + std::to_string(tag));
}

} // namespace taldrin
