/*
 * Keeps per-line pixel heights plus two Fenwick trees over them, so the prefix sum of heights and
 * the count of measured lines cost O(log n) each. Set writes an entry and pushes the difference up
 * both trees; Reserve and Grow enlarge the table and rebuild the trees.
 */
#include "editor/LineHeights.h"

#include <algorithm>

namespace taldrin {

TLineHeights::TLineHeights(size_t entries)
    : FHeights(entries, 0), FSum(entries + 1, 0), FCount(entries + 1, 0) {}

void TLineHeights::Grow(size_t entries) {
    FHeights.resize(entries, 0);
    // Rebuild both trees in linear time.
    FSum.assign(entries + 1, 0);
    FCount.assign(entries + 1, 0);
    for (size_t i = 1; i <= entries; ++i) {
        FSum[i] += FHeights[i - 1];
        FCount[i] += FHeights[i - 1] != 0;
        // i & (~i + 1) is i's lowest set bit; for i = 6 it is 2, so node 6 adds into node 8.
        size_t parent = i + (i & (~i + 1));
        if (parent <= entries) {
            FSum[parent] += FSum[i];
            FCount[parent] += FCount[i];
        }
    }
}

void TLineHeights::Reserve(size_t entries) {
    // Doubling keeps a run of growing Set calls to few linear rebuilds.
    if (entries > FHeights.size()) Grow(std::max(entries, FHeights.size() * 2));
}

void TLineHeights::Set(int32_t n, uint16_t h) {
    if (n < 0) return;
    size_t at = static_cast<size_t>(n);
    Reserve(at + 1);
    uint16_t old = FHeights[at];
    if (old == h) return;
    FHeights[at] = h;
    // Signed deltas: lowering 20 to 0 gives dSum -20 and dCount -1.
    int64_t dSum = static_cast<int64_t>(h) - old;
    int32_t dCount = (h != 0) - (old != 0);
    for (size_t i = at + 1; i < FSum.size(); i += i & (~i + 1)) {
        FSum[i] += dSum;
        FCount[i] += dCount;
    }
}

int64_t TLineHeights::StoredSum(int32_t n) const {
    int64_t sum = 0;
    // n is clamped to [0, Size()], so lines beyond the table add nothing.
    for (size_t i = std::min(static_cast<size_t>(std::max(n, 0)), FHeights.size()); i > 0;
         i -= i & (~i + 1))
        sum += FSum[i];
    return sum;
}

int32_t TLineHeights::MeasuredCount(int32_t n) const {
    int32_t count = 0;
    for (size_t i = std::min(static_cast<size_t>(std::max(n, 0)), FHeights.size()); i > 0;
         i -= i & (~i + 1))
        count += FCount[i];
    return count;
}

} // namespace taldrin
