/*
 * Encodes a range of content elements into the private clipboard block and decodes a block back
 * into elements, checking the header against the bytes present before reading any record. The
 * count and size fields are written as placeholders first and patched once the records are in
 * place. Decoding also cleans plain pasted text of codes that the content model reserves.
 */
#include "editor/ClipboardData.h"

#include "project/CharList.h"
#include "project/Filer.h"

namespace taldrin {

namespace {

// The header holds two 32-bit fields: the record count and the block size.
constexpr size_t HeaderSize = 8;
// The smallest element record: the code and the presence flags.
constexpr size_t MinRecordSize = 3;

// Patches a field that was already written, little-endian, least significant byte first.
void PutI32(std::string& bytes, size_t at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

} // namespace

std::string EncodeClipboardElements(const TCharList& elements, int32_t from, int32_t to,
                                    int32_t defaultFontIndex) {
    TByteWriter writer;
    // Both fields are placeholders. Their values are known only after the records are written.
    writer.WriteI32(0); // count and size, filled in below
    writer.WriteI32(0);
    int32_t count = 0;
    // The loop also stops at a negative index or past the list's end, so count holds only the
    // records actually written.
    for (int32_t i = from; i < to && i >= 0 && static_cast<size_t>(i) < elements.size(); ++i) {
        elements[static_cast<size_t>(i)].SaveToStream(writer, defaultFontIndex);
        ++count;
    }
    std::string bytes = std::move(writer.Data());
    PutI32(bytes, 0, count);
    // The size covers the whole block, header included.
    PutI32(bytes, 4, static_cast<int32_t>(bytes.size()));
    return bytes;
}

std::vector<TChar> DecodeClipboardElements(std::string_view bytes, int32_t defaultFontIndex) {
    TByteReader header(bytes, ClipboardSource);
    int32_t count = header.ReadI32();
    int32_t size = header.ReadI32();
    // The size must cover at least the header and no more than the bytes actually present. Bytes
    // past the size are ignored.
    if (size < static_cast<int32_t>(HeaderSize) || static_cast<size_t>(size) > bytes.size())
        header.FailAt(4, "invalid block size " + std::to_string(size));
    // Each record takes at least 3 bytes, which bounds the count before anything is reserved. For
    // example, a size of 38 allows at most (38-8)/3 = 10 records.
    size_t room = (static_cast<size_t>(size) - HeaderSize) / MinRecordSize;
    if (count < 0 || static_cast<size_t>(count) > room)
        header.FailAt(0, "invalid element count " + std::to_string(count));
    TByteReader reader(bytes.substr(0, static_cast<size_t>(size)), ClipboardSource);
    reader.Skip(HeaderSize);
    std::vector<TChar> elements;
    elements.reserve(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        // Each record is loaded over an element that already has the defaults and the current
        // default font.
        TChar element(defaultFontIndex);
        element.LoadFromStream(reader);
        // The kind decides the code for bitmaps and buttons. A plain character carrying a reserved
        // code is skipped.
        if (element.Kind == ckBitmap)
            element.Ch = chBitmap;
        else if (element.Kind == ckButton)
            element.Ch = chButton;
        else if (element.Ch == chEnd || element.Ch == chBitmap || element.Ch == chButton)
            continue;
        // Only bitmap elements keep picture data.
        if (element.Kind != ckBitmap) element.ClearBitmap();
        elements.push_back(std::move(element));
    }
    return elements;
}

std::string ClipboardTextCodes(std::string_view text) {
    std::string codes;
    codes.reserve(text.size());
    for (char c : text) {
        uint8_t code = static_cast<uint8_t>(c);
        // Line breaks, the end code and the bitmap and button codes are dropped. Every other byte
        // is kept as it is.
        if (code == chLineBreak || code == chEnd || code == chBitmap || code == chButton) continue;
        codes += c;
    }
    return codes;
}

} // namespace taldrin
