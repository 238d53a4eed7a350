#pragma once
// The LZ77 variant of help files: groups of eight items, each group led by a
// flag byte whose bits (lowest first) say whether an item is one literal
// byte (0) or a two-byte back-reference (1) with the distance less one in
// its low 12 bits and the length less three in its high 4 bits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin::hlp {

// Compresses a buffer that may keep growing: each Encode call compresses the
// bytes up to `end` that earlier calls left, matching only bytes before
// `end`, so the output size can be watched while data is added.
class TLz77Encoder {
  public:
    explicit TLz77Encoder(const std::string& data);
    void Encode(size_t end);
    const std::string& Output() const { return FOut; }
    size_t Consumed() const { return FPos; }

  private:
    void Insert(size_t pos);
    void PutItem(bool reference);
    const std::string& FData;
    std::string FOut;
    size_t FPos = 0;
    size_t FFlagAt = 0;
    int FItems = 8;
    std::vector<int32_t> FHead;
    std::vector<int32_t> FPrev;
};

std::string Lz77Compress(std::string_view data);

// Expands `packed`, stopping once `limit` bytes have been made (the rest of a
// help file's topic block is padding). Raises EReadError naming `what` for a
// reference before the start of the output.
std::string Lz77Expand(std::string_view packed, size_t limit, const std::string& what);

} // namespace taldrin::hlp
