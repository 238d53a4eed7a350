#pragma once
// TLineHeights: the editor's line-height table. Entry n is the height in
// pixels at which line n was last painted or edited; 0 means never
// measured, and the caller then takes the default height.
//
// The table is indexed by line number and is not shifted when lines are
// inserted or removed: an entry keeps its value until its line is painted
// again. Beside the entries it keeps two Fenwick trees - the sum of the
// stored heights and the number of measured lines - so that the top of any
// line is a sum of O(log n) terms, whatever the default height is.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace taldrin {

class TLineHeights {
  public:
    explicit TLineHeights(size_t entries);

    size_t Size() const { return FHeights.size(); }
    // The stored height of line n; 0 for lines outside the table.
    uint16_t Stored(int32_t n) const {
        return n >= 0 && static_cast<size_t>(n) < FHeights.size() ? FHeights[static_cast<size_t>(n)]
                                                                  : 0;
    }
    // Stores h as the height of line n; the table grows as needed.
    void Set(int32_t n, uint16_t h);
    // Makes the table hold at least `entries` entries.
    void Reserve(size_t entries);

    // Over lines 0..n-1: the sum of the stored heights and the number of
    // lines with a stored height (lines outside the table count as not measured).
    int64_t StoredSum(int32_t n) const;
    int32_t MeasuredCount(int32_t n) const;

  private:
    void Grow(size_t entries);

    std::vector<uint16_t> FHeights;
    std::vector<int64_t> FSum;   // Fenwick tree, 1-based
    std::vector<int32_t> FCount; // Fenwick tree, 1-based
};

} // namespace taldrin
