/*
 * Records the editor's edits as undo steps and replays them. Begin and End nest: only the
 * outermost pair opens and commits a step, with the caret state saved before and after. Each
 * primitive asks Takes whether to record. That call picks the history of the content being
 * changed, flushes the open step when the content switches, and drops the history when a change
 * happens outside any step. Commit either joins the step to the last one or pushes it. Undo and
 * Redo set FApplying while Apply swaps elements back in, which keeps the primitives' own reports
 * out of the history. The session's modified flag follows the histories' save points.
 */
#include "editor/EditRecorder.h"

#include <algorithm>
#include <cstdlib>

#include "editor/Editor.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// Bitmaps, buttons and breaks change row layout when they are inserted or removed, so Apply
// repaints whole rows for them.
bool RowChanger(uint8_t code) {
    return code == chBitmap || code == chButton || IsBreak(code);
}

} // namespace

// --- Steps ----------------------------------------------------------------

void TEditRecorder::Begin(const char* name, TUndoMerge merge) {
    // The primitives Undo and Redo call open no steps of their own.
    if (FDepth++ == 0 && !FApplying) {
        // Before a new step opens, any change of the modified flag made elsewhere is noted, so it
        // is not credited to this step.
        NoteOutsideChanges();
        FStep = TUndoStep{};
        FStep.Name = name ? name : "Edit";
        // An unnamed step never merges with its neighbours.
        FStep.Merge = name ? merge : TUndoMerge::umNone;
        FStep.Before = CaretState();
        // The target history stays unset until the first recorded change picks it in Takes.
        FHistory = nullptr;
    }
    // Inner scopes join the step; the outermost command names it.
}

void TEditRecorder::End() {
    // Only the outermost End commits. While Apply runs, Begin opens nothing, so End commits
    // nothing either.
    if (FDepth == 0 || --FDepth > 0 || FApplying) return;
    Commit();
}

void TEditRecorder::Flush() {
    if (FDepth == 0) return;
    // The name and merge rule survive the commit, so the rest of the command keeps recording as
    // the same step for the new content.
    TUndoStep rest;
    rest.Name = FStep.Name;
    rest.Merge = FStep.Merge;
    Commit();
    // The rest of the open step belongs to the content shown next.
    FStep = std::move(rest);
    FStep.Before = CaretState();
}

TCaretState TEditRecorder::CaretState() const {
    return {FEditor.FCaretPos, FEditor.FSelStart, FEditor.FSelEnd};
}

void TEditRecorder::RestoreCaretState(const TCaretState& state) {
    // The step's positions may lie past the current text, so each one is clamped. A SelEnd of -1
    // means there is no selection.
    FEditor.FCaretPos = std::clamp(state.CaretPos, 0, FEditor.FTextLen);
    FEditor.FSelStart = std::clamp(state.SelStart, 0, FEditor.FTextLen);
    FEditor.FSelEnd = state.SelEnd == -1 ? -1 : std::clamp(state.SelEnd, 0, FEditor.FTextLen);
    FEditor.FSelLength = FEditor.FSelEnd == -1 ? 0 : std::abs(FEditor.FSelStart - FEditor.FSelEnd);
}

void TEditRecorder::Commit() {
    // The target is cleared first, so the next step starts without one whether or not this one is
    // kept.
    TUndoHistory* history = FHistory;
    FHistory = nullptr;
    if (FStep.Empty()) {
        // A caret moved by other means than typing ends the typing run.
        if (!CaretState().SamePlace(FStep.Before))
            if (TUndoHistory* shown = FEditor.UndoHistoryOf(false)) shown->Seal();
        return;
    }
    if (!history) return;
    FStep.After = CaretState();
    // Join merges with the history's last step when this one continues it. Otherwise the step is
    // pushed as a new one.
    if (!Join(*history)) history->Push(std::move(FStep));
    FStep = TUndoStep{};
    // Marking the flag's current Sets() value as seen keeps the edit's own SetModifiedFlags from
    // counting as an outside change.
    FEditor.FSession.SavePoint.SeenSets = FEditor.FSession.Modified.Sets();
}

