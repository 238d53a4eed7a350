#include "editor/JumpReferences.h"

#include <algorithm>

#include "editor/UndoHistory.h"

namespace taldrin {

namespace {

// Calls f on every element of every topic, up to the end of its Text
// string, and on every element its undo history keeps, so that an undo
// never brings back a jump to the wrong topic.
template <class F> void ForEachElement(TTopics& topics, F f) {
    for (int t = 0; t < topics.Count(); ++t) {
        TTopicItem& topic = topics.Items(t);
        size_t n = std::min(topic.TextLength(), topic.Chars.size());
        for (size_t i = 0; i < n; ++i)
            f(topic.Chars[i]);
        if (auto* history = static_cast<TUndoHistory*>(topic.EditState.get()))
            history->ForEachElement(f);
    }
}

} // namespace

void ClearJumpReferences(TTopics& topics, int32_t deleted, int32_t defaultFontIndex,
                         int defaultFontSize) {
    ForEachElement(topics, [&](TChar& element) {
        if (element.Jump != deleted) return;
        element.ClearHotspot();
        if (element.Kind != ckChar) return;
        element.FontName = defaultFontIndex;
        element.FontSize = static_cast<uint8_t>(std::clamp(defaultFontSize, 1, 255));
        element.Color = 0;
    });
}

void ShiftJumpReferences(TTopics& topics, int32_t deleted) {
    ForEachElement(topics, [&](TChar& element) {
        if (element.JumpType == jtContext && element.Jump > deleted) --element.Jump;
    });
}

} // namespace taldrin
