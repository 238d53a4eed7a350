// The topic operations of THelpEditor and TStaticEditor.
#include <algorithm>
#include <cctype>

#include "app/MainView.h"
#include "editor/EditRecorder.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "project/Session.h"
#include "util/Convert.h"

namespace taldrin {

namespace {

// Gives a freshly appended topic the settings every new topic has.
void InitNewTopic(TTopicItem& topic, int32_t index, int32_t contextNumber) {
    topic.ContextNumber = contextNumber;
    topic.SetContext(TopicContextName(index + 1));
    topic.WindowType = "main";
    topic.Macros.clear();
    topic.NonScroll = false;
}

} // namespace

// --- Shared by both editors ------------------------------------------------

bool THelpEditor::RemoveCurrentTopic() {
    // A step still open goes to its topic before the topic goes.
    FRecorder->Flush();
    if (Topics.Count() == 1) {
        TTopicItem& topic = Topics.Items(0);
        topic.Chars.Clear();
        topic.EditState.reset(); // its history fits no more
        if (topic.Text.empty()) topic.Text.resize(1);
        topic.Text[0] = 0;
        topic.Keywords.clear();
        topic.Macros.clear();
        topic.Footnotes.clear();
        FTopicIndex = 0;
        return false;
    }
    // Removing the topic frees its elements, its buffer and its list.
    Topics.DeleteTopic(FTopicIndex);
    FTopicIndex = 0;
    return true;
}

void THelpEditor::PreviousTopic() {
    if (Topics.Count() == 0) return;
    ShowTopic(FTopicIndex <= 0 ? Topics.Count() - 1 : FTopicIndex - 1);
}

void THelpEditor::NextTopic() {
    if (Topics.Count() == 0) return;
    ShowTopic(FTopicIndex >= Topics.Count() - 1 ? 0 : FTopicIndex + 1);
}

void THelpEditor::GotoTopic(int32_t index) {
    if (index < 0 || index >= Topics.Count()) return;
    ClearClientArea();
    ShowTopic(index);
}

int32_t THelpEditor::FindTopic(std::string_view context) const {
    return Topics.IndexOfContext(context);
}

void THelpEditor::ResetTopics() {
    FSession.TopicHistory.clear();
    while (Topics.Count() > 1) {
        FTopicIndex = 0;
        DeleteTopic(false);
    }
    DeleteTopic(false); // the single topic is emptied
    TTopicItem& topic = Topics.Items(0);
    topic.SetContext(TopicContextName(1));
    topic.Title.clear();
    topic.Keywords.clear();
    topic.ContextNumber = 1;
    topic.WindowType = "main";
    topic.NonScroll = false;
    topic.Macros.clear();
    topic.Footnotes.clear();
    SetTopicIndex(0);
    FCaretPos = 0;
    FSession.NextTopicNumber = 1;
}

// --- Scrolling-region editor -----------------------------------------------

void THelpEditor::NewTopic() {
    int32_t index = Topics.AddTopic("", FSession.Project);
    InitNewTopic(Topics.Items(index), index, FSession.NextTopicNumber + 1);
    ++FSession.NextTopicNumber;
    FTopLine = 0;
    FTopLineStart = 0;
    FHScroll = 0;
    SetTopicIndex(index);
    ApplyWindowColor();
    if (Loading) return;
    Repaint();
    ShowTopicStatus();
    RefreshTopicBox();
}

void THelpEditor::DeleteTopic(bool refresh) {
    int32_t deleted = FTopicIndex;
    if (!RemoveCurrentTopic()) {
        SetHelpLines();
        return;
    }
    // The old buffers are gone with the topic: attach the new current one
    // at once, even when nothing is repainted.
    SetTopicIndex(FTopicIndex);
    ApplyWindowColor();
    if (FNonScroll && deleted < FNonScroll->Topics.Count()) {
        FNonScroll->FTopicIndex = deleted;
        FNonScroll->DeleteTopic(refresh);
    }
    if (!refresh) return;
    ShowTopicStatus();
    RefreshTopicBox();
    Repaint();
    LayOut();
}

void THelpEditor::RefreshTopicBox() {
    if (Loading || !FServices.View) return;
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(Topics.Count()));
    for (int i = 0; i < Topics.Count(); ++i)
        items.push_back(Topics.Items(i).GetContext());
    // A sorted topic box: case-insensitive, equal names in list order.
    if (FSession.Prefs.TopicsApp == 0) std::stable_sort(items.begin(), items.end(), LessNoCase);
    std::string current = CurrentTopic().GetContext();
    auto it = std::find(items.begin(), items.end(), current);
    int selected = it == items.end() ? -1 : static_cast<int>(it - items.begin());
    FServices.View->SetTopicBox(items, selected);
    ShowTopicStatus();
}

void THelpEditor::ShowTopicStatus() {
    if (!FServices.View) return;
    FServices.View->SetStatusText(1, "#" + IntToStr(FTopicIndex + 1) + " " +
                                         CurrentTopic().GetContext());
}

// --- Non-scrolling-region editor -------------------------------------------

void TStaticEditor::NewTopic() {
    SetVisible(false);
    int32_t index = Topics.AddTopic("", FSession.Project);
    // Numbered from the counter, which the main editor has already advanced.
    InitNewTopic(Topics.Items(index), index, Topics.Count() + FSession.NextTopicNumber);
    FTopicIndex = index;
    SetHelpLines();
    ApplyWindowColor();
    FollowMainVisibility();
}

void TStaticEditor::DeleteTopic(bool refresh) {
    if (!RemoveCurrentTopic()) {
        SetHelpLines();
        return;
    }
    SetTopicIndex(FTopicIndex);
    ApplyWindowColor();
    FollowMainVisibility();
}

} // namespace taldrin
