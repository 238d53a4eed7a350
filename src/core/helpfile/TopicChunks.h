#pragma once
// Topics made side by side: the topics of a large project are split into
// chunks, one per core, that run on threads of their own; the calling
// thread takes the first chunk. The first error in topic order is raised
// once all chunks are done.
#include <atomic>
#include <functional>

namespace taldrin::hlp {

// Given to each chunk: tells that one more topic is finished. Only the
// calling thread's chunk passes the count on, so that a progress bar is only
// ever moved from the thread that owns it.
class TChunkProgress {
  public:
    TChunkProgress(std::atomic<int>& finished, const std::function<void(int)>* done)
        : FFinished(finished), FDone(done) {}
    void TopicFinished();
    int Reported() const { return FReported; }

  private:
    std::atomic<int>& FFinished;
    const std::function<void(int)>* FDone;
    int FReported = 0;
};

// Calls `work(begin, end, progress)` for chunks covering 0..count-1. `done(n)`
// is called on the calling thread only, with the number of topics finished
// by all chunks since its last call.
void ForTopicChunks(int count, const std::function<void(int, int, TChunkProgress&)>& work,
                    const std::function<void(int finished)>& done = {});

} // namespace taldrin::hlp
