/*
 * Splits the topic range into contiguous chunks: helper threads run every chunk but the first,
 * which runs on the calling thread. All chunks count finished topics in one shared atomic, and
 * only the calling thread reports them.
 */
#include "helpfile/TopicChunks.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace taldrin::hlp {

namespace {

// Small projects are not worth the threads.
constexpr int kMinTopicsForThreads = 64;

} // namespace

void TChunkProgress::TopicFinished() {
    // Every chunk adds to the shared count; only the chunk given a done callback passes on what
    // has been added since its last report.
    int now = FFinished.fetch_add(1) + 1;
    if (FDone && *FDone) {
        (*FDone)(now - FReported);
        FReported = now;
    }
}

void ForTopicChunks(int count, const std::function<void(int, int, TChunkProgress&)>& work,
                    const std::function<void(int finished)>& done) {
    const unsigned cores = std::thread::hardware_concurrency();
    // For example, 8 cores and 400 topics give min(8, 400/32 = 12) = 8 chunks; 100 topics give
    // min(8, 3) = 3.
    const int chunks = count < kMinTopicsForThreads || cores < 2
                           ? 1
                           : std::min(static_cast<int>(cores), count / (kMinTopicsForThreads / 2));
    // Bounds are computed in 64 bits so count*k cannot overflow; count 100 in 3 chunks gives 0,
    // 33, 66, 100.
    auto start = [count, chunks](int k) { return static_cast<int>(int64_t{count} * k / chunks); };
    std::atomic<int> finished{0};
    std::vector<std::exception_ptr> errors(static_cast<size_t>(chunks));
    std::vector<std::thread> threads;
    for (int k = 1; k < chunks; ++k)
        threads.emplace_back([&, k] {
            TChunkProgress progress(finished, nullptr);
            try {
                work(start(k), start(k + 1), progress);
            } catch (...) {
                errors[static_cast<size_t>(k)] = std::current_exception();
            }
        });
    TChunkProgress progress(finished, &done);
    try {
        work(start(0), start(1), progress);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (std::thread& t : threads)
        t.join();
    // Topics that other threads finished after the last report are passed on once, after every
    // thread has joined.
    if (done && finished.load() > progress.Reported()) done(finished.load() - progress.Reported());
    // Errors are rethrown in chunk order, so the error of the earliest chunk is the one raised.
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

} // namespace taldrin::hlp
