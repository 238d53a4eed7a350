#include "helpfile/TopicStages.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace taldrin::hlp {

namespace {

// Waking a waiting thread costs more than a stage takes for one topic: the
// stage after is woken for a batch of topics.
constexpr size_t kTopicsPerWake = 32;
constexpr size_t kMinTopicsForThreads = 64;

// How far a stage has come, for the stage after it to wait on: every topic
// before the count is done.
class TTopicsDone {
  public:
    void Publish(size_t done, size_t count) {
        size_t was = FDone.load(std::memory_order_relaxed);
        // Several threads of a stage may publish: the count only grows, and
        // a stage that stopped stays stopped.
        while (was != kStopped && was < done &&
               !FDone.compare_exchange_weak(was, done, std::memory_order_release))
            ;
        if (was == kStopped || was >= done) return;
        if (was / kTopicsPerWake != done / kTopicsPerWake || done == count) FDone.notify_all();
    }
    // The stage stopped before the end: the stage after stops too.
    void Stop() {
        FDone.store(kStopped, std::memory_order_release);
        FDone.notify_all();
    }
    // Waits until topic `t` is done; false when the stage stopped before.
    bool WaitFor(size_t t) const {
        size_t done;
        while ((done = FDone.load(std::memory_order_acquire)) <= t)
            FDone.wait(done, std::memory_order_acquire);
        return done != kStopped;
    }

  private:
    static constexpr size_t kStopped = SIZE_MAX;
    std::atomic<size_t> FDone{0};
};

// Hands out the topics of a stage to its threads, and tells how far they
// have come without a gap.
class TTopicDealer {
  public:
    explicit TTopicDealer(size_t count) : FFinished(count, 0) {}
    size_t Take() { return FNext.fetch_add(1); }
    // The topics up to which all are finished, once `t` is.
    size_t Finish(size_t t) {
        std::lock_guard<std::mutex> lock(FLock);
        FFinished[t] = 1;
        while (FFrontier < FFinished.size() && FFinished[FFrontier])
            ++FFrontier;
        return FFrontier;
    }

  private:
    std::atomic<size_t> FNext{0};
    std::mutex FLock;
    std::vector<uint8_t> FFinished;
    size_t FFrontier = 0;
};

} // namespace

void RunTopicStages(size_t count, const std::vector<TTopicStage>& stages, bool sideBySide) {
    if (!sideBySide || stages.size() < 2) {
        for (size_t t = 0; t < count; ++t)
            for (const TTopicStage& stage : stages)
                stage.Run(t);
        return;
    }
    const size_t n = stages.size();
    std::unique_ptr<TTopicsDone[]> done(new TTopicsDone[n]);
    std::vector<std::unique_ptr<TTopicDealer>> dealers;
    for (size_t k = 0; k < n; ++k)
        dealers.push_back(std::make_unique<TTopicDealer>(count));
    std::vector<std::exception_ptr> errors(n);
    std::mutex errorLock;
    std::atomic<bool> stop{false};
    auto run = [&](size_t k) {
        try {
            while (!stop.load(std::memory_order_relaxed)) {
                size_t t = dealers[k]->Take();
                if (t >= count) return;
                if (k > 0 && !done[k - 1].WaitFor(t)) break;
                stages[k].Run(t);
                done[k].Publish(dealers[k]->Finish(t), count);
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(errorLock);
            if (!errors[k]) errors[k] = std::current_exception();
            stop = true;
        }
        done[k].Stop();
    };
    std::vector<std::thread> threads;
    for (size_t k = 0; k + 1 < n; ++k)
        for (unsigned i = 0; i < std::max(stages[k].Threads, 1u); ++i)
            threads.emplace_back(run, k);
    run(n - 1);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

bool TopicsWorthThreads(size_t count) {
    return count >= kMinTopicsForThreads && std::thread::hardware_concurrency() >= 2;
}

} // namespace taldrin::hlp
