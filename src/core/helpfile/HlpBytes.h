#pragma once
// Little-endian bytes of a help file: an appending writer, and a reader that
// checks every read against the end of its span and names what it was
// reading when the bytes run out.
#include <cstdint>
#include <string>
#include <string_view>

namespace taldrin::hlp {

class TBytesOut {
  public:
    std::string Data;

    void U8(uint32_t v) { Data += static_cast<char>(v & 0xFF); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Bytes(std::string_view b) { Data.append(b); }
    // The text and a terminating zero byte.
    void Str(std::string_view s) {
        Data.append(s);
        Data += '\0';
    }
    // The text cut or padded with zero bytes to exactly `width` bytes, the
    // last of them always zero.
    void Fixed(std::string_view s, size_t width);
    void Zeros(size_t n) { Data.append(n, '\0'); }
    size_t Size() const { return Data.size(); }
    void Patch32(size_t at, uint32_t v);
    void Patch16(size_t at, uint32_t v);
};

// Reads from a span of bytes; `What` names the structure in error messages.
class TBytesIn {
  public:
    TBytesIn(std::string_view bytes, std::string what) : FBytes(bytes), FWhat(std::move(what)) {}

    size_t Pos() const { return FPos; }
    size_t Size() const { return FBytes.size(); }
    size_t Left() const { return FBytes.size() - FPos; }
    bool AtEnd() const { return FPos >= FBytes.size(); }
    void Seek(size_t pos);
    void Skip(size_t n);
    uint8_t U8();
    uint16_t U16();
    int16_t S16() { return static_cast<int16_t>(U16()); }
    uint32_t U32();
    int32_t S32() { return static_cast<int32_t>(U32()); }
    std::string_view Bytes(size_t n);
    // A zero-terminated string; raises when no zero byte follows.
    std::string Str();
    // A string in a field of `width` bytes, ending at the first zero byte.
    std::string Fixed(size_t width);
    uint8_t PeekU8() const;
    std::string_view Rest() const { return FBytes.substr(FPos); }
    const std::string& What() const { return FWhat; }
    [[noreturn]] void Fail(const std::string& problem) const;

  private:
    void Need(size_t n) const;
    std::string_view FBytes;
    std::string FWhat;
    size_t FPos = 0;
};

} // namespace taldrin::hlp
