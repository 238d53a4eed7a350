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
constexpr size_t kMaxData = 0x7FFF; // positions are kept in 16 bits
// Following more than a few earlier occurrences gains little on text and
// would make compression the slowest part of a build.
constexpr int kMaxChain = 8;

inline uint32_t Hash3(const unsigned char* p) {
    uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// How many bytes at `a` equal those at `b`, up to `limit`, stopping at a
// byte of `a` kept as a literal. Eight bytes are compared at a time: the
// first differing or fixed byte is the lowest marked byte of the word.
inline size_t MatchLength(const unsigned char* a, const unsigned char* b, const uint8_t* fixed,
                          size_t limit) {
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

TLz77Encoder::TLz77Encoder(const std::string& data)
    : FData(data), FHead(size_t{1} << kHashBits, -1), FPrev(kWindow, -1) {}

void TLz77Encoder::Restart() {
    std::fill(FHead.begin(), FHead.end(), int16_t{-1});
    std::fill(FPrev.begin(), FPrev.end(), int16_t{-1});
    std::fill(FLiteralOnly.begin(), FLiteralOnly.end(), uint8_t{0});
    FOut.clear();
    FPos = 0;
    FFlagAt = 0;
    FItems = 8;
}

void TLz77Encoder::Insert(size_t pos) {
    uint32_t h = Hash3(reinterpret_cast<const unsigned char*>(FData.data()) + pos);
    FPrev[pos % kWindow] = FHead[h];
    FHead[h] = static_cast<int16_t>(pos);
}

void TLz77Encoder::PutItem(bool reference) {
    if (FItems == 8) {
        FFlagAt = FOut.size();
        FOut += '\0';
        FItems = 0;
    }
    if (reference) FOut[FFlagAt] = static_cast<char>(FOut[FFlagAt] | (1 << FItems));
    ++FItems;
}

TLz77Encoder::TMark TLz77Encoder::Mark() const {
    return {FOut.size(), FFlagAt, FItems, FFlagAt < FOut.size() ? FOut[FFlagAt] : '\0'};
}

void TLz77Encoder::Rollback(const TMark& mark) {
    FOut.resize(mark.Out);
    if (mark.FlagAt < mark.Out) FOut[mark.FlagAt] = mark.Flag;
    FFlagAt = mark.FlagAt;
    FItems = mark.Items;
}

void TLz77Encoder::EncodeLiterals(size_t end, uint32_t* at) {
    if (end > kMaxData) throw std::length_error("LZ77: more data than one encoder takes");
    if (FLiteralOnly.size() < end) FLiteralOnly.resize(std::max(end, FData.size()), 0);
    for (; FPos < end; ++FPos) {
        PutItem(false);
        *at++ = static_cast<uint32_t>(FOut.size());
        FOut += FData[FPos];
        FLiteralOnly[FPos] = 1;
    }
}

void TLz77Encoder::Encode(size_t end) {
    if (end > kMaxData) throw std::length_error("LZ77: more data than one encoder takes");
    const auto* d = reinterpret_cast<const unsigned char*>(FData.data());
    if (FLiteralOnly.size() < end) FLiteralOnly.resize(std::max(end, FData.size()), 0);
    const uint8_t* fixed = FLiteralOnly.data();
    while (FPos < end) {
        size_t bestLen = 0, bestDist = 0;
        if (end - FPos >= kMinMatch) {
            size_t maxLen = std::min(kMaxMatch, end - FPos);
            uint32_t h = Hash3(d + FPos);
            int32_t cand = FHead[h];
            for (int chain = 0; chain < kMaxChain && cand >= 0; ++chain) {
                size_t c = static_cast<size_t>(cand);
                if (FPos - c > kWindow) break;
                if (d[c + bestLen] == d[FPos + bestLen]) {
                    size_t len = MatchLength(d + c, d + FPos, fixed + c, maxLen);
                    if (len > bestLen) {
                        bestLen = len;
                        bestDist = FPos - c;
                        if (len == maxLen) break;
                    }
                }
                int32_t next = FPrev[c % kWindow];
                if (next >= cand) break; // the slot was reused by a newer position
                cand = next;
            }
        }
        if (bestLen >= kMinMatch) {
            PutItem(true);
            uint32_t code = static_cast<uint32_t>(((bestLen - kMinMatch) << 12) | (bestDist - 1));
            FOut += static_cast<char>(code & 0xFF);
            FOut += static_cast<char>(code >> 8);
            // Inside a long match only its first positions are remembered: text
            // repeats in words, and this keeps compression cheap.
            size_t stop = FPos + bestLen;
            size_t remember = FPos + std::min<size_t>(bestLen, 4);
            for (; FPos < stop; ++FPos)
                if (FPos < remember && end - FPos >= kMinMatch) Insert(FPos);
        } else {
            PutItem(false);
            FOut += static_cast<char>(d[FPos]);
            if (end - FPos >= kMinMatch) Insert(FPos);
            ++FPos;
        }
    }
}

std::string Lz77Compress(std::string_view data) {
    std::string copy(data);
    TLz77Encoder encoder(copy);
    encoder.Encode(copy.size());
    return encoder.Output();
}

std::string Lz77Expand(std::string_view packed, size_t limit, const std::string& what) {
    std::string out;
    out.reserve(std::min(limit, packed.size() * 2));
    size_t i = 0;
    while (i < packed.size() && out.size() < limit) {
        uint8_t flags = static_cast<uint8_t>(packed[i++]);
        for (int bit = 0; bit < 8 && i < packed.size() && out.size() < limit; ++bit) {
            if (flags & (1 << bit)) {
                if (i + 1 >= packed.size()) {
                    i = packed.size(); // a reference cut off by the end of the data
                    break;
                }
                uint32_t code = static_cast<uint8_t>(packed[i]) |
                                (static_cast<uint32_t>(static_cast<uint8_t>(packed[i + 1])) << 8);
                i += 2;
                size_t dist = (code & 0xFFF) + 1;
                size_t len = (code >> 12) + kMinMatch;
                if (dist > out.size())
                    throw EReadError(what + ": compressed data refers to " + std::to_string(dist) +
                                     " bytes back, before its start");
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
