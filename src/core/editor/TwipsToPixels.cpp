// TwipsToPixels as the 80-bit extended arithmetic gives it.
//
// K is 1/1440 rounded to the 64-bit mantissa of an extended value:
// 0xB60B60B60B60B60B x 2^-74, a hair below 1/1440. t x K and then x ppi are
// each rounded to 64 significant bits (to nearest, ties to even) and the
// result is truncated toward zero. Because K is low, results that should be
// whole come out just below and lose a pixel: at 96 pixels per inch 120
// twips give 7 and 720 give 47, while 300 give 20. The arithmetic is done in
// integers, so a compiler whose long double is narrower gives the same.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/Editor.h"
#include "platform/EditorWindow.h"

namespace taldrin {

namespace {

constexpr uint64_t KMantissa = 0xB60B60B60B60B60BULL;
constexpr int KExponent = -74;

// An unsigned 128-bit value.
struct TWide {
    uint64_t Hi = 0, Lo = 0;
};

TWide Multiply(uint64_t a, uint64_t b) {
    uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    TWide r;
    r.Lo = (ll & 0xFFFFFFFFu) | (mid << 32);
    r.Hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    return r;
}

int BitLength(uint64_t v) {
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// Rounds v to 64 significant bits: v ~ mantissa x 2^shift.
uint64_t RoundTo64Bits(TWide v, int& shift) {
    shift = 0;
    if (v.Hi == 0) return v.Lo;
    int s = BitLength(v.Hi); // bits beyond the low 64, 1..64
    uint64_t mantissa, rest, half;
    if (s == 64) {
        mantissa = v.Hi;
        rest = v.Lo;
        half = uint64_t{1} << 63;
    } else {
        mantissa = (v.Hi << (64 - s)) | (v.Lo >> s);
        rest = v.Lo & ((uint64_t{1} << s) - 1);
        half = uint64_t{1} << (s - 1);
    }
    shift = s;
    if (rest > half || (rest == half && (mantissa & 1))) {
        if (++mantissa == 0) { // carried out of the 64 bits
            mantissa = uint64_t{1} << 63;
            ++shift;
        }
    }
    return mantissa;
}

} // namespace

int32_t TwipsToPixels(int32_t twips, int32_t pixelsPerInch) {
    if (twips == 0 || pixelsPerInch <= 0) return 0;
    bool negative = twips < 0;
    uint64_t t = negative ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(twips))
                          : static_cast<uint64_t>(twips);
    int shift1 = 0, shift2 = 0;
    uint64_t product = RoundTo64Bits(Multiply(t, KMantissa), shift1);
    uint64_t scaled =
        RoundTo64Bits(Multiply(product, static_cast<uint64_t>(pixelsPerInch)), shift2);
    int exponent = KExponent + shift1 + shift2;
    uint64_t whole;
    if (exponent == 0)
        whole = scaled;
    else if (exponent > 0)
        whole = exponent >= 64 || (scaled >> (64 - exponent)) != 0
                    ? std::numeric_limits<uint64_t>::max()
                    : scaled << exponent;
    else
        whole = -exponent >= 64 ? 0 : scaled >> -exponent;
    int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t pixels = static_cast<int64_t>(std::min<uint64_t>(whole, static_cast<uint64_t>(limit)));
    return static_cast<int32_t>(negative ? -pixels : pixels);
}

int32_t TEditor::TwipsToPixels(int32_t twips) const {
    return taldrin::TwipsToPixels(twips, FWindow ? FWindow->PixelsPerInch() : 96);
}

} // namespace taldrin
