/*
 * Each value is doubled so its lowest bit can mark the long form. Readers peek at the first byte
 * to pick the form and halve what they read, which drops the flag. Signed forms add half their
 * range first, so they fit as unsigned.
 */
#include "helpfile/CompressedInts.h"

namespace taldrin::hlp {

void PutCompressedU16(TBytesOut& out, uint32_t value) {
    // Higher bits are lost: 0x8001 is written as 1.
    value &= 0x7FFF;
    if (value < 0x80)
        out.U8(value * 2);
    else
        out.U16(value * 2 + 1);
}

void PutCompressedS16(TBytesOut& out, int32_t value) {
    // -1 writes (-1+0x40)x2 = 0x7E in one byte; 100 writes (100+0x4000)x2+1 = 0x80C9 in two.
    if (value >= -0x40 && value < 0x40)
        out.U8(static_cast<uint32_t>(value + 0x40) * 2);
    else
        out.U16((static_cast<uint32_t>(value + 0x4000) & 0x7FFF) * 2 + 1);
}

void PutCompressedU32(TBytesOut& out, uint32_t value) {
    value &= 0x7FFFFFFF;
    if (value < 0x8000)
        out.U16(value * 2);
    else
        out.U32(value * 2 + 1);
}

void PutCompressedS32(TBytesOut& out, int32_t value) {
    if (value >= -0x4000 && value < 0x4000)
        out.U16(static_cast<uint32_t>(value + 0x4000) * 2);
    else
        out.U32((static_cast<uint32_t>(value + 0x40000000) & 0x7FFFFFFF) * 2 + 1);
}

uint32_t GetCompressedU16(TBytesIn& in) {
    if ((in.PeekU8() & 1) == 0) return in.U8() / 2u;
    return in.U16() / 2u;
}

int32_t GetCompressedS16(TBytesIn& in) {
    if ((in.PeekU8() & 1) == 0) return static_cast<int32_t>(in.U8() / 2u) - 0x40;
    return static_cast<int32_t>(in.U16() / 2u) - 0x4000;
}

uint32_t GetCompressedU32(TBytesIn& in) {
    if ((in.PeekU8() & 1) == 0) return in.U16() / 2u;
    return in.U32() / 2u;
}

int32_t GetCompressedS32(TBytesIn& in) {
    if ((in.PeekU8() & 1) == 0) return static_cast<int32_t>(in.U16() / 2u) - 0x4000;
    return static_cast<int32_t>(in.U32() / 2u) - 0x40000000;
}

} // namespace taldrin::hlp
