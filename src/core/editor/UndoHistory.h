#pragma once
// TUndoHistory: the undo and redo steps of one topic's content.
//
// A step is a list of changes in the order they were made. Each change keeps
// only what it needs to be turned back and forth:
//   - an insertion keeps its range; the inserted elements stay in the topic
//     and come into the change only while it is undone (for the redo);
//   - a deletion keeps the removed elements, moved out of the topic;
//   - a change in place keeps the other version of the elements it touched,
//     which undo and redo swap with the topic's.
// So a step never holds a copy of the topic, and a typed character costs a
// few bytes of history.
//
// The history belongs to its topic (TTopicItem::EditState): it moves with
// the topic and is dropped with it. The editor turns the changes back and
// forth (EditorUndo.cpp); the history only keeps the steps in order, groups
// typing and knows where the project was last saved.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "project/Char.h"
#include "project/Topics.h"

namespace taldrin {

struct TUndoChange {
    enum TKind : uint8_t { ucInserted, ucDeleted, ucChanged };
    TKind Kind = ucInserted;
    int32_t Pos = 0;
    int32_t Count = 0;
    // ucDeleted: the removed elements while the change is applied.
    // ucInserted: the inserted elements while the change is undone.
    // ucChanged: the other version of elements [Pos, Pos + Count).
    std::vector<TChar> Elements;

    size_t Bytes() const;
};

// How a step may join the one before it.
enum class TUndoMerge : uint8_t {
    umNone,     // never
    umTyping,   // typed characters at the caret
    umDeleting, // Backspace and Delete, one element at a time
};

// Caret and selection, as the editor holds them.
struct TCaretState {
    int32_t CaretPos = 0;
    int32_t SelStart = 0;
    int32_t SelEnd = -1;
    bool operator==(const TCaretState&) const = default;
    // The same caret and the same selection; the anchor of no selection
    // does not count.
    bool SamePlace(const TCaretState& o) const {
        return CaretPos == o.CaretPos &&
               ((SelEnd == -1 && o.SelEnd == -1) || (SelStart == o.SelStart && SelEnd == o.SelEnd));
    }
};

struct TUndoStep {
    std::string Name; // "Typing", "Paste", ... as the menu shows it after "Undo "
    TUndoMerge Merge = TUndoMerge::umNone;
    // Nothing may join this step any more (a break was typed, the caret moved).
    bool Sealed = false;
    TCaretState Before, After;
    std::vector<TUndoChange> Changes;

    bool Empty() const { return Changes.empty(); }
    size_t Bytes() const;
};

class TUndoHistory : public TTopicEditState {
  public:
    // The default number of steps a topic keeps.
    static constexpr int32_t DefaultLimit = 1000;

    explicit TUndoHistory(int32_t limit = DefaultLimit) : FLimit(limit) {}

    bool CanUndo() const { return FApplied > 0; }
    bool CanRedo() const { return FApplied < FSteps.size(); }
    // The step the next Undo or Redo turns back or forth.
    TUndoStep& UndoStep() { return FSteps[FApplied - 1]; }
    TUndoStep& RedoStep() { return FSteps[FApplied]; }
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // Moves past the step just undone or redone.
    void Undone() { --FApplied; }
    void Redone() { ++FApplied; }

    // A finished step: the redo steps are dropped, and the oldest step goes
    // when the history is full.
    void Push(TUndoStep step);
    // The last step, when nothing was undone since and it may still grow.
    TUndoStep* OpenTail();
    // Nothing joins the last step any more.
    void Seal();

    // The content as it stands now is the saved one.
    void MarkSaved() { FSaved = static_cast<int64_t>(FApplied); }
    bool AtSavePoint() const { return FSaved == static_cast<int64_t>(FApplied); }

    // The most steps kept; fewer steps are dropped at once, oldest first.
    void SetLimit(int32_t limit);
    int32_t Limit() const { return FLimit; }
    size_t StepCount() const { return FSteps.size(); }
    size_t AppliedCount() const { return FApplied; }
    // Bytes the steps hold, for memory figures.
    size_t Bytes() const;
    // Every element the steps keep, for keeping jump targets right when a
    // topic is deleted.
    template <class F> void ForEachElement(F&& f) {
        for (TUndoStep& step : FSteps)
            for (TUndoChange& change : step.Changes)
                for (TChar& e : change.Elements)
                    f(e);
    }

  private:
    void DropOldest();

    std::deque<TUndoStep> FSteps;
    size_t FApplied = 0; // steps [0, FApplied) are applied, the rest are redo steps
    // FApplied when the content was last saved; -1 when that state can no
    // longer be reached (its step was dropped or replaced).
    int64_t FSaved = 0;
    int32_t FLimit;
};

} // namespace taldrin
