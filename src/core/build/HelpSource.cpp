/*
 * Finds the first topic whose context equals a string, or -1, and names a topic as "#" plus its
 * 1-based number and, when it exists, its context.
 */
#include "build/HelpSource.h"

namespace taldrin {

int FindTopic(const TTopics& topics, std::string_view context) {
    for (int i = 0; i < topics.Count(); ++i)
        if (topics.Items(i).GetContext() == context) return i;
    return -1;
}

std::string TopicDisplayName(const TTopics& topics, int index) {
    std::string name = "#" + std::to_string(index + 1);
    if (index >= 0 && index < topics.Count()) name += " " + topics.Items(index).GetContext();
    return name;
}

} // namespace taldrin
