#pragma once
// Topics passed through a row of stages in topic order, as on an assembly
// line: each stage but the last works on a thread of its own, a topic or
// more behind the stage before it, and the last works on the calling thread
// (so that it may move a progress bar). The first error in stage order is
// raised once every stage has stopped.
#include <cstddef>
#include <functional>
#include <vector>

namespace taldrin::hlp {

using TTopicStage = std::function<void(size_t topic)>;

// Runs `stages[k](t)` for every topic t from 0 to count - 1, stage k after
// stage k - 1 for the same topic. With `sideBySide` false all stages run on
// the calling thread, topic after topic.
void RunTopicStages(size_t count, const std::vector<TTopicStage>& stages, bool sideBySide);

} // namespace taldrin::hlp
