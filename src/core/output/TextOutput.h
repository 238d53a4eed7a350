#pragma once
// TTextOutput: the generated text files are built in memory and written to
// disk in one go. That is fast, and a file that cannot be written raises
// EInOutError naming it before anything half-done is left behind.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace taldrin {

class TTextOutput {
  public:
    void Write(std::string_view text) {
        Copy(Room(text.size()), text);
        FUsed += text.size();
    }
    void Write(char c) {
        *Room(1) = c;
        ++FUsed;
    }
    // The text followed by CR LF.
    void Line(std::string_view text = {}) {
        char* p = Room(text.size() + 2);
        Copy(p, text);
        p[text.size()] = '\r';
        p[text.size() + 1] = '\n';
        FUsed += text.size() + 2;
    }
    // Decimal, without padding.
    void WriteInt(int64_t value);
    // Upper-case hexadecimal without leading zeros; a negative number as its
    // 32-bit two's complement.
    void WriteHex(int32_t value);

    // Room for `length` more bytes, for writers that fill them directly and
    // then call Commit with the number written.
    char* Room(size_t length) {
        if (FData.size() - FUsed < length) Grow(length);
        return FData.data() + FUsed;
    }
    void Commit(size_t length) { FUsed += length; }

    void Reserve(size_t bytes) {
        if (bytes > FData.size()) FData.resize(bytes);
    }
    size_t Capacity() const { return FData.size(); }
    std::string_view Data() const { return {FData.data(), FUsed}; }
    std::string Take() {
        FData.resize(FUsed);
        FUsed = 0;
        return std::move(FData);
    }

  private:
    void Grow(size_t length);
    // An empty view may have no address, which memcpy must not be given.
    static void Copy(char* to, std::string_view text) {
        if (!text.empty()) std::memcpy(to, text.data(), text.size());
    }

    // The buffer is sized in large steps and FUsed of it is text, so that a
    // write is a bounds check and a copy.
    std::string FData;
    size_t FUsed = 0;
};

// Upper-case hexadecimal of the 32-bit pattern of `value`, no leading zeros.
std::string HexOf(int32_t value);

// Creates or overwrites `path` with `bytes`, for the files every export
// makes again. Raises EInOutError "Could not write file "<path>": <reason>".
void SaveBytesToFile(const std::string& path, std::string_view bytes);

// The same through a temporary file renamed over `path`, for files that hold
// the author's work (the contents file): a failure leaves the old file as it was.
void SaveBytesReplacing(const std::string& path, std::string_view bytes);

} // namespace taldrin