// --- What the primitives report -------------------------------------------

bool TEditRecorder::Takes() {
    // While undoing or redoing, Apply moves the elements itself, so the primitives' reports are
    // ignored.
    if (FApplying) return false;
    if (FSuspended > 0 || FDepth == 0) {
        // Content changed behind the history's back: its steps no longer fit.
        if (FEditor.UndoHistoryOf(false)) FEditor.DropUndoHistory();
        return false;
    }
    TUndoHistory* shown = FEditor.UndoHistoryOf(true);
    if (!shown) return false;
    // A change to other content than the open step's sends what was recorded so far to its own
    // history first.
    if (FHistory && FHistory != shown) Flush();
    FHistory = shown;
    return true;
}

void TEditRecorder::Inserted(int32_t pos, int32_t count) {
    if (count <= 0 || !Takes()) return;
    std::vector<TUndoChange>& changes = FStep.Changes;
    // A run typed or inserted piece by piece stays one change.
    if (!changes.empty()) {
        TUndoChange& last = changes.back();
        // For example, a last insert at Pos 10 with Count 3 followed by an insert of 1 at position
        // 13 becomes Pos 10 with Count 4.
        if (last.Kind == TUndoChange::ucInserted && last.Pos + last.Count == pos) {
            last.Count += count;
            return;
        }
    }
    changes.push_back({TUndoChange::ucInserted, pos, count, {}});
}

void TEditRecorder::Deleting(int32_t pos, int32_t count) {
    if (count <= 0 || !Takes()) return;
    TUndoChange change{TUndoChange::ucDeleted, pos, count, {}};
    change.Elements.reserve(static_cast<size_t>(count));
    // The elements are about to be freed: they move into the step instead.
    for (int32_t i = pos; i < pos + count; ++i)
        change.Elements.push_back(std::move(*FEditor.ElementAt(i)));
    FStep.Changes.push_back(std::move(change));
}

void TEditRecorder::Changing(int32_t lo, int32_t hi) {
    lo = std::max(lo, 0);
    hi = std::min(hi, FEditor.FTextLen);
    if (hi <= lo || !Takes()) return;
    if (!FStep.Changes.empty()) {
        // Elements just inserted, or already kept, by this step need no copy.
        const TUndoChange& last = FStep.Changes.back();
        // A range inside a preceding insert vanishes when that insert is undone. A range inside an
        // earlier change copy already holds the older state.
        if (last.Kind != TUndoChange::ucDeleted && lo >= last.Pos && hi <= last.Pos + last.Count)
            return;
    }
    TUndoChange change{TUndoChange::ucChanged, lo, hi - lo, {}};
    change.Elements.reserve(static_cast<size_t>(hi - lo));
    for (int32_t i = lo; i < hi; ++i)
        change.Elements.push_back(*FEditor.ElementAt(i));
    FStep.Changes.push_back(std::move(change));
}

// --- The modified flag ------------------------------------------------------

void TEditRecorder::NoteOutsideChanges() {
    TSession& session = FEditor.FSession;
    TContentSavePoint& point = session.SavePoint;
    // Nothing has set the flag since the last look.
    if (session.Modified.Sets() == point.SeenSets) return;
    // A change the histories do not know about keeps the content modified even when undo returns
    // to a save point.
    if (session.Modified) {
        point.OutsideChange = true;
    } else {
        // Saved, opened or started afresh: this content is the saved one.
        FEditor.MarkHistoriesSaved();
        point.OutsideChange = false;
    }
    point.SeenSets = session.Modified.Sets();
}

void TEditRecorder::FollowSavePoint() {
    TSession& session = FEditor.FSession;
    // The content counts as modified if an outside change happened or any history is away from its
    // save point.
    session.Modified = session.SavePoint.OutsideChange || !FEditor.HistoriesAtSavePoint();
    session.SavePoint.SeenSets = session.Modified.Sets();
}

// --- Undo and redo ----------------------------------------------------------

