/*
 * Packs the sorted entries into leaf pages in order and links each leaf to its neighbours. It then
 * builds index levels bottom-up from each page's first key and page number until one page, the
 * root, remains. Leaves are pages 0..n-1, and each index level follows the one below it. The
 * output is the header followed by every page, each padded to the page size with its unused byte
 * count in front.
 */
#include "helpfile/BTreeWriter.h"

#include <stdexcept>

#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

namespace {

// Leaf header: unused bytes, entry count, previous page, next page. An index header holds unused
// bytes, key count and the first child's page.
constexpr size_t kLeafHeader = 8;
constexpr size_t kIndexHeader = 6;

struct TPage {
    std::string Bytes;
    std::string FirstKey;
};

void Finish(TPage& page, size_t pageSize) {
    uint32_t unused = static_cast<uint32_t>(pageSize - page.Bytes.size());
    page.Bytes[0] = static_cast<char>(unused & 0xFF);
    page.Bytes[1] = static_cast<char>(unused >> 8);
    page.Bytes.resize(pageSize, '\0');
}

void SetCount(TPage& page, uint32_t count) {
    page.Bytes[2] = static_cast<char>(count & 0xFF);
    page.Bytes[3] = static_cast<char>(count >> 8);
}

} // namespace

std::string BuildBTree(const std::vector<TBTreeEntry>& entries, const TBTreeLayout& layout,
                       std::vector<std::pair<uint32_t, uint16_t>>* leafStarts) {
    const size_t pageSize = layout.PageSize;
    std::vector<TPage> pages;
    // Leaf pages, in key order.
    std::vector<std::pair<std::string, uint16_t>> level; // first key, page number
    uint32_t count = 0;
    size_t entryNumber = 0;
    auto newLeaf = [&] {
        pages.push_back({});
        TBytesOut h;
        h.U16(0);
        h.U16(0);
        // The page before the new one is its previous leaf, and the first leaf gets 0xFFFF. A leaf
        // has no next page until another leaf follows.
        h.U16(pages.size() >= 2 ? static_cast<uint32_t>(pages.size() - 2) : 0xFFFF);
        h.U16(0xFFFF);
        pages.back().Bytes = std::move(h.Data);
        count = 0;
        if (leafStarts)
            leafStarts->emplace_back(static_cast<uint32_t>(entryNumber),
                                     static_cast<uint16_t>(pages.size() - 1));
    };
    newLeaf();
    for (const TBTreeEntry& e : entries) {
        size_t size = e.Key.size() + e.Data.size();
        // With 2048-byte pages, key plus data may take at most 2040 bytes.
        if (size + kLeafHeader > pageSize)
            throw std::length_error("B+ tree entry larger than a page");
        if (pages.back().Bytes.size() + size > pageSize) {
            SetCount(pages.back(), count);
            newLeaf();
            // link the previous leaf forward
            TPage& prev = pages[pages.size() - 2];
            uint32_t next = static_cast<uint32_t>(pages.size() - 1);
            prev.Bytes[6] = static_cast<char>(next & 0xFF);
            prev.Bytes[7] = static_cast<char>(next >> 8);
        }
        // A tree with no entries keeps one leaf with no entries and an empty first key.
        if (count == 0) pages.back().FirstKey = e.Key;
        pages.back().Bytes += e.Key;
        pages.back().Bytes += e.Data;
        ++count;
        ++entryNumber;
    }
    SetCount(pages.back(), count);
    for (size_t i = 0; i < pages.size(); ++i)
        level.emplace_back(pages[i].FirstKey, static_cast<uint16_t>(i));
    uint32_t levels = 1;
    // Index pages until one page holds the level.
    while (level.size() > 1) {
        std::vector<std::pair<std::string, uint16_t>> upper;
        size_t i = 0;
        while (i < level.size()) {
            TPage page;
            TBytesOut h;
            h.U16(0);
            h.U16(0);
            // The first child goes in without a key. Each further child adds its first key and a
            // 2-byte page number, and only those are counted, so a page over 5 children has count
            // 4.
            h.U16(level[i].second);
            page.Bytes = std::move(h.Data);
            page.FirstKey = level[i].first;
            uint32_t n = 0;
            ++i;
            while (i < level.size() && page.Bytes.size() + level[i].first.size() + 2 <= pageSize) {
                page.Bytes += level[i].first;
                page.Bytes += static_cast<char>(level[i].second & 0xFF);
                page.Bytes += static_cast<char>(level[i].second >> 8);
                ++n;
                ++i;
            }
            SetCount(page, n);
            // Page numbers are 16 bits, and 0xFFFF marks no page, so every page number must stay
            // below it.
            if (pages.size() >= 0xFFFF) throw std::length_error("B+ tree too large");
            upper.emplace_back(page.FirstKey, static_cast<uint16_t>(pages.size()));
            pages.push_back(std::move(page));
        }
        level = std::move(upper);
        ++levels;
    }
    TBytesOut out;
    out.U16(0x293B);
    out.U16(layout.Flags);
    out.U16(layout.PageSize);
    out.Fixed(layout.Structure, 16);
    out.U16(0);
    out.U16(0); // page splits
    // The one page left is the root. A tree with a single leaf has that leaf, page 0, as its root
    // and one level.
    out.U16(level.front().second);
    out.U16(0xFFFF);
    out.U16(static_cast<uint32_t>(pages.size()));
    out.U16(levels);
    out.U32(static_cast<uint32_t>(entries.size()));
    for (TPage& p : pages) {
        // Padding only here keeps Bytes.size() the content length for the fit checks above.
        Finish(p, pageSize);
        out.Bytes(p.Bytes);
    }
    return std::move(out.Data);
}

} // namespace taldrin::hlp
