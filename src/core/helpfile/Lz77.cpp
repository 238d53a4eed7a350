/*
 * Compresses and expands the LZ77 format of help files. TLz77Encoder works on a buffer owned by
 * the caller, in steps. Each Encode or EncodeLiterals call continues from FPos up to `end`,
 * appending to FOut, whose written length is kept in FOutSize. The open flag byte (FFlagAt) and
 * how many of its eight items are used (FItems) carry over from call to call. Match candidates
 * come from a three-byte hash through FHead and a ring of earlier positions in FPrev, and
 * FLiteralOnly marks bytes that no reference may copy. Lz77Expand reverses the format without
 * using the encoder.
 */
#include "helpfile/Lz77.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

constexpr size_t kWindow = 4096;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 18;
constexpr int kHashBits = 13;
// Every position must fit an int16_t table entry, so the data is capped at 32767 bytes.
constexpr size_t kMaxData = 0x7FFF; // positions are kept in 16 bits
// Following more than a few earlier occurrences gains little on text and
// would make compression the slowest part of a build.
constexpr int kMaxChain = 8;

// Multiplies the next three bytes as one value and keeps the top 13 bits, an index into FHead's
// 8192 slots.
inline uint32_t Hash3(const unsigned char* p) {
    uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// How many bytes at `a` equal those at `b`, up to `limit`, stopping at a
// byte of `a` kept as a literal. Eight bytes are compared at a time: the
// first differing or fixed byte is the lowest marked byte of the word.
inline size_t MatchLength(const unsigned char* a, const unsigned char* b, const uint8_t* fixed,
                          size_t limit) {
    // The word loop runs only while eight whole bytes remain under limit, and the byte loop
    // finishes the tail. countr_zero / 8 is the index of the first marked byte: a mismatch in the
    // third byte sets a bit from 16 upward and gives len + 2.
    size_t len = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; len + 8 <= limit; len += 8) {
            uint64_t x, y, f;
            std::memcpy(&x, a + len, 8);
            std::memcpy(&y, b + len, 8);
            std::memcpy(&f, fixed + len, 8);
            if (uint64_t stop = (x ^ y) | f) return len + std::countr_zero(stop) / 8;
        }
    }
    while (len < limit && a[len] == b[len] && !fixed[len])
        ++len;
    return len;
}

} // namespace

// FHead has 8192 slots and FPrev one per window position, all -1 for empty; FLiteralOnly grows in
// Prepare.
TLz77Encoder::TLz77Encoder(const std::string& data)
    : FData(data), FHead(size_t{1} << kHashBits, -1), FPrev(kWindow, -1) {}

void TLz77Encoder::Restart() {
    std::fill(FHead.begin(), FHead.end(), int16_t{-1});
    std::fill(FPrev.begin(), FPrev.end(), int16_t{-1});
    std::fill(FLiteralOnly.begin(), FLiteralOnly.end(), uint8_t{0});
    FOutSize = 0;
    FPos = 0;
    FFlagAt = 0;
    FItems = 8;
}

std::string TLz77Encoder::TakeOutput() {
    // FOut holds spare room past FOutSize, so it is cut to the written length before being handed
    // over.
    FOut.resize(FOutSize);
    std::string out = std::move(FOut);
    FOut.clear();
    FOutSize = 0;
    return out;
}

TLz77Encoder::TMark TLz77Encoder::Mark() const {
    // The open flag byte is saved too, since later references set bits in it; if none has been
    // written since FFlagAt, nothing is saved.
    return {FOutSize, FFlagAt, FItems, FFlagAt < FOutSize ? FOut[FFlagAt] : '\0'};
}

void TLz77Encoder::Rollback(const TMark& mark) {
    FOutSize = mark.Out;
    // Putting the flag byte back clears the bits set by reference items after the mark.
    if (mark.FlagAt < mark.Out) FOut[mark.FlagAt] = mark.Flag;
    FFlagAt = mark.FlagAt;
    FItems = mark.Items;
}

// Room for the output of `count` more input bytes: at worst each is a
// literal, with a flag byte for every eight.
void TLz77Encoder::Prepare(size_t end) {
    if (end > kMaxData) throw std::length_error("LZ77: more data than one encoder takes");
    if (FLiteralOnly.size() < end) FLiteralOnly.resize(std::max(end, FData.size()), 0);
    // The worst case is all literals, one byte each plus a flag byte per eight, plus two; 16 bytes
    // left need 16 × 9 / 8 + 2 = 20 more. min keeps end below FPos from wrapping, and growth at
    // least doubles FOut.
    size_t need = FOutSize + (end - std::min(end, FPos)) * 9 / 8 + 2;
    if (FOut.size() < need) FOut.resize(std::max(need, 2 * FOut.size()));
}

void TLz77Encoder::EncodeLiterals(size_t end, uint32_t* at) {
    Prepare(end);
    char* out = FOut.data();
    for (; FPos < end; ++FPos) {
        // A full group starts a new flag byte at zero; literal bits stay 0.
        if (FItems == 8) {
            FFlagAt = FOutSize;
            out[FOutSize++] = '\0';
            FItems = 0;
        }
        ++FItems;
        *at++ = static_cast<uint32_t>(FOutSize);
        out[FOutSize++] = FData[FPos];
        FLiteralOnly[FPos] = 1;
    }
}

