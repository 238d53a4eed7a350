/*
 * Maps RTF charset numbers to code pages and turns code-page bytes into cp1252 one byte at a time.
 * Bytes below 0x80 pass through unchanged. On the double-byte pages each high byte gives '?', and
 * a lead byte sets FTrailPending so that the next byte is swallowed. Single-byte pages that have a
 * generated table go through Unicode to cp1252, and other pages pass their bytes through.
 */
#include "import/RtfCodePages.h"

#include <algorithm>

#include "import/RtfCodePageTables.h"
#include "util/Cp1252.h"

namespace taldrin {

namespace {

struct TCharsetPage {
    int32_t Charset;
    uint16_t CodePage;
};

// The Windows character sets and the code pages that hold their text.
constexpr TCharsetPage CharsetPages[] = {
    {0, CodePageAnsi}, {2, CodePageSymbol}, {77, 10000}, {128, 932},  {129, 949},
    {130, 1361},       {134, 936},          {136, 950},  {161, 1253}, {162, 1254},
    {163, 1258},       {177, 1255},         {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},        {238, 1250},         {254, 437},  {255, 437},
};

const TCodePageTable* FindTable(uint16_t codePage) {
    auto it = std::find_if(SingleByteCodePages.begin(), SingleByteCodePages.end(),
                           [&](const TCodePageTable& t) { return t.CodePage == codePage; });
    return it == SingleByteCodePages.end() ? nullptr : &*it;
}

// A high byte outside these ranges stands alone, so its '?' leaves no byte pending.
bool IsLeadByte(uint16_t codePage, uint8_t byte) {
    switch (codePage) {
    case 932: // Shift-JIS; 0xA1..0xDF are one-byte katakana
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 1361: // Johab
        return (byte >= 0x84 && byte <= 0xD3) || (byte >= 0xD8 && byte <= 0xDE) ||
               (byte >= 0xE0 && byte <= 0xF9);
    default: // GBK, Unified Hangul, Big5
        return byte >= 0x81 && byte <= 0xFE;
    }
}

} // namespace

std::optional<uint16_t> CodePageOfCharset(int32_t charset) {
    for (const TCharsetPage& entry : CharsetPages)
        if (entry.Charset == charset) return entry.CodePage;
    return std::nullopt;
}

bool IsDoubleByteCodePage(uint16_t codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
           codePage == 1361;
}

std::optional<uint8_t> TCodePageDecoder::Decode(uint16_t codePage, uint8_t byte) {
    // The trail byte is dropped whatever its value, even below 0x80. With 932, the bytes 0x82 then
    // 0x41 yield a single '?'.
    if (FTrailPending) {
        FTrailPending = false;
        return std::nullopt;
    }
    if (byte < 0x80) return byte;
    if (IsDoubleByteCodePage(codePage)) {
        // No character of these pages but the ASCII ones exists in cp1252.
        FTrailPending = IsLeadByte(codePage, byte);
        return '?';
    }
    const TCodePageTable* table = FindTable(codePage);
    if (!table) return byte;
    // Byte 0xE9 reads Upper[0x69]. A code point that UnicodeToCp1252 gives no byte for becomes
    // '?'.
    return UnicodeToCp1252(table->Upper[byte - 0x80]).value_or('?');
}

std::string CodePageToCp1252(uint16_t codePage, std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each call uses a fresh decoder, so a lead byte at the end of `bytes` yields its '?' and
    // nothing carries over into the next call.
    TCodePageDecoder decoder;
    for (char c : bytes)
        if (auto byte = decoder.Decode(codePage, static_cast<uint8_t>(c)))
            out.push_back(static_cast<char>(*byte));
    return out;
}

} // namespace taldrin
