#include "project/CharList.h"

#include <algorithm>

namespace taldrin {

void TCharList::MoveGapTo(size_t pos) {
    if (FGapLen == 0) {
        FGapStart = pos;
        return;
    }
    if (pos < FGapStart) {
        // Elements [pos, gapStart) move to the far side of the gap.
        std::move_backward(FItems.begin() + static_cast<ptrdiff_t>(pos),
                           FItems.begin() + static_cast<ptrdiff_t>(FGapStart),
                           FItems.begin() + static_cast<ptrdiff_t>(FGapStart + FGapLen));
    } else if (pos > FGapStart) {
        std::move(FItems.begin() + static_cast<ptrdiff_t>(FGapStart + FGapLen),
                  FItems.begin() + static_cast<ptrdiff_t>(pos + FGapLen),
                  FItems.begin() + static_cast<ptrdiff_t>(FGapStart));
    }
    FGapStart = pos;
}

void TCharList::GrowGap(size_t atLeast) {
    // The gap grows with the content but stays small beside it, so an edited
    // topic keeps close to sizeof(TChar) bytes per element.
    size_t n = size();
    size_t extra = std::max(atLeast, std::clamp<size_t>(n / 16, 64, 16384));
    std::vector<TChar> grown;
    grown.reserve(FItems.size() + extra);
    for (size_t i = 0; i < FGapStart; ++i) grown.push_back(std::move(FItems[i]));
    grown.resize(FGapStart + FGapLen + extra);
    for (size_t i = FGapStart + FGapLen; i < FItems.size(); ++i) grown.push_back(std::move(FItems[i]));
    FItems = std::move(grown);
    FGapLen += extra;
}

void TCharList::Insert(size_t pos, TChar item) {
    if (pos > size()) pos = size();
    MoveGapTo(pos);
    if (FGapLen == 0) GrowGap(1);
    FItems[FGapStart] = std::move(item);
    ++FGapStart;
    --FGapLen;
}

void TCharList::ReserveAt(size_t pos, size_t n) {
    if (pos > size()) pos = size();
    MoveGapTo(pos);
    if (FGapLen < n) GrowGap(n - FGapLen);
}

void TCharList::Erase(size_t pos, size_t count) {
    if (pos >= size()) return;
    count = std::min(count, size() - pos);
    MoveGapTo(pos);
    // The removed elements join the gap; their heap parts are freed now.
    for (size_t i = 0; i < count; ++i) FItems[FGapStart + FGapLen + i] = TChar();
    FGapLen += count;
}

void TCharList::Clear() {
    FItems.clear();
    FItems.shrink_to_fit();
    FGapStart = FGapLen = 0;
}

void TCharList::Reserve(size_t n) {
    if (n > size() && FGapLen < n - size()) {
        MoveGapTo(size());
        size_t need = n - size() - FGapLen;
        // Exactly the room asked for: readers know their element count.
        std::vector<TChar> grown;
        grown.reserve(FItems.size() + need);
        for (size_t i = 0; i < FGapStart; ++i) grown.push_back(std::move(FItems[i]));
        grown.resize(FItems.size() + need);
        FItems = std::move(grown);
        FGapLen += need;
    }
}

} // namespace taldrin
