#pragma once
// The topics of a new, empty project.
#include "project/Topics.h"

namespace taldrin {

struct THelpProject;

// Empties both lists and gives each the one topic of a new project: context
// "Topic1", context number 1, window "main".
void ResetToEmptyProject(TTopics& topics, TTopics& nonScroll, const THelpProject& project);

// Appends an empty topic with the context "Topic%d" (its 1-based position)
// and that position as its context number; returns its position.
int AddEmptyTopic(TTopics& list, const THelpProject& project);

} // namespace taldrin
