#pragma once
// TEditRecorder: the part of the editor that writes its edits into the
// current topic's undo history and turns them back and forth.
//
// The editor's primitives report every change: InsertText after inserting,
// DeleteChars before removing (the removed elements move into the step),
// RecordElementChange before a change in place. The changes of one
// outermost TUndoStepScope make one step; typing and deleting join the step
// before when they continue it (UndoJoin.cpp).
#include <cstdint>
#include <string>

#include "editor/UndoHistory.h"

namespace taldrin {

class TEditor;

class TEditRecorder {
  public:
    explicit TEditRecorder(TEditor& editor) : FEditor(editor) {}

    void Begin(const char* name, TUndoMerge merge);
    void End();
    void Suspend(bool suspend) { FSuspended += suspend ? 1 : -1; }

    // The primitives' reports.
    void Inserted(int32_t pos, int32_t count);
    void Deleting(int32_t pos, int32_t count);
    void Changing(int32_t lo, int32_t hi);
    // The editor is about to show other content: the open step goes to the
    // history of the content it changed.
    void Flush();

    void Undo();
    void Redo();

  private:
    // Recording is on (a step is open, not undoing, not suspended).
    bool Recording() const { return FDepth > 0 && !FApplying && FSuspended == 0; }
    // Whether to report a change at all; a change that is not recorded
    // makes the history unfit, which is then dropped.
    bool Takes();
    TCaretState CaretState() const;
    void RestoreCaretState(const TCaretState& state);
    // Pushes the open step, or joins it to the last one (UndoJoin.cpp).
    void Commit();
    bool Join(TUndoHistory& history);
    // The modified flag against the histories' save points.
    void NoteOutsideChanges();
    void FollowSavePoint();
    // Turns one change back (undo) or forth (redo); widens [lo, rows).
    void Apply(TUndoChange& change, bool undo, int32_t& low, bool& rows);
    void Repaint(int32_t low, bool rows);

    TEditor& FEditor;
    int FDepth = 0;
    int FSuspended = 0;
    bool FApplying = false;
    TUndoStep FStep;
    // Where the open step goes: the history of the content it changed.
    TUndoHistory* FHistory = nullptr;
};

} // namespace taldrin
