#pragma once
// Byte-level writers and readers of the project file and the clipboard data.
//
// TByteWriter / TByteReader handle raw little-endian values; TFilerWriter /
// TFilerReader add the tagged values of the project file:
//   integer  tag 2 + int8 | tag 3 + int16 | tag 4 + int32
//   string   tag 6 + 1-byte length (<= 255) | tag 12 + 4-byte length
//   boolean  8 = false, 9 = true;   list start 1, list end 0
// Writers append to memory; the caller writes the bytes to disk in one go.
// Readers work on a byte range in memory and never read past it: every
// length is checked against what is left before anything is allocated, and
// every failure raises EReadError naming the source, the offset and the fault.
#include <cstdint>
#include <string>
#include <string_view>

namespace taldrin {

class TByteWriter {
public:
    void WriteByte(uint8_t b) { FData.push_back(static_cast<char>(b)); }
    void WriteBytes(std::string_view bytes) { FData.append(bytes); }
    void WriteU16(uint16_t v);
    void WriteI32(int32_t v);
    // The raw-stream string of an element record: tag 6 + 1-byte length for
    // lengths 0..254, tag 12 + 4-byte length from 255 on.
    void WriteRawString(std::string_view s);

    const std::string& Data() const { return FData; }
    std::string& Data() { return FData; }
    void Reserve(size_t n) { FData.reserve(n); }

protected:
    // Tag 6 + 1-byte length below `longFrom`, tag 12 + 4-byte length from it on.
    void WriteStringRecord(std::string_view s, size_t longFrom);

    std::string FData;
};

class TFilerWriter : public TByteWriter {
public:
    void WriteInteger(int32_t v);
    void WriteString(std::string_view s);
    void WriteBoolean(bool b) { WriteByte(b ? 9 : 8); }
    void WriteListBegin() { WriteByte(1); }
    void WriteListEnd() { WriteByte(0); }
};

class TByteReader {
public:
    // `source` names the input in error messages (a file name, or empty).
    TByteReader(const void* data, size_t size, std::string source = {})
        : FData(static_cast<const uint8_t*>(data)), FSize(size), FSource(std::move(source)) {}
    explicit TByteReader(std::string_view bytes, std::string source = {})
        : TByteReader(bytes.data(), bytes.size(), std::move(source)) {}
    // The reader keeps no copy: reading from a temporary string would dangle.
    explicit TByteReader(std::string&& bytes, std::string source = {}) = delete;

    uint8_t ReadByte() {
        Need(1, "a byte");
        return FData[FPos++];
    }
    uint8_t PeekByte() {
        Need(1, "a byte");
        return FData[FPos];
    }
    uint16_t ReadU16();
    int32_t ReadI32();
    std::string_view ReadBytes(size_t n, const char* what = "data");
    void Skip(size_t n, const char* what = "data") { ReadBytes(n, what); }
    // The raw-stream string of an element record; an unknown tag gives "".
    std::string ReadRawString();

    size_t Position() const { return FPos; }
    void Seek(size_t pos) { FPos = pos <= FSize ? pos : FSize; }
    size_t Remaining() const { return FSize - FPos; }
    bool AtEnd() const { return FPos >= FSize; }
    const std::string& Source() const { return FSource; }

    // Raises EReadError "<source>: <what> at byte <offset>".
    [[noreturn]] void Fail(const std::string& what) const { FailAt(FPos, what); }
    [[noreturn]] void FailAt(size_t offset, const std::string& what) const;

protected:
    void Need(size_t n, const char* what) {
        if (FSize - FPos < n) FailShort(n, what);
    }
    [[noreturn]] void FailShort(size_t n, const char* what) const;
    std::string ReadLengthPrefixed(uint32_t length);

    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
    std::string FSource;
};

class TFilerReader : public TByteReader {
public:
    using TByteReader::TByteReader;

    int32_t ReadInteger();
    std::string ReadString();
    bool ReadBoolean();
    void ReadListBegin();
    void ReadListEnd();
    // True when the next byte is the list end mark (not consumed).
    bool EndOfList() { return PeekByte() == 0; }
};

} // namespace taldrin
