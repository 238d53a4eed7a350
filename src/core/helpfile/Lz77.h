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

// Compresses a buffer of up to 32 KB that may keep growing: each Encode call
// compresses the bytes up to `end` that earlier calls left, matching only
// bytes before `end`, so the output size can be watched while data is added.
//
// Bytes whose value is not known yet can be kept as literals
// (EncodeLiterals): no reference covers them, so they can be changed in the
// output afterwards at the offsets it reports.
class TLz77Encoder {
  public:
    explicit TLz77Encoder(const std::string& data);
    // Starts again on the data from its beginning, as a new encoder would,
    // keeping the tables' memory.
    void Restart();
    void Encode(size_t end);
    // The bytes up to `end` as literals; `at` receives their output offsets,
    // one for each byte.
    void EncodeLiterals(size_t end, uint32_t* at);
    size_t OutputSize() const { return FOutSize; }
    // The output so far, taken out of the encoder.
    std::string TakeOutput();
    size_t Consumed() const { return FPos; }

    // The output as it stands; Rollback cuts it back to a mark. After a
    // rollback the encoder only gives its output.
    struct TMark {
        size_t Out, FlagAt;
        int Items;
        char Flag;
    };
    TMark Mark() const;
    void Rollback(const TMark& mark);

  private:
    void Prepare(size_t end);
    const std::string& FData;
    std::string FOut; // written up to FOutSize, with room beyond
    size_t FOutSize = 0;
    size_t FPos = 0;
    size_t FFlagAt = 0;
    int FItems = 8;
    // Positions of earlier occurrences, by hash and then one before the other.
    // The data stays below 32 KB (a topic block holds 16 KB), so two bytes
    // each keep the tables small enough for the fastest cache.
    std::vector<int16_t> FHead;
    std::vector<int16_t> FPrev;
    std::vector<uint8_t> FLiteralOnly; // per input byte: kept as a literal, never referenced
};

// One buffer of at most 32 KB compressed (a topic block holds 16 KB); more
// raises std::length_error.
std::string Lz77Compress(std::string_view data);

// Expands `packed`, stopping once `limit` bytes have been made (the rest of a
// help file's topic block is padding). Raises EReadError naming `what` for a
// reference before the start of the output.
std::string Lz77Expand(std::string_view packed, size_t limit, const std::string& what);

} // namespace taldrin::hlp
