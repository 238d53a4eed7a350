/*
 * Gives a new project its starting topics, one in each of the two parallel lists, so the lists
 * stay equally long.
 */
#include "project/EmptyProject.h"

#include "util/Convert.h"

namespace taldrin {

int AddEmptyTopic(TTopics& list, const THelpProject& project) {
    // Count() is taken before the topic is added, so an empty list yields "Topic1".
    int index = list.AddTopic("Topic" + IntToStr(list.Count() + 1), project);
    list.Items(index).ContextNumber = index + 1;
    return index;
}

void ResetToEmptyProject(TTopics& topics, TTopics& nonScroll, const THelpProject& project) {
    topics.Clear();
    nonScroll.Clear();
    AddEmptyTopic(topics, project);
    AddEmptyTopic(nonScroll, project);
}

} // namespace taldrin
