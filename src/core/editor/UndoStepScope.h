#pragma once
// The brackets around an undoable edit.
//
//   TUndoStepScope step(editor, "Jump Properties");
//   editor.RecordElementChange(lo, hi); // before changing elements in place
//   ... change elements [lo, hi), InsertText, DeleteChars ...
//
// Everything the editor's primitives change while the outermost scope is
// open becomes one step of the current topic's history, named in the Edit
// menu ("Undo Jump Properties"). Scopes nest: an inner scope joins the
// outer step, which keeps the outer name (a Replace that cuts and inserts is
// one "Replace"). A scope with no name alone makes a step named "Edit".
//
// TUndoSuspend turns recording off for content that is built rather than
// edited (generated topics); the current topic's history is then dropped
// when its content changes, as it no longer fits.
#include "editor/Editor.h"
#include "editor/UndoHistory.h"

namespace taldrin {

class TUndoStepScope {
  public:
    TUndoStepScope(TEditor& editor, const char* name, TUndoMerge merge = TUndoMerge::umNone)
        : FEditor(editor) {
        FEditor.BeginUndoStep(name, merge);
    }
    ~TUndoStepScope() { FEditor.EndUndoStep(); }
    TUndoStepScope(const TUndoStepScope&) = delete;
    TUndoStepScope& operator=(const TUndoStepScope&) = delete;

  private:
    TEditor& FEditor;
};

// The step a key of the editor's key table makes: its name and grouping.
struct TKeyStep {
    const char* Name;
    TUndoMerge Merge;
};
TKeyStep KeyDownStep(uint16_t key, TShiftState shift);
TKeyStep KeyPressStep(uint8_t ch);

class TUndoSuspend {
  public:
    explicit TUndoSuspend(TEditor& editor) : FEditor(editor) { FEditor.SuspendUndo(true); }
    ~TUndoSuspend() { FEditor.SuspendUndo(false); }
    TUndoSuspend(const TUndoSuspend&) = delete;
    TUndoSuspend& operator=(const TUndoSuspend&) = delete;

  private:
    TEditor& FEditor;
};

} // namespace taldrin
