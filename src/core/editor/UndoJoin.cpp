// Grouping: a run of typed characters is one step, and so is a run of
// Backspace or Delete presses, as long as the caret was not moved by other
// means, no break was typed and the formatting stayed the same.
#include "editor/EditRecorder.h"
#include "editor/Editor.h"

namespace taldrin {

namespace {

bool SameLook(const TChar& a, const TChar& b) {
    return a.FontName == b.FontName && a.FontSize == b.FontSize && a.Color == b.Color &&
           a.FontStyle == b.FontStyle && a.Kind == b.Kind && a.JumpType == b.JumpType &&
           a.JumpKind == b.JumpKind && a.Jump == b.Jump;
}

bool HasBreak(const TEditor& editor, int32_t pos, int32_t count) {
    for (int32_t i = pos; i < pos + count; ++i)
        if (IsBreak(editor.CodeAt(i)) || editor.CodeAt(i) == chBitmap ||
            editor.CodeAt(i) == chButton)
            return true;
    return false;
}

} // namespace

bool TEditRecorder::Join(TUndoHistory& history) {
    TUndoStep& step = FStep;
    if (step.Merge == TUndoMerge::umTyping) {
        // A step that typed a break ends the run, and joins none.
        const TUndoChange& last = step.Changes.back();
        if (last.Kind == TUndoChange::ucInserted && HasBreak(FEditor, last.Pos, last.Count))
            step.Sealed = true;
    }
    TUndoStep* tail = history.OpenTail();
    if (step.Sealed || !tail || tail->Merge != step.Merge || step.Changes.size() != 1 ||
        tail->Changes.empty() || !tail->After.SamePlace(step.Before))
        return false;
    TUndoChange& next = step.Changes.front();
    TUndoChange& prev = tail->Changes.back();
    switch (step.Merge) {
    case TUndoMerge::umNone:
        return false;
    case TUndoMerge::umTyping: {
        if (next.Kind != TUndoChange::ucInserted || prev.Kind != TUndoChange::ucInserted ||
            prev.Pos + prev.Count != next.Pos || next.Pos != step.Before.CaretPos)
            return false;
        // New formatting starts a new step.
        const TChar* before = FEditor.ElementAt(next.Pos - 1);
        const TChar* first = FEditor.ElementAt(next.Pos);
        if (!before || !first || !SameLook(*before, *first)) return false;
        prev.Count += next.Count;
        break;
    }
    case TUndoMerge::umDeleting: {
        if (next.Kind != TUndoChange::ucDeleted || prev.Kind != TUndoChange::ucDeleted ||
            tail->Changes.size() != 1)
            return false;
        if (next.Pos + next.Count == prev.Pos) {
            // Backspace: the element before the run.
            prev.Elements.insert(prev.Elements.begin(),
                                 std::make_move_iterator(next.Elements.begin()),
                                 std::make_move_iterator(next.Elements.end()));
            prev.Pos = next.Pos;
        } else if (next.Pos == prev.Pos) {
            // Delete: the element after it.
            prev.Elements.insert(prev.Elements.end(),
                                 std::make_move_iterator(next.Elements.begin()),
                                 std::make_move_iterator(next.Elements.end()));
        } else {
            return false;
        }
        prev.Count += next.Count;
        break;
    }
    }
    tail->After = step.After;
    return true;
}

} // namespace taldrin
