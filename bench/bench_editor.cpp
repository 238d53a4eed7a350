// Editor engine speed on the fake canvas: a keystroke in the middle of a
// topic (insert, typing attributes, RedrawFrom, UpdateCaret) and a full
// repaint of a 50-line window, in topics of 1,000 to 1,000,000 elements,
// each beside a baseline measured in the same run - a memmove of the
// topic's elements by one place, what an editor that kept them in a plain
// array would pay for every keystroke - and Find in all topics that does not
// find its text in a project of 1,000 topics x 1,000 elements, beside a
// memchr scan of all the codes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../tests/core/editor/EditorFakes.h"
#include "../tests/core/editor/FakeScreen.h"
#include "EditorProse.h"
#include "app/FindReplace.h"
#include "editor/StaticEditor.h"

namespace {

using namespace taldrin;
using namespace taldrin::test;

constexpr int kWindowLines = 50;
using taldrin::bench::Prose;

// An editor on a 50-line fake window showing the middle of an n-element topic.
struct TEditorBench {
    TEditorWorld World;
    TFakeWindow Window{false};
    THelpEditor Editor{World.Session, World.Services()};

    explicit TEditorBench(int64_t n) {
        Window.CW = 640;
        Window.CH = kWindowLines * 17;
        Editor.SetWindow(&Window);
        Editor.FocusIn();
        Editor.InsertText(Prose(n), 0);
        Editor.SetCaretPos(static_cast<int32_t>(n / 2));
        Editor.UpdateCaret();
        Editor.Paint();
    }
};

void BM_Keystroke(benchmark::State& state) {
    TEditorBench b(state.range(0));
    bool typed = false;
    for (auto _ : state) {
        // Typing and taking it back keeps the topic's length.
        b.Editor.KeyPress(typed ? 8 : 'x');
        typed = !typed;
    }
    state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Keystroke)->RangeMultiplier(10)->Range(1000, 1000000);

void BM_Repaint(benchmark::State& state) {
    TEditorBench b(state.range(0));
    for (auto _ : state)
        b.Editor.Redraw(b.Editor.TopLine(), false);
    state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Repaint)->RangeMultiplier(10)->Range(1000, 1000000);

// The baseline of both: moving the topic's elements by one place.
void BM_BaselineMemmoveElements(benchmark::State& state) {
    size_t bytes = static_cast<size_t>(state.range(0)) * sizeof(TChar);
    std::vector<char> elements(bytes + sizeof(TChar), 1);
    bool forward = false;
    for (auto _ : state) {
        if (forward)
            std::memmove(elements.data() + sizeof(TChar), elements.data(), bytes);
        else
            std::memmove(elements.data(), elements.data() + sizeof(TChar), bytes);
        forward = !forward;
        benchmark::DoNotOptimize(elements.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BaselineMemmoveElements)->RangeMultiplier(10)->Range(1000, 1000000);

// A project of 1,000 topics of 1,000 elements each.
struct TProjectBench {
    TEditorWorld World;
    THelpEditor Main{World.Session, World.Services()};
    TStaticEditor Regions{Main};
    TFindReplace Search{Main, Regions};

    TProjectBench() {
        Main.Loading = true; // no topic box refreshes while the project is built
        std::string text = Prose(1000);
        for (int t = 0; t < 1000; ++t) {
            if (t > 0) {
                Main.NewTopic();
                Regions.NewTopic();
            }
            Main.InsertText(text, 0);
        }
        Main.Loading = false;
        Main.GotoTopicInBoth(0);
    }
};

void BM_FindInAllTopicsNotFound(benchmark::State& state) {
    TProjectBench p;
    for (auto _ : state) {
        p.Search.Find(p.Main, {"zebra", false, true});
        if (p.Main.TopicIndex() != 0) state.SkipWithError("the search moved the editors");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000);
}
BENCHMARK(BM_FindInAllTopicsNotFound)->Unit(benchmark::kMicrosecond);

// The baseline: memchr through the codes of all topics.
void BM_BaselineMemchrAllCodes(benchmark::State& state) {
    TProjectBench p;
    for (auto _ : state) {
        const void* hit = nullptr;
        for (int t = 0; t < p.Main.Topics.Count(); ++t) {
            const TTopicItem& topic = p.Main.Topics.Items(t);
            hit = std::memchr(topic.Text.data(), '#', topic.Chars.size());
            benchmark::DoNotOptimize(hit);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * 1000);
}
BENCHMARK(BM_BaselineMemchrAllCodes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
