#include "editor/LineIndex.h"

#include <algorithm>

#include "project/Types.h"

namespace taldrin {

void TLineIndex::Clear() {
    FPos.clear();
    FStepIndex = 0;
    FStep = 0;
}

void TLineIndex::Rebuild(const uint8_t* text, int32_t len) {
    Clear();
    for (int32_t i = 0; i < len; ++i)
        if (IsBreak(text[i])) FPos.push_back(i);
}

int32_t TLineIndex::BreaksBefore(int32_t pos) const {
    // Both parts are sorted: the stored values before the step, and the
    // stored values plus the shift from the step on.
    auto begin = FPos.begin();
    auto step = begin + FStepIndex;
    auto below = std::lower_bound(begin, step, pos);
    if (below != step) return static_cast<int32_t>(below - begin);
    return static_cast<int32_t>(std::lower_bound(step, FPos.end(), pos - FStep) - begin);
}

void TLineIndex::MoveStepTo(int32_t k) {
    if (FStep == 0) {
        FStepIndex = k;
        return;
    }
    if (k > FStepIndex) {
        for (int32_t j = FStepIndex; j < k; ++j)
            FPos[static_cast<size_t>(j)] += FStep;
    } else {
        for (int32_t j = k; j < FStepIndex; ++j)
            FPos[static_cast<size_t>(j)] -= FStep;
    }
    FStepIndex = k;
    if (FStepIndex == BreakCount()) FStep = 0; // no break is left to shift
}

void TLineIndex::Inserted(int32_t pos, const uint8_t* codes, int32_t n) {
    if (n <= 0) return;
    int32_t k = BreaksBefore(pos);
    MoveStepTo(k);
    FStep += n;
    std::vector<int32_t> added;
    for (int32_t j = 0; j < n; ++j)
        if (IsBreak(codes[j])) added.push_back(pos + j);
    if (added.empty()) return;
    // The new breaks lie before the step: they are stored as they are.
    FPos.insert(FPos.begin() + k, added.begin(), added.end());
    FStepIndex += static_cast<int32_t>(added.size());
}

void TLineIndex::Deleted(int32_t pos, int32_t n) {
    if (n <= 0) return;
    int32_t lo = BreaksBefore(pos);
    int32_t hi = BreaksBefore(pos + n);
    MoveStepTo(hi);
    FStep -= n;
    FPos.erase(FPos.begin() + lo, FPos.begin() + hi);
    FStepIndex = lo;
    if (FStepIndex == BreakCount()) FStep = 0;
}

} // namespace taldrin
