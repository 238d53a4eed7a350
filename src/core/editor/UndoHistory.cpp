/*
 * Keeps one topic's steps in a deque: the first FApplied are applied and the rest wait for redo.
 * Push cuts off the redo steps before appending. Push and SetLimit trim to the limit through
 * DropOldest, which shifts FSaved so AtSavePoint still matches or can never match again.
 */
#include "editor/UndoHistory.h"

#include <algorithm>

namespace taldrin {

size_t TUndoChange::Bytes() const {
    // Capacity rather than size is counted, so reserved but unused slots show in the figure too.
    size_t n = sizeof(TUndoChange) + Elements.capacity() * sizeof(TChar);
    for (const TChar& e : Elements)
        n += e.ExtraBytes();
    return n;
}

size_t TUndoStep::Bytes() const {
    size_t n = sizeof(TUndoStep) + Name.capacity() +
               (Changes.capacity() - Changes.size()) * sizeof(TUndoChange);
    for (const TUndoChange& change : Changes)
        n += change.Bytes();
    return n;
}

const std::string& TUndoHistory::UndoName() const {
    static const std::string none;
    return CanUndo() ? FSteps[FApplied - 1].Name : none;
}

const std::string& TUndoHistory::RedoName() const {
    static const std::string none;
    return CanRedo() ? FSteps[FApplied].Name : none;
}

void TUndoHistory::Push(TUndoStep step) {
    // Saved at 3, undone to 1, then pushed: steps 2 and 3 are erased, so the saved state is gone
    // for good.
    if (FSaved > static_cast<int64_t>(FApplied)) FSaved = -1; // the saved state was undone away
    FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FApplied), FSteps.end());
    FSteps.push_back(std::move(step));
    FApplied = FSteps.size();
    // A negative limit counts as zero, which drops even the step just pushed.
    while (FSteps.size() > static_cast<size_t>(std::max(FLimit, 0)))
        DropOldest();
}

TUndoStep* TUndoHistory::OpenTail() {
    if (FApplied == 0 || FApplied != FSteps.size()) return nullptr;
    TUndoStep& last = FSteps.back();
    return last.Sealed ? nullptr : &last;
}

void TUndoHistory::Seal() {
    if (FApplied > 0) FSteps[FApplied - 1].Sealed = true;
}

void TUndoHistory::SetLimit(int32_t limit) {
    FLimit = limit;
    while (FSteps.size() > static_cast<size_t>(std::max(FLimit, 0))) {
        if (FApplied == 0) {
            // Only redo steps are left to drop: the newest go first.
            FSteps.pop_back();
            // A save point beyond the remaining steps lay in the redo steps just removed.
            if (FSaved > static_cast<int64_t>(FSteps.size())) FSaved = -1;
        } else {
            DropOldest();
        }
    }
}

void TUndoHistory::DropOldest() {
    FSteps.pop_front();
    if (FApplied > 0) --FApplied;
    // The state before the dropped step can no longer be reached.
    FSaved = FSaved > 0 ? FSaved - 1 : -1;
}

size_t TUndoHistory::Bytes() const {
    size_t n = sizeof(TUndoHistory);
    for (const TUndoStep& step : FSteps)
        n += step.Bytes();
    return n;
}

} // namespace taldrin
