/*
 * Turns a selection into clipboard forms. For RTF, the shareable elements are copied into a
 * one-topic project named Clipboard, which the manual writer prints with that topic chosen. For
 * plain text, they become bytes, with breaks written as CR LF.
 */
#include "output/SelectionRtf.h"

#include <algorithm>

#include "output/HelpSource.h"
#include "output/RtfWriter.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin {

namespace {

bool Shareable(const TChar& e) {
    return e.Kind == ckChar && e.Ch != chBitmap && e.Ch != chButton && e.Ch != chEnd;
}

int32_t Clip(int32_t i, const TCharList& elements) {
    // Bounds are clamped to [0, size]: from -3 and to 10 over 5 elements give 0 and 5. A from
    // after to copies nothing.
    return std::clamp(i, 0, static_cast<int32_t>(elements.size()));
}

} // namespace

std::string MakeSelectionRTF(const TSession& session, const TCharList& elements, int32_t from,
                             int32_t to) {
    constexpr const char* Context = "Clipboard";
    TTopics topics;
    TTopics regions;
    TTopicItem& topic = topics.Items(topics.AddTopic(Context, session.Project));
    // This region entry keeps the region list parallel to the topic list.
    regions.AddTopic(Context, session.Project);
    from = Clip(from, elements);
    to = Clip(to, elements);
    // The max keeps a reversed range from turning into a huge unsigned reserve.
    topic.Chars.Reserve(static_cast<size_t>(std::max(to - from, 0)));
    for (int32_t i = from; i < to; ++i) {
        const TChar& e = elements[static_cast<size_t>(i)];
        if (Shareable(e)) topic.Chars.PushBack(e);
    }
    topic.RebuildText(1);
    TManualOptions options;
    options.Topics = {Context};
    return MakeManualRTF(THelpSource{topics, regions, session}, options);
}

std::string MakeSelectionText(const TCharList& elements, int32_t from, int32_t to) {
    std::string text;
    from = Clip(from, elements);
    to = Clip(to, elements);
    text.reserve(static_cast<size_t>(std::max(to - from, 0)));
    for (int32_t i = from; i < to; ++i) {
        const TChar& e = elements[static_cast<size_t>(i)];
        if (!Shareable(e)) continue;
        if (IsBreak(e.Ch))
            text += "\r\n";
        else
            text += static_cast<char>(e.Ch);
    }
    return text;
}

} // namespace taldrin
