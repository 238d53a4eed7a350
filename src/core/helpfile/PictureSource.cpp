/*
 * Turns picture sources into TPictureDesc values whose rows run bottom-up and are padded to whole
 * 32-bit words. ReadBmpFile checks a .BMP file's headers, then copies its palette and pixel rows.
 * PictureFromBitmap packs an element's ARGB pixels into 24-bit BGR rows, and PlaceholderPicture
 * draws a framed box through PictureFromBitmap. ReadBmpFile reports its failures as an empty
 * optional with a problem text, not as an exception.
 */
#include "helpfile/PictureSource.h"

#include "helpfile/HlpBytes.h"
#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

// Largest width or height taken, in pixels.
constexpr int32_t kMaxSide = 0x7FFF;

// Bytes per pixel row, rounded up to whole 32-bit words: width 10 at 4 bits is 40 bits, (40+31)/32
// = 2 words, 8 bytes; width 3 at 24 bits is 72 bits, 3 words, 12 bytes.
size_t RowBytes(int32_t width, int bitCount) {
    return ((static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32) * 4;
}

} // namespace

std::optional<TPictureDesc> ReadBmpFile(std::string_view bytes, std::string& problem) {
    try {
        TBytesIn in(bytes, "bitmap file");
        if (in.Bytes(2) != "BM") {
            problem = "not a Windows bitmap file";
            return std::nullopt;
        }
        // Passes over the file size and the two reserved words (4+2+2 bytes) to reach the offset
        // of the pixel bits.
        in.Skip(8);
        uint32_t bitsAt = in.U32();
        uint32_t headerSize = in.U32();
        // A header shorter than 40 bytes is the older core header, whose fields are laid out
        // differently.
        if (headerSize < 40) {
            problem = "an old-style bitmap header";
            return std::nullopt;
        }
        int32_t width = in.S32();
        int32_t height = in.S32();
        uint16_t planes = in.U16();
        uint16_t bitCount = in.U16();
        uint32_t compression = in.U32();
        // Passes over the image size and the two resolution fields, three 32-bit values, to reach
        // the count of colours used.
        in.Skip(12);
        uint32_t colorsUsed = in.U32();
        // A negative height marks rows stored top to bottom; INT32_MIN has no positive
        // counterpart, so it becomes 0 and is refused as an impossible size.
        bool topDown = height < 0;
        if (topDown) height = height == INT32_MIN ? 0 : -height;
        if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || planes != 1) {
            problem = "an impossible size";
            return std::nullopt;
        }
        if (compression != 0 || (bitCount != 1 && bitCount != 4 && bitCount != 8 &&
                                 bitCount != 16 && bitCount != 24 && bitCount != 32)) {
            problem = "a compressed or unusual bitmap";
            return std::nullopt;
        }
        // Only 8 bits a pixel or fewer have a palette; a colours-used count of 0 means the full
        // 2^bitCount, so 4 bits gives 16 entries of 4 bytes each.
        uint32_t paletteEntries = bitCount <= 8 ? (colorsUsed ? colorsUsed : 1u << bitCount) : 0;
        if (paletteEntries > 256) {
            problem = "a palette of " + std::to_string(paletteEntries) + " colours";
            return std::nullopt;
        }
        TPictureDesc p;
        p.Width = width;
        p.Height = height;
        p.BitCount = bitCount;
        // The palette follows the info header directly: 14 bytes of file header plus headerSize.
        in.Seek(14 + headerSize);
        p.Palette = std::string(in.Bytes(paletteEntries * 4));
        size_t row = RowBytes(width, bitCount);
        in.Seek(bitsAt);
        // Checked before the read, so a short file gives this problem text instead of a read
        // error.
        if (row * static_cast<size_t>(height) > in.Left()) {
            problem = "truncated pixel data";
            return std::nullopt;
        }
        std::string_view bits = in.Bytes(row * static_cast<size_t>(height));
        // Bottom-up rows are kept as they are; top-down rows are copied in reverse, so a height of
        // 3 takes rows 2, 1 and 0.
        if (!topDown) {
            p.Bits = std::string(bits);
        } else {
            p.Bits.reserve(bits.size());
            for (int32_t y = height - 1; y >= 0; --y)
                p.Bits.append(bits.substr(static_cast<size_t>(y) * row, row));
        }
        return p;
    } catch (const EReadError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

TPictureDesc PictureFromBitmap(const TBitmap& bitmap) {
    TPictureDesc p;
    p.Width = bitmap.Width;
    p.Height = bitmap.Height;
    p.BitCount = 24;
    // Source row y goes to output row Height-1-y, and each pixel is written as blue, green, red
    // from the low bytes of ARGB, with alpha dropped. The row padding keeps the zeros from assign.
    size_t row = RowBytes(p.Width, 24);
    p.Bits.assign(row * static_cast<size_t>(p.Height), '\0');
    for (int32_t y = 0; y < p.Height; ++y) {
        char* out = p.Bits.data() + static_cast<size_t>(p.Height - 1 - y) * row;
        for (int32_t x = 0; x < p.Width; ++x) {
            size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(p.Width) + static_cast<size_t>(x);
            // Pixels past the end of a short Pixels vector come out black.
            uint32_t argb = i < bitmap.Pixels.size() ? bitmap.Pixels[i] : 0;
            *out++ = static_cast<char>(argb & 0xFF);
            *out++ = static_cast<char>((argb >> 8) & 0xFF);
            *out++ = static_cast<char>((argb >> 16) & 0xFF);
        }
    }
    return p;
}

// 16 by 16 pixels: a one-pixel dark grey frame around a light grey inside.
TPictureDesc PlaceholderPicture() {
    TBitmap b;
    b.Width = b.Height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            b.Pixels.push_back(x == 0 || y == 0 || x == 15 || y == 15 ? 0xFF404040u : 0xFFC0C0C0u);
    return PictureFromBitmap(b);
}

} // namespace taldrin::hlp
