// Following jumps and going back, on both editors.
#include "editor/TopicHistory.h"

#include <algorithm>

#include "app/MainView.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "project/Session.h"
#include "util/Convert.h"

namespace taldrin {

// History entries are decimal topic positions; text that does not parse gives nullopt.
std::optional<int32_t> HistoryPosition(const std::string& entry) {
    return TryStrToInt(entry);
}

// Entries naming the deleted topic go, later ones drop by one: {"2","5","3"} with deleted 3
// becomes {"2","4"}; unparsable entries are kept.
void AdjustHistoryForDeletedTopic(std::vector<std::string>& history, int32_t deleted) {
    std::vector<std::string> kept;
    kept.reserve(history.size());
    for (const std::string& entry : history) {
        std::optional<int32_t> position = HistoryPosition(entry);
        if (position && *position == deleted) continue;
        if (position && *position > deleted)
            kept.push_back(IntToStr(*position - 1));
        else
            kept.push_back(entry);
    }
    history = std::move(kept);
}

std::string BackHint(const std::string& context) {
    return "Back to topic: " + context;
}

void THelpEditor::GotoTopicInBoth(int32_t index) {
    // Both lists share positions, so one index addresses the region too.
    THelpEditor& main = ScrollingEditor();
    main.GotoTopic(index);
    if (main.FNonScroll) main.FNonScroll->GotoTopic(index);
}

void THelpEditor::FollowJump(int32_t target) {
    THelpEditor& main = ScrollingEditor();
    // An out-of-range target is ignored before the history or Back state changes.
    if (target < 0 || target >= main.Topics.Count()) return;
    if (IMainView* view = FServices.View) {
        if (!view->BackTopicEnabled()) view->SetBackTopicEnabled(true);
        view->SetBackTopicHint(BackHint(main.CurrentTopic().GetContext()));
    }
    // The topic being left is pushed, so GoBack returns to it.
    FSession.TopicHistory.push_back(IntToStr(main.TopicIndex()));
    GotoTopicInBoth(target);
}

void THelpEditor::GoBack() {
    std::vector<std::string>& history = FSession.TopicHistory;
    if (history.empty()) return;
    std::string entry = history.back();
    history.pop_back();
    // Back's state is refreshed after the pop, so it reflects the new top entry.
    ShowBackState();
    // A position that no longer exists is skipped.
    if (std::optional<int32_t> position = HistoryPosition(entry)) GotoTopicInBoth(*position);
}

void THelpEditor::ShowBackState() {
    IMainView* view = FServices.View;
    if (!view) return;
    const std::vector<std::string>& history = FSession.TopicHistory;
    if (history.empty()) {
        view->SetBackTopicHint(BackHintEmpty);
        view->SetBackTopicEnabled(false);
        return;
    }
    const TTopics& topics = ScrollingEditor().Topics;
    std::optional<int32_t> last = HistoryPosition(history.back());
    // An unparsable or stale top entry still leaves Back enabled, with an empty topic name in the
    // hint.
    std::string context = last && *last >= 0 && *last < topics.Count()
                              ? topics.Items(*last).GetContext()
                              : std::string();
    view->SetBackTopicHint(BackHint(context));
}

} // namespace taldrin
