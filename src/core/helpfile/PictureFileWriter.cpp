/*
 * Builds the internal file for one picture from a TPictureDesc. The file holds an outer header and
 * one record with a device-independent bitmap, whose bits are run-length packed when that makes
 * them smaller. PictureFile calls RunLengthPack, writes the record's header with compressed
 * integers, and then appends the bits. PictureFileName gives the name of the form |bm followed by
 * the index.
 */
#include "helpfile/PictureFileWriter.h"

#include "helpfile/CompressedInts.h"
#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

std::string PictureFileName(size_t index) {
    return "|bm" + std::to_string(index);
}

std::string RunLengthPack(std::string_view b) {
    std::string out;
    size_t i = 0;
    while (i < b.size()) {
        // A run of three or more equal bytes, at most 127 long, becomes a count byte and the byte
        // itself: five 0x00 give 05 00.
        size_t run = 1;
        while (i + run < b.size() && run < 127 && b[i + run] == b[i])
            ++run;
        if (run >= 3) {
            out += static_cast<char>(run);
            out += b[i];
            i += run;
            continue;
        }
        // Otherwise up to 127 bytes are copied after a count byte with the high bit set, stopping
        // before the next run of three.
        size_t start = i, n = 0;
        while (i < b.size() && n < 127) {
            if (i + 2 < b.size() && b[i] == b[i + 1] && b[i] == b[i + 2]) break;
            ++i;
            ++n;
        }
        out += static_cast<char>(0x80 | n);
        out.append(b.substr(start, n));
    }
    return out;
}

std::string PictureFile(const TPictureDesc& p) {
    std::string packed = RunLengthPack(p.Bits);
    // The packed form is kept only when it is strictly smaller, and the second header byte records
    // which form follows.
    bool useRunLength = packed.size() < p.Bits.size();
    const std::string& bits = useRunLength ? packed : p.Bits;
    TBytesOut head;
    head.U8(6); // device-independent bitmap
    head.U8(useRunLength ? 1 : 0);
    PutCompressedU32(head, 96); // dots per inch
    PutCompressedU32(head, 96);
    PutCompressedU16(head, 1);
    PutCompressedU16(head, p.BitCount);
    PutCompressedU32(head, static_cast<uint32_t>(p.Width));
    PutCompressedU32(head, static_cast<uint32_t>(p.Height));
    // Palette entries take four bytes each, so the count is the palette length divided by 4.
    PutCompressedU32(head, static_cast<uint32_t>(p.Palette.size() / 4));
    PutCompressedU32(head, 0);
    PutCompressedU32(head, static_cast<uint32_t>(bits.size()));
    PutCompressedU32(head, 0); // no hotspots inside the picture
    // Two U32 slots follow the compressed fields; the first is patched to the header's full
    // length, which is where the bits start, counted from the header's beginning. The second stays
    // 0.
    size_t offsetsAt = head.Size();
    head.U32(0);
    head.U32(0);
    head.Bytes(p.Palette);
    head.Patch32(offsetsAt, static_cast<uint32_t>(head.Size()));
    TBytesOut out;
    // The third field is 8, the size of these three fields, and the record header begins right
    // after them.
    out.U16(0x506C);
    out.U16(1);
    out.U32(8);
    out.Bytes(head.Data);
    out.Bytes(bits);
    return std::move(out.Data);
}

} // namespace taldrin::hlp
