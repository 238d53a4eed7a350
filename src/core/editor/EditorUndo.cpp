// Undo and redo in the editor: the commands, and where each editor keeps
// its histories (with the topic, TTopicItem::EditState).
#include "editor/EditRecorder.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "editor/UndoStepScope.h"
#include "project/Session.h"

namespace taldrin {

TKeyStep KeyDownStep(uint16_t key, TShiftState shift) {
    if (key == vkDelete) return {"Delete", TUndoMerge::umDeleting};
    // The shift state must be exactly Shift, so Ctrl+Shift+Insert falls through to "Typing".
    if (key == vkInsert && shift == ssShift) return {"Paste", TUndoMerge::umNone};
    if (shift == ssCtrl && key == 'Y') return {"Delete Line", TUndoMerge::umNone};
    if (shift == ssCtrl && key == 'L') return {"Delete", TUndoMerge::umNone};
    if (shift == ssCtrl && (key == 'B' || key == 'I' || key == 'U'))
        return {"Format", TUndoMerge::umNone};
    return {"Typing", TUndoMerge::umTyping};
}

TKeyStep KeyPressStep(uint8_t ch) {
    // Backspace (character 8) merges with deletions, like Delete.
    if (ch == 8) return {"Delete", TUndoMerge::umDeleting};
    return {"Typing", TUndoMerge::umTyping};
}

// --- TEditor ----------------------------------------------------------------

void TEditor::RecordElementChange(int32_t lo, int32_t hi) {
    // The range lo..hi is handed to the recorder while a step scope is open.
    TUndoStepScope step(*this, nullptr);
    FRecorder->Changing(lo, hi);
}

bool TEditor::CanUndo() {
    // With false, no history is created just to ask; without one, nothing can be undone.
    TUndoHistory* history = UndoHistoryOf(false);
    return history && history->CanUndo();
}

bool TEditor::CanRedo() {
    TUndoHistory* history = UndoHistoryOf(false);
    return history && history->CanRedo();
}

std::string TEditor::UndoName() {
    TUndoHistory* history = UndoHistoryOf(false);
    return history ? history->UndoName() : std::string();
}

std::string TEditor::RedoName() {
    TUndoHistory* history = UndoHistoryOf(false);
    return history ? history->RedoName() : std::string();
}

void TEditor::Undo() {
    FRecorder->Undo();
}

void TEditor::Redo() {
    FRecorder->Redo();
}

void TEditor::BeginUndoStep(const char* name, TUndoMerge merge) {
    FRecorder->Begin(name, merge);
}

void TEditor::EndUndoStep() {
    FRecorder->End();
}

void TEditor::SuspendUndo(bool suspend) {
    FRecorder->Suspend(suspend);
}

bool TEditor::HistoriesAtSavePoint() {
    TUndoHistory* history = UndoHistoryOf(false);
    // An editor without a history counts as saved.
    return !history || history->AtSavePoint();
}

void TEditor::MarkHistoriesSaved() {
    if (TUndoHistory* history = UndoHistoryOf(false)) history->MarkSaved();
}

// --- THelpEditor --------------------------------------------------------------

namespace {

// A topic's EditState holds its history, or null before the first recorded edit.
TUndoHistory* HistoryOf(const TTopicItem& topic) {
    return static_cast<TUndoHistory*>(topic.EditState.get());
}

// Visits the histories of both topic lists. The non-scrolling list is skipped until that editor
// exists, and topics without a history are skipped too.
template <class F> void ForEachHistory(THelpEditor& main, F&& f) {
    for (TTopics* topics :
         {&main.Topics, main.NonScrollEditor() ? &main.NonScrollEditor()->Topics : nullptr}) {
        if (!topics) continue;
        for (int i = 0; i < topics->Count(); ++i)
            if (TUndoHistory* history = HistoryOf(topics->Items(i))) f(*history);
    }
}

} // namespace

TUndoHistory* THelpEditor::UndoHistoryOf(bool create) {
    // Null without attached elements or with an index outside the topic list.
    if (!FElements || FTopicIndex < 0 || FTopicIndex >= Topics.Count()) return nullptr;
    TTopicItem& topic = CurrentTopic();
    // Only the topic shown: its buffers are the ones the editor changes.
    if (&topic.Chars != FElements) return nullptr;
    TUndoHistory* history = HistoryOf(topic);
    if (!history && create) {
        // Created only on request, with the preference's step limit.
        topic.EditState = std::make_unique<TUndoHistory>(FSession.Prefs.UndoSteps);
        history = HistoryOf(topic);
    }
    // The limit is brought back in line on every call, so a changed preference applies to existing
    // histories.
    if (history && history->Limit() != FSession.Prefs.UndoSteps)
        history->SetLimit(FSession.Prefs.UndoSteps);
    return history;
}

void THelpEditor::DropUndoHistory() {
    if (FTopicIndex >= 0 && FTopicIndex < Topics.Count()) CurrentTopic().EditState.reset();
}

bool THelpEditor::HistoriesAtSavePoint() {
    bool clean = true;
    // Starts from the scrolling-region editor, so either editor checks both lists. The result is
    // true only when every history is at its save point.
    ForEachHistory(ScrollingEditor(), [&](TUndoHistory& h) { clean = clean && h.AtSavePoint(); });
    return clean;
}

void THelpEditor::MarkHistoriesSaved() {
    ForEachHistory(ScrollingEditor(), [](TUndoHistory& h) { h.MarkSaved(); });
}

} // namespace taldrin
