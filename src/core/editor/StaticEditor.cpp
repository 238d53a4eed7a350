/*
 * Builds the non-scrolling-region editor beside a main editor and keeps it paired with it.
 * Construction pads its topic list to the main list's length, registers itself in main.FNonScroll
 * and starts hidden; the destructor undoes that link. Visibility follows the main editor's current
 * topic.
 */
#include "editor/StaticEditor.h"

#include <algorithm>

#include "editor/EditorLayout.h"
#include "platform/EditorWindow.h"
#include "project/Session.h"

namespace taldrin {

TStaticEditor::TStaticEditor(THelpEditor& main)
    : TStaticEditor(main, main.Session().NextTopicNumber) {}

TStaticEditor::TStaticEditor(THelpEditor& main, int32_t counter)
    : THelpEditor(main.Session(), main.Services()), FMain(&main) {
    // Tag 1 marks this editor as the region editor.
    Tag = 1;
    // The base constructor restarted the counter; the main editor owns it.
    FSession.NextTopicNumber = counter;
    // Same length as the main editor's list.
    while (Topics.Count() < main.Topics.Count()) {
        // Padding topics take the main topic's ContextNumber so topic i pairs with main topic i.
        int index = Topics.AddTopic(TopicContextName(Topics.Count() + 1), FSession.Project);
        Topics.Items(index).ContextNumber = main.Topics.Items(index).ContextNumber;
    }
    // Clamped to the last own topic, since the main index may not exist here.
    SetTopicIndex(std::min(main.TopicIndex(), Topics.Count() - 1));
    main.FNonScroll = this;
    SetVisible(false);
    ApplyWindowColor();
}

TStaticEditor::~TStaticEditor() {
    // Only clears the link if the main editor still points here.
    if (FMain && FMain->FNonScroll == this) FMain->FNonScroll = nullptr;
}

void TStaticEditor::FitToContent() {
    if (!FWindow) return;
    // Outer height moves by the client gap: height 120, client 100, content 80 gives 100.
    int32_t content = ClampCoordinate(LineTop(LineCount()));
    int32_t client = FWindow->ClientHeight();
    if (client != content) FWindow->SetHeight(FWindow->Height() - client + content);
}

void TStaticEditor::FollowMainVisibility() {
    if (FMain) SetVisible(FMain->CurrentTopic().NonScroll);
}

void TStaticEditor::TopicShown() {
    FollowMainVisibility();
}

} // namespace taldrin
