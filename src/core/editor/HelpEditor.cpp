#include "editor/HelpEditor.h"

#include <algorithm>

#include "editor/StaticEditor.h"
#include "platform/EditorWindow.h"
#include "project/Session.h"
#include "util/Convert.h"

namespace taldrin {

std::string TopicContextName(int32_t position) {
    return "Topic" + IntToStr(position);
}

THelpEditor::THelpEditor(TSession& session, TEditorServices services) : TEditor(session, services) {
    int index = Topics.AddTopic(TopicContextName(1), session.Project);
    TTopicItem& topic = Topics.Items(index);
    topic.ContextNumber = 1;
    topic.WindowType = "main";
    session.NextTopicNumber = 1;
    SetTopicIndex(index);
}

THelpEditor::~THelpEditor() {
    if (FNonScroll && FNonScroll->FMain == this) FNonScroll->FMain = nullptr;
}

namespace {
// A paragraph value of a topic in twips: 0 when empty or not a number.
int32_t ParagraphValue(const TTopicItem& topic, std::string_view key) {
    return TryStrToInt(topic.Props.Values(key)).value_or(0);
}
} // namespace

int32_t THelpEditor::LeftIndent() const {
    return ParagraphValue(CurrentTopic(), "LeftIdent") + 120;
}

int32_t THelpEditor::TabStopWidth() const {
    return ParagraphValue(CurrentTopic(), "TabStops");
}

void THelpEditor::SetTopicIndex(int32_t topic) {
    FTopicIndex = topic;
    TTopicItem& item = CurrentTopic();
    Attach(&item.Text, &item.Chars);
    // A selection left from other content must not reach past this one.
    if (FSelStart > FTextLen || FSelEnd > FTextLen) ClearSelection();
}

void THelpEditor::SetHelpLines() {
    SetTopicIndex(FTopicIndex);
    FCaretPos = 0;
    FTypingStylePos = -1;
    Repaint();
    if (CanLayOut()) LayOut();
    // The bar follows the new content; the non-scrolling editor's only
    // while it is the one being typed in.
    if (Tag == 0 || (FWindow && FWindow->Focused())) CaretMoved();
}

void THelpEditor::ShowTopic(int32_t index) {
    FTopicIndex = index;
    ApplyWindowColor();
    SetHelpLines();
    TopicShown();
}

void THelpEditor::ShowTopicAt(int32_t index) {
    if (index >= 0 && index < Topics.Count()) ShowTopic(index);
}

void THelpEditor::TopicShown() {
    ShowTopicStatus();
    RefreshTopicBox();
}

void THelpEditor::ApplyWindowColor() {
    const TWindows* window = FindWindow(FSession.Windows, ShownWindowType());
    if (!window) return;
    Color = Tag == 0 ? window->Color : window->NoScrollColor;
}

} // namespace taldrin
