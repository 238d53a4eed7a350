#pragma once
// The byte tables of the single-byte code pages an RTF file may declare;
// the data comes from scripts/make_code_page_tables.py.
#include <array>
#include <cstdint>

namespace taldrin {

struct TCodePageTable {
    uint16_t CodePage;
    // The code points of the bytes 0x80..0xFF; 0xFFFD where the page has none.
    std::array<char16_t, 128> Upper;
};

extern const std::array<TCodePageTable, 12> SingleByteCodePages;

} // namespace taldrin
