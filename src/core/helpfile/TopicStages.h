#pragma once
// Topics passed through a row of stages in topic order, as on an assembly
// line: each stage but the last works on threads of its own, a topic or
// more behind the stage before it, and the last works on the calling thread
// (so that it may move a progress bar). A stage may take several threads
// when its topics do not depend on each other; the stage after it still
// gets them in order. The first error in stage order is raised once every
// stage has stopped.
#include <cstddef>
#include <functional>
#include <vector>

namespace taldrin::hlp {

struct TTopicStage {
    std::function<void(size_t topic)> Run;
    // More than one: topics are taken by several threads at once, each
    // topic by one of them, in no set order.
    unsigned Threads = 1;
};

// Runs each stage for every topic from 0 to count - 1, stage k after stage
// k - 1 for the same topic. With `sideBySide` false all stages run on the
// calling thread, topic after topic.
void RunTopicStages(size_t count, const std::vector<TTopicStage>& stages, bool sideBySide);

// Whether `count` topics are worth threads on this machine: small projects
// are done before the threads would have started.
bool TopicsWorthThreads(size_t count);

} // namespace taldrin::hlp
