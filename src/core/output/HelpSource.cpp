/*
 * Finds topics by context string and names them "#n context" for the status bar; an index outside
 * the list gets only "#n".
 */
#include "output/HelpSource.h"

namespace taldrin {

int FindTopic(const TTopics& topics, std::string_view context) {
    return topics.IndexOfContext(context);
}

std::string TopicDisplayName(const TTopics& topics, int index) {
    std::string name = "#" + std::to_string(index + 1);
    if (index >= 0 && index < topics.Count()) name += " " + topics.Items(index).GetContext();
    return name;
}

} // namespace taldrin