void TEditRecorder::Apply(TUndoChange& change, bool undo, int32_t& low, bool& rows) {
    low = std::min(low, change.Pos);
    // Elements go back in when undoing a deletion or redoing an insertion. For example, ucDeleted
    // with undo gives true == true, and ucInserted with redo gives false == false.
    bool insert = (change.Kind == TUndoChange::ucDeleted) == undo;
    switch (change.Kind) {
    case TUndoChange::ucChanged:
        // Swapping leaves the other version in the change, ready for the opposite direction.
        for (int32_t k = 0; k < change.Count; ++k)
            if (TChar* e = FEditor.ElementAt(change.Pos + k))
                std::swap(*e, change.Elements[static_cast<size_t>(k)]);
        rows = true; // fonts and sizes change row heights
        return;
    case TUndoChange::ucInserted:
    case TUndoChange::ucDeleted:
        if (insert) {
            std::string codes;
            codes.reserve(change.Elements.size());
            for (const TChar& e : change.Elements) {
                codes += static_cast<char>(e.Ch);
                rows = rows || RowChanger(e.Ch);
            }
            // The codes are inserted first to make room. The saved elements are then moved over
            // the default ones that InsertText made.
            FEditor.InsertText(codes, change.Pos);
            for (size_t k = 0; k < change.Elements.size(); ++k)
                *FEditor.ElementAt(change.Pos + static_cast<int32_t>(k)) =
                    std::move(change.Elements[k]);
            // Swapping with an empty vector releases the storage as well as the elements.
            std::vector<TChar>().swap(change.Elements);
        } else {
            change.Elements.reserve(static_cast<size_t>(change.Count));
            for (int32_t i = change.Pos; i < change.Pos + change.Count; ++i) {
                TChar& e = *FEditor.ElementAt(i);
                rows = rows || RowChanger(e.Ch);
                change.Elements.push_back(std::move(e));
            }
            // The elements are moved out before DeleteChars removes their slots. Its own report is
            // ignored because FApplying is set.
            FEditor.DeleteChars(change.Pos, change.Count);
        }
        return;
    }
}

void TEditRecorder::Repaint(int32_t low, bool rows) {
    FEditor.FHoverPos = -1;
    if (FEditor.FSelEnd != -1) {
        // The restored selection is painted with the rows.
        low = std::min(low, FEditor.SelLow());
        rows = true;
    }
    // Row changes repaint from the line holding low. Otherwise only from position low onward.
    if (rows)
        FEditor.Redraw(FEditor.LineOfPos(low), false);
    else
        FEditor.RedrawFrom(low, false);
    FEditor.FitToContent();
    FEditor.UpdateCaret();
    FEditor.CaretMoved();
}

void TEditRecorder::Undo() {
    // No undo or redo while a step is open.
    if (FDepth > 0) return;
    NoteOutsideChanges();
    TUndoHistory* history = FEditor.UndoHistoryOf(false);
    if (!history || !history->CanUndo()) return;
    TUndoStep& step = history->UndoStep();
    FEditor.SetSelEnd(-1);
    FApplying = true;
    // low starts at the text length and falls to the smallest changed position.
    int32_t low = FEditor.FTextLen;
    bool rows = false;
    // Undo applies the changes last to first, and Redo applies them first to last.
    for (auto it = step.Changes.rbegin(); it != step.Changes.rend(); ++it)
        Apply(*it, true, low, rows);
    FApplying = false;
    history->Undone();
    // The caret and selection return to where they were before the step. Redo uses the state after
    // it instead.
    RestoreCaretState(step.Before);
    FollowSavePoint();
    Repaint(low, rows);
}

void TEditRecorder::Redo() {
    if (FDepth > 0) return;
    NoteOutsideChanges();
    TUndoHistory* history = FEditor.UndoHistoryOf(false);
    if (!history || !history->CanRedo()) return;
    TUndoStep& step = history->RedoStep();
    FEditor.SetSelEnd(-1);
    FApplying = true;
    int32_t low = FEditor.FTextLen;
    bool rows = false;
    for (TUndoChange& change : step.Changes)
        Apply(change, false, low, rows);
    FApplying = false;
    history->Redone();
    RestoreCaretState(step.After);
    FollowSavePoint();
    Repaint(low, rows);
}

} // namespace taldrin
