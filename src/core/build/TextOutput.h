#pragma once
// TTextOutput: the generated text files are built in memory and written to
// disk in one go. That is fast, and a file that cannot be written raises
// EInOutError naming it before anything half-done is left behind.
#include <cstdint>
#include <string>
#include <string_view>

namespace taldrin {

class TTextOutput {
  public:
    void Write(std::string_view text) { FData.append(text); }
    void Write(char c) { FData.push_back(c); }
    // The text followed by CR LF.
    void Line(std::string_view text = {}) {
        FData.append(text);
        FData.append("\r\n", 2);
    }
    // Decimal, without padding.
    void WriteInt(int64_t value);
    // Upper-case hexadecimal without leading zeros; a negative number as its
    // 32-bit two's complement.
    void WriteHex(int32_t value);

    void Reserve(size_t bytes) { FData.reserve(bytes); }
    const std::string& Data() const { return FData; }
    std::string Take() { return std::move(FData); }

  private:
    std::string FData;
};

// Upper-case hexadecimal of the 32-bit pattern of `value`, no leading zeros.
std::string HexOf(int32_t value);

// Creates or overwrites `path` with `bytes`. Raises EInOutError
// "Could not write file "<path>": <reason>" when that fails.
void SaveBytesToFile(const std::string& path, std::string_view bytes);

} // namespace taldrin
