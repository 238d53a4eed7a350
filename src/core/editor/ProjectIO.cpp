// Saving and loading the whole project through the editors: the two topic
// lists live here, the settings and windows in the session.
#include <utility>

#include "app/MainView.h"
#include "editor/EditRecorder.h"
#include "editor/StaticEditor.h"
#include "platform/TextAttributeBar.h"
#include "project/ProjectFile.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// The non-scrolling list must have the length of the scrolling one: missing
// regions are empty topics, regions beyond the last topic are dropped.
void MatchLength(TTopics& regions, const TTopics& topics, const THelpProject& project) {
    while (regions.Count() > topics.Count())
        regions.DeleteTopic(regions.Count() - 1);
    while (regions.Count() < topics.Count()) {
        int index = regions.AddTopic(TopicContextName(regions.Count() + 1), project);
        regions.Items(index).ContextNumber = topics.Items(index).ContextNumber;
    }
}

} // namespace

void THelpEditor::SaveProject(const std::string& path) {
    THelpEditor& main = ScrollingEditor();
    if (main.FNonScroll) {
        WriteProjectFile(path, FSession, main.Topics, main.FNonScroll->Topics);
    } else {
        TTopics regions;
        MatchLength(regions, main.Topics, FSession.Project);
        WriteProjectFile(path, FSession, main.Topics, regions);
    }
    FSession.Modified = false;
}

void THelpEditor::DetachTopic() {
    FRecorder->Flush();
    FText = nullptr;
    FElements = nullptr;
    FLayout.clear();
    FTextLen = 0;
    FCaretPos = 0;
    FTopicIndex = 0;
}

void THelpEditor::LoadProject(const std::string& path) {
    THelpEditor& main = ScrollingEditor();
    TStaticEditor* regions = main.FNonScroll;
    // A failed read raises here, before anything of the open project changed.
    TProjectData data = ReadProjectFile(path, FSession);
    if (data.Topics.Count() == 0) {
        int index = data.Topics.AddTopic(TopicContextName(1), data.Project);
        data.Topics.Items(index).ContextNumber = 1;
    }
    MatchLength(data.NonScrollTopics, data.Topics, data.Project);

    FSession.Project = std::move(data.Project);
    FSession.Windows = std::move(data.Windows);
    FSession.DefaultFontIndex = data.DefaultFontIndex;
    FSession.NextTopicNumber = data.NextTopicNumber;
    FSession.TopicHistory.clear();
    // The old buffers go with the old lists.
    main.DetachTopic();
    main.Topics = std::move(data.Topics);
    if (regions) {
        regions->DetachTopic();
        regions->Topics = std::move(data.NonScrollTopics);
        regions->SetVisible(main.Topics.Items(0).NonScroll);
        regions->SetHelpLines();
        regions->ApplyWindowColor();
    }
    main.SetHelpLines();
    main.ApplyWindowColor();
    main.ShowTopicStatus();
    if (ITextAttributeBar* bar = FServices.Bar) {
        bar->SetFontNames(FSession.FontList);
        bar->SetFontIndex(FSession.DefaultFontIndex);
    }
    main.RefreshTopicBox();
    main.LayOut();
    main.Repaint();
    FSession.Modified = false;
}

} // namespace taldrin
