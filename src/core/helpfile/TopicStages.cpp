#include "helpfile/TopicStages.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace taldrin::hlp {

namespace {

// Waking a waiting thread costs more than a stage takes for one topic: the
// stage after is woken for a batch of topics.
constexpr size_t kTopicsPerWake = 32;

// How far a stage has come, for the stage after it to wait on.
class TTopicsDone {
  public:
    void Publish(size_t done, bool last) {
        FDone.store(done, std::memory_order_release);
        if (done % kTopicsPerWake == 0 || last) FDone.notify_all();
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

} // namespace

void RunTopicStages(size_t count, const std::vector<TTopicStage>& stages, bool sideBySide) {
    if (!sideBySide || stages.size() < 2) {
        for (size_t t = 0; t < count; ++t)
            for (const TTopicStage& stage : stages)
                stage(t);
        return;
    }
    const size_t n = stages.size();
    std::unique_ptr<TTopicsDone[]> done(new TTopicsDone[n]);
    std::vector<std::exception_ptr> errors(n);
    std::atomic<bool> stop{false};
    auto run = [&](size_t k) {
        size_t t = 0;
        try {
            for (; t < count && !stop.load(std::memory_order_relaxed); ++t) {
                if (k > 0 && !done[k - 1].WaitFor(t)) break;
                stages[k](t);
                done[k].Publish(t + 1, t + 1 == count);
            }
        } catch (...) {
            errors[k] = std::current_exception();
            stop = true;
        }
        if (t < count) done[k].Stop();
    };
    std::vector<std::thread> threads;
    for (size_t k = 0; k + 1 < n; ++k)
        threads.emplace_back(run, k);
    run(n - 1);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

} // namespace taldrin::hlp