void TLz77Encoder::Encode(size_t end) {
    Prepare(end);
    const auto* d = reinterpret_cast<const unsigned char*>(FData.data());
    const uint8_t* fixed = FLiteralOnly.data();
    int16_t* head = FHead.data();
    int16_t* prev = FPrev.data();
    char* out = FOut.data();
    // Works on local copies of the state, written back to the members after the loop.
    size_t o = FOutSize, flagAt = FFlagAt, pos = FPos;
    int items = FItems;
    auto item = [&](bool reference) {
        if (items == 8) {
            flagAt = o;
            out[o++] = '\0';
            items = 0;
        }
        // A reference sets its bit, the lowest bit belonging to a group's first item.
        if (reference) out[flagAt] = static_cast<char>(out[flagAt] | (1 << items));
        ++items;
    };
    auto insert = [&](size_t p) {
        uint32_t h = Hash3(d + p);
        // Links the position into FPrev at its slot modulo the window, so a position 4096 further
        // on overwrites it.
        prev[p % kWindow] = head[h];
        head[h] = static_cast<int16_t>(p);
    };
    while (pos < end) {
        size_t bestLen = 0, bestDist = 0;
        // With fewer than three bytes left, no match is tried and the remaining bytes become
        // literals.
        if (end - pos >= kMinMatch) {
            size_t maxLen = std::min(kMaxMatch, end - pos);
            int32_t cand = head[Hash3(d + pos)];
            for (int chain = 0; chain < kMaxChain && cand >= 0; ++chain) {
                size_t c = static_cast<size_t>(cand);
                // Distances run from 1 to 4096, since the 12-bit field holds the distance less
                // one.
                if (pos - c > kWindow) break;
                // Checks the byte just past the current best length first: a candidate that
                // differs there cannot beat the best.
                if (d[c + bestLen] == d[pos + bestLen]) {
                    // A match may overlap pos, since the decoder copies byte by byte; maxLen is at
                    // most end - pos, so no byte at or past end is read.
                    size_t len = MatchLength(d + c, d + pos, fixed + c, maxLen);
                    if (len > bestLen) {
                        bestLen = len;
                        bestDist = pos - c;
                        if (len == maxLen) break;
                    }
                }
                int32_t next = prev[c % kWindow];
                // Chains run to lower positions, so a link that is not lower comes from a slot
                // reused by a newer position.
                if (next >= cand) break; // the slot was reused by a newer position
                cand = next;
            }
        }
        if (bestLen >= kMinMatch) {
            item(true);
            // Length 5 at distance 100 codes as (2 << 12) | 99 = 0x2063, stored low byte first.
            uint32_t code = static_cast<uint32_t>(((bestLen - kMinMatch) << 12) | (bestDist - 1));
            out[o++] = static_cast<char>(code & 0xFF);
            out[o++] = static_cast<char>(code >> 8);
            // Inside a long match only its first positions are remembered: text
            // repeats in words, and this keeps compression cheap.
            size_t stop = pos + bestLen;
            // At most the first four positions of the match are inserted, and only those with
            // three bytes before end for Hash3 to read.
            size_t remember = std::min(pos + std::min<size_t>(bestLen, 4), end - kMinMatch + 1);
            for (; pos < remember; ++pos)
                insert(pos);
            pos = stop;
        } else {
            item(false);
            out[o++] = static_cast<char>(d[pos]);
            // Hash3 reads three bytes, so positions within two bytes of end are not inserted.
            if (end - pos >= kMinMatch) insert(pos);
            ++pos;
        }
    }
    FOutSize = o;
    FFlagAt = flagAt;
    FItems = items;
    FPos = pos;
}

std::string Lz77Compress(std::string_view data) {
    // The encoder holds a reference to its data, so the view is copied into a string that lives
    // through the encode.
    std::string copy(data);
    TLz77Encoder encoder(copy);
    encoder.Encode(copy.size());
    return encoder.TakeOutput();
}

std::string Lz77Expand(std::string_view packed, size_t limit, const std::string& what) {
    std::string out;
    // The reservation is bounded by limit and twice the input, never by a size read from the data.
    out.reserve(std::min(limit, packed.size() * 2));
    size_t i = 0;
    while (i < packed.size() && out.size() < limit) {
        uint8_t flags = static_cast<uint8_t>(packed[i++]);
        for (int bit = 0; bit < 8 && i < packed.size() && out.size() < limit; ++bit) {
            if (flags & (1 << bit)) {
                // A flag bit with fewer than two bytes left ends expansion without an error.
                if (i + 1 >= packed.size()) {
                    i = packed.size(); // a reference cut off by the end of the data
                    break;
                }
                uint32_t code = static_cast<uint8_t>(packed[i]) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(packed[i + 1])) << 8);
                i += 2;
                // Code 0x2063 gives distance 100 and length 5.
                size_t dist = (code & 0xFFF) + 1;
                size_t len = (code >> 12) + kMinMatch;
                if (dist > out.size())
                    throw EReadError(what + ": compressed data refers to " + std::to_string(dist) +
                                     " bytes back, before its start");
                // Copies one byte at a time, so a distance shorter than the length repeats recent
                // output: distance 1, length 4 after "a" adds "aaaa".
                for (size_t k = 0; k < len && out.size() < limit; ++k)
                    out += out[out.size() - dist];
            } else {
                out += packed[i++];
            }
        }
    }
    return out;
}

} // namespace taldrin::hlp
