#pragma once
// The compressed integers of topic records and pictures: a small value takes
// half the bytes of a large one, and the lowest bit of the first byte says
// which form follows.
#include <cstdint>

#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

// Unsigned 15 bits in one or two bytes (0..0x7FFF).
void PutCompressedU16(TBytesOut& out, uint32_t value);
// Signed: -0x4000..0x3FFF in one or two bytes.
void PutCompressedS16(TBytesOut& out, int32_t value);
// Unsigned 31 bits in two or four bytes (0..0x7FFFFFFF).
void PutCompressedU32(TBytesOut& out, uint32_t value);
// Signed: -0x40000000..0x3FFFFFFF in two or four bytes.
void PutCompressedS32(TBytesOut& out, int32_t value);

uint32_t GetCompressedU16(TBytesIn& in);
int32_t GetCompressedS16(TBytesIn& in);
uint32_t GetCompressedU32(TBytesIn& in);
int32_t GetCompressedS32(TBytesIn& in);

} // namespace taldrin::hlp
