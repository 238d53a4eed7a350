#pragma once
// THelpSource: what the help build writers read - the two parallel topic
// lists (scrolling region and non-scrolling region, index for index) and
// the session with the project settings, the window definitions and the
// font list. The writers read it and change nothing.
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin {

struct THelpSource {
    const TTopics& Topics;    // the scrolling-region editor's topics
    const TTopics& NonScroll; // topic i holds the non-scrolling region of Topics[i]
    const TSession& Session;  // Project, Windows, FontList, DefaultFontIndex
};

// Position of the first topic whose context string equals `context` exactly
// (case-sensitive), or -1.
int FindTopic(const TTopics& topics, std::string_view context);

// "#<position> <context>" with the 1-based position, as the status bar shows a topic.
std::string TopicDisplayName(const TTopics& topics, int index);

} // namespace taldrin
