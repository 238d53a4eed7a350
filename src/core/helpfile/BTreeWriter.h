#pragma once
// The B+ trees of a help file: fixed-size pages, entries sorted in leaf pages
// linked both ways, index pages above them that lead to the leaf for a key.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin::hlp {

struct TBTreeEntry {
    std::string Key;  // the key as stored, e.g. a name with its zero byte
    std::string Data; // what follows the key in a leaf entry
};

struct TBTreeLayout {
    uint16_t PageSize = 2048;
    uint16_t Flags = 0x0002;
    std::string Structure; // e.g. "L4": what an entry holds
};

// The tree (header and pages) of `entries`, which must be sorted. When
// `leafStarts` is given it receives, per leaf page, the number of the first
// entry on it and the page number.
std::string BuildBTree(const std::vector<TBTreeEntry>& entries, const TBTreeLayout& layout,
                       std::vector<std::pair<uint32_t, uint16_t>>* leafStarts = nullptr);

} // namespace taldrin::hlp
