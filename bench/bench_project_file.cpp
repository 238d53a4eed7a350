// Saving and loading project files: elements per second for WriteProjectBytes
// and ReadProjectBytes on generated projects of 1,000 topics with 100, 1,000
// and 10,000 elements each, beside the time a plain copy of the same number
// of bytes takes in the same run, and the memory a loaded element costs.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "project/ProjectFile.h"
#include "project/Session.h"

namespace {

using namespace taldrin;

constexpr int kTopics = 1000;

struct TGenerated {
    TSession Session;
    TTopics Topics, NonScroll;
    size_t Elements = 0;
};

// About one element in ten formatted, one in a hundred a hotspot.
std::unique_ptr<TGenerated> Generate(int perTopic) {
    auto g = std::make_unique<TGenerated>();
    g->Session.FontList = {"Arial", "Courier New", "Times New Roman", "MS Sans Serif"};
    g->Session.DefaultFontIndex = 3;
    const char* words = "The quick brown fox jumps over the lazy dog. ";
    size_t wordsLen = std::strlen(words);
    for (int t = 0; t < kTopics; ++t) {
        int i = g->Topics.AddTopic("Topic" + std::to_string(t + 1), g->Session.Project);
        g->NonScroll.AddTopic("Topic" + std::to_string(t + 1), g->Session.Project);
        TTopicItem& topic = g->Topics.Items(i);
        topic.ContextNumber = t + 1;
        topic.Title = "Generated topic " + std::to_string(t + 1);
        topic.Chars.Reserve(static_cast<size_t>(perTopic));
        for (int e = 0; e < perTopic; ++e) {
            TChar c(3);
            c.Ch = static_cast<uint8_t>(words[static_cast<size_t>(e) % wordsLen]);
            if (e % 200 == 199) c.Ch = chParagraph;
            if (e % 10 == 3) {
                c.FontStyle = fsBold;
                c.Color = 0x0000FF;
            }
            if (e % 100 == 7) {
                c.JumpKind = jkJumpLink;
                c.JumpType = jtContext;
                c.Jump = (t + 1) % kTopics;
            }
            topic.Chars.PushBack(std::move(c));
        }
        topic.RebuildText();
        g->Elements += static_cast<size_t>(perTopic);
    }
    return g;
}

TGenerated& Project(int perTopic) {
    static std::map<int, std::unique_ptr<TGenerated>> cache;
    auto& slot = cache[perTopic];
    if (!slot) slot = Generate(perTopic);
    return *slot;
}

// CPU nanoseconds since some fixed point. The machine is shared, so every
// figure here is CPU time of this process, not wall-clock time.
double CpuNanoseconds() {
    return static_cast<double>(std::clock()) * 1e9 / CLOCKS_PER_SEC;
}

// CPU nanoseconds a plain copy of `bytes` bytes takes, averaged over at
// least 50 ms of copying.
double CopyNanoseconds(size_t bytes) {
    std::vector<char> from(bytes, 'x'), to(bytes);
    std::memcpy(to.data(), from.data(), bytes); // touch every page first
    int runs = 0;
    double start = CpuNanoseconds(), elapsed = 0;
    do {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        ++runs;
        elapsed = CpuNanoseconds() - start;
    } while (elapsed < 50e6);
    return elapsed / runs;
}

// Bytes held by the elements of the topics: the element arrays, the Text
// buffers (all of them, or without the 1000 bytes of typing room every
// topic gets) and the heap parts of hotspots, bitmaps and buttons.
size_t HeldBytes(const TTopics& topics, bool withSlack) {
    size_t n = 0;
    for (int i = 0; i < topics.Count(); ++i) {
        const TTopicItem& t = topics.Items(i);
        n += t.Chars.ArrayBytes() + (withSlack ? t.Text.capacity() : t.Chars.size() + 1);
        for (const TChar& c : t.Chars)
            n += c.ExtraBytes();
    }
    return n;
}

void BM_Save(benchmark::State& state) {
    TGenerated& g = Project(static_cast<int>(state.range(0)));
    std::string bytes;
    double total = 0;
    for (auto _ : state) {
        double start = CpuNanoseconds();
        bytes = WriteProjectBytes(g.Session, g.Topics, g.NonScroll);
        total += CpuNanoseconds() - start;
        benchmark::DoNotOptimize(bytes.data());
    }
    double perIteration = total / static_cast<double>(state.iterations());
    double copy = CopyNanoseconds(bytes.size());
    state.counters["elements/s"] = benchmark::Counter(
        static_cast<double>(g.Elements), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["copy_ms"] = copy / 1e6;
    state.counters["save_ms"] = perIteration / 1e6;
    state.counters["x_copy"] = perIteration / copy;
}

void BM_Load(benchmark::State& state) {
    TGenerated& g = Project(static_cast<int>(state.range(0)));
    std::string bytes = WriteProjectBytes(g.Session, g.Topics, g.NonScroll);
    double total = 0;
    size_t held = 0, heldWithoutSlack = 0;
    for (auto _ : state) {
        double start = CpuNanoseconds();
        auto data = std::make_unique<TProjectData>(ReadProjectBytes(bytes, "bench.qel", g.Session));
        total += CpuNanoseconds() - start;
        state.PauseTiming();
        held = HeldBytes(data->Topics, true) + HeldBytes(data->NonScrollTopics, true);
        heldWithoutSlack = HeldBytes(data->Topics, false) + HeldBytes(data->NonScrollTopics, false);
        data.reset(); // freeing is not part of the load
        state.ResumeTiming();
    }
    double perIteration = total / static_cast<double>(state.iterations());
    double copy = CopyNanoseconds(bytes.size());
    double elements = static_cast<double>(g.Elements);
    state.counters["elements/s"] =
        benchmark::Counter(elements, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["copy_ms"] = copy / 1e6;
    state.counters["load_ms"] = perIteration / 1e6;
    state.counters["x_copy"] = perIteration / copy;
    state.counters["bytes/element"] = static_cast<double>(held) / elements;
    state.counters["bytes/element_without_slack"] =
        static_cast<double>(heldWithoutSlack) / elements;
    state.counters["sizeof_TChar"] = sizeof(TChar);
}

BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
