/*
 * Carries out the main window's topic and jump commands by driving the scrolling editor FMain and
 * the non-scrolling editor FNonScroll in step. Dialogs, view and bar come from FMain's services
 * and are each checked for null; a missing one makes its command skip that step. Jump commands
 * read the element at the caret of ActiveEditor, or of FMain when that is null.
 */
#include "app/TopicCommands.h"

#include <algorithm>
#include <cstring>

#include "app/MainView.h"
#include "editor/ContentDialogs.h"
#include "editor/JumpReferences.h"
#include "editor/StaticEditor.h"
#include "editor/TopicHistory.h"
#include "platform/TextAttributeBar.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"
#include "util/Convert.h"

namespace taldrin {

TTopicCommands::TTopicCommands(THelpEditor& mainEditor, TStaticEditor& nonScrollEditor)
    : ActiveEditor(&mainEditor), FMain(mainEditor), FNonScroll(nonScrollEditor) {}

void TTopicCommands::NewTopic() {
    TSession& session = FMain.Session();
    if (ITextAttributeBar* bar = FMain.Services().Bar) {
        bar->SetStyleDown(fsBold, false);
        bar->SetStyleDown(fsItalic, false);
        bar->SetStyleDown(fsUnderline, false);
        bar->SetFontIndex(session.DefaultFontIndex);
        bar->SetFontSizeIndex(session.DefaultFontSizeIndex);
    }
    FMain.NewTopic();
    FNonScroll.NewTopic();
    if (IMainView* view = FMain.Services().View) {
        view->ShowTopicProperties();
        view->NotifyContentsEditor();
    }
}

void TTopicCommands::NextTopic() {
    FMain.NextTopic();
    FNonScroll.NextTopic();
}

void TTopicCommands::PreviousTopic() {
    FMain.PreviousTopic();
    FNonScroll.PreviousTopic();
}

// With no dialog service the topic is deleted without asking.
void TTopicCommands::DeleteTopic() {
    if (IUserDialogs* dialogs = FMain.Services().Dialogs) {
        if (dialogs->MessageBox(DeleteQuestion, "Taldrin", TMsgButtons::YesNo, TMsgIcon::Stop) !=
            TMsgResult::Yes)
            return;
    }
    TSession& session = FMain.Session();
    int32_t deleted = FMain.TopicIndex();
    int defaultSize = FontSizeOfIndex(session.DefaultFontSizeIndex);
    // Clearing comes before shifting: when topic 3 is deleted, the shift turns jumps to 4 into
    // jumps to 3, and a clear run after it would remove those as well.
    ClearJumpReferences(FMain.Topics, deleted, session.DefaultFontIndex, defaultSize);
    ClearJumpReferences(FNonScroll.Topics, deleted, session.DefaultFontIndex, defaultSize);
    // The only topic is emptied, not removed: no position changes then.
    bool removes = FMain.Topics.Count() > 1;
    if (removes) {
        ShiftJumpReferences(FMain.Topics, deleted);
        ShiftJumpReferences(FNonScroll.Topics, deleted);
        AdjustHistoryForDeletedTopic(session.TopicHistory, deleted);
    }
    FMain.DeleteTopic(true);
    // The back state is refreshed only when a topic was actually removed, matching the history
    // adjustment above.
    if (removes) FMain.ShowBackState();
    if (IMainView* view = FMain.Services().View) view->NotifyContentsEditor();
}

void TTopicCommands::CopyContent(const TTopicItem& source, TTopicItem& target) {
    // n is capped by the element count: a code string of length 10 with 8 elements copies 8 bytes
    // and 8 elements.
    size_t n = std::min(source.TextLength(), source.Chars.size());
    // The buffer is enlarged only when the string does not fit.
    if (target.Text.size() < n + 1) target.Text.assign(n + 1 + 512, 0);
    // A reused buffer keeps its old bytes past the terminator; a new one gets 512 spare zero
    // bytes.
    std::memcpy(target.Text.data(), source.Text.data(), n);
    target.Text[n] = 0;
    target.Chars.Clear();
    target.Chars.Reserve(n);
    for (size_t i = 0; i < n; ++i)
        target.Chars.PushBack(source.Chars[i]); // Assign: a copy
}

void TTopicCommands::DuplicateTopic() {
    // The source index is read before NewTopic makes the new topic current; `from` is looked up
    // afterwards, in the list that now holds the new topic.
    int32_t source = FMain.TopicIndex();
    FMain.NewTopic();
    FNonScroll.NewTopic();
    const TTopicItem& from = FMain.Topics.Items(source);
    TTopicItem& copy = FMain.CurrentTopic();
    copy.Title = from.Title;
    copy.Keywords = from.Keywords;
    copy.WindowType = from.WindowType;
    copy.NonScroll = from.NonScroll;
    copy.Macros = from.Macros;
    copy.Footnotes = from.Footnotes;
    CopyContent(from, copy);
    // The non-scrolling content is copied only when the source uses that region and the
    // non-scrolling list has an entry at that index.
    if (from.NonScroll && source < FNonScroll.Topics.Count()) {
        CopyContent(FNonScroll.Topics.Items(source), FNonScroll.CurrentTopic());
        FNonScroll.SetVisible(true);
    }
    // The copy may name another window than the new topic's "main".
    FMain.ApplyWindowColor();
    FNonScroll.ApplyWindowColor();
    FMain.SetHelpLines();
    FNonScroll.SetHelpLines();
    if (IMainView* view = FMain.Services().View) view->ShowTopicProperties();
    FMain.Session().Modified = true;
}

void TTopicCommands::FindTopic() {
    IUserDialogs* dialogs = FMain.Services().Dialogs;
    if (!dialogs) return;
    // A null result means the box was cancelled.
    std::optional<std::string> context = dialogs->InputBox("Find Topic", "Topic Context", "");
    if (!context) return;
    int32_t index = FMain.FindTopic(*context);
    if (index >= 0)
        FMain.GotoTopicInBoth(index);
    else
        dialogs->MessageBox(UnknownContextMessage, "Find topic", TMsgButtons::Ok, TMsgIcon::Stop);
}

void TTopicCommands::GotoTopic() {
    IUserDialogs* dialogs = FMain.Services().Dialogs;
    if (!dialogs) return;
    std::optional<std::string> text = dialogs->InputBox("Goto topic", "Topic number", "");
    if (!text) return;
    int32_t index = StrToInt(*text); // 0-based, though the status bar counts from 1
    // An out-of-range number is ignored without a message, but the focus still returns to the
    // editor.
    if (index >= 0 && index < FMain.Topics.Count()) FMain.GotoTopicInBoth(index);
    if (IMainView* view = FMain.Services().View) view->FocusEditor();
}

void TTopicCommands::TopicBoxChange(const std::string& context) {
    // Choosing the context already shown, or an unknown one, moves nowhere.
    if (context != FMain.CurrentTopic().GetContext()) {
        int32_t index = FMain.FindTopic(context);
        if (index >= 0) FMain.GotoTopicInBoth(index);
    }
    if (IMainView* view = FMain.Services().View) view->FocusEditor();
}

int32_t TTopicCommands::JumpTargetAtCaret() const {
    THelpEditor& editor = ActiveEditor ? *ActiveEditor : FMain;
    const TChar* element = editor.ElementAt(editor.CaretPos());
    // Elements without a context jump (none, help-file or macro) give -1, and so does a target
    // outside FMain's topic list, e.g. Jump 7 with 5 topics.
    if (!element || element->JumpType != jtContext) return -1;
    return element->Jump >= 0 && element->Jump < FMain.Topics.Count() ? element->Jump : -1;
}

void TTopicCommands::JumpTo() {
    int32_t target = JumpTargetAtCaret();
    if (target < 0) return;
    THelpEditor& editor = ActiveEditor ? *ActiveEditor : FMain;
    // Only the active editor follows the jump; JumpToTopic instead moves both editors.
    editor.FollowJump(target);
    editor.SetCaretPos(0);
    editor.UpdateCaret();
}

void TTopicCommands::JumpToTopic() {
    int32_t target = JumpTargetAtCaret();
    if (target < 0) return;
    FMain.GotoTopicInBoth(target);
    FMain.RefreshTopicBox();
}

void TTopicCommands::JumpProperties() {
    THelpEditor& editor = ActiveEditor ? *ActiveEditor : FMain;
    IContentDialogs* dialogs = editor.Services().ContentDialogs;
    if (!dialogs) return;
    TChar* element = editor.ElementAt(editor.CaretPos());
    // Passing nullptr for a non-hotspot element asks the dialog for a new hotspot on the
    // selection.
    dialogs->EditJumpProperties(editor, element && element->IsHotspot() ? element : nullptr);
}

void TTopicCommands::BackToTopic() {
    FMain.GoBack();
}

} // namespace taldrin
