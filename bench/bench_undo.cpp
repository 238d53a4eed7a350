// Undo history costs on the fake canvas:
// - a keystroke (type and Backspace by turns) in a 100,000-element topic
//   with the history recording, beside the same keystroke with recording
//   off (the baseline);
// - undo and redo of a paste of 1,000,000 elements, beside the paste itself
//   (the baseline), each with the repaint of a 50-line window;
// - the memory a history of 1,000 typing steps holds, beside the memory of
//   the topic's own elements.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/core/editor/EditorFakes.h"
#include "../tests/core/editor/FakeScreen.h"
#include "editor/ClipboardData.h"
#include "editor/HelpEditor.h"
#include "editor/UndoHistory.h"
#include "editor/UndoStepScope.h"

namespace {

using namespace taldrin;
using namespace taldrin::test;

constexpr int kWindowLines = 50;

std::string Prose(int64_t n) {
    static const std::string line =
        "the quick brown fox jumps over the lazy dog, again and again\r";
    std::string s;
    s.reserve(static_cast<size_t>(n) + line.size());
    while (static_cast<int64_t>(s.size()) < n)
        s += line;
    s.resize(static_cast<size_t>(n));
    return s;
}

struct TUndoBench {
    TEditorWorld World;
    TFakeWindow Window{false};
    TFakeClipboard Clipboard;
    THelpEditor Editor{World.Session, Services()};

    TEditorServices Services() {
        TEditorServices s = World.Services();
        s.Clipboard = &Clipboard;
        return s;
    }
    explicit TUndoBench(int64_t n) {
        Window.CW = 640;
        Window.CH = kWindowLines * 17;
        Editor.SetWindow(&Window);
        Editor.FocusIn();
        Editor.InsertText(Prose(n), 0);
        Editor.DropUndoHistory();
        Editor.SetCaretPos(static_cast<int32_t>(n / 2));
        Editor.UpdateCaret();
        Editor.Paint();
    }
};

void Keystrokes(benchmark::State& state, bool recording) {
    TUndoBench b(state.range(0));
    std::unique_ptr<TUndoSuspend> off;
    if (!recording) off = std::make_unique<TUndoSuspend>(b.Editor);
    bool typed = false;
    for (auto _ : state) {
        b.Editor.KeyPress(typed ? 8 : 'x');
        typed = !typed;
    }
}

void BM_KeystrokeRecorded(benchmark::State& state) {
    Keystrokes(state, true);
}
BENCHMARK(BM_KeystrokeRecorded)->Arg(100000);

void BM_BaselineKeystrokeUnrecorded(benchmark::State& state) {
    Keystrokes(state, false);
}
BENCHMARK(BM_BaselineKeystrokeUnrecorded)->Arg(100000);

// A 1,000-element topic and 1,000,000 copied elements on the clipboard.
struct TPasteBench : TUndoBench {
    TPasteBench() : TUndoBench(1000) {
        TUndoBench source(1000000);
        const TCharList& elements = *source.Editor.Elements();
        Clipboard.Private = EncodeClipboardElements(elements, 0, source.Editor.TextLen(),
                                                    World.Session.DefaultFontIndex);
        Editor.SetCaretPos(500);
    }
    void Paste() {
        Editor.PasteFromClipboard();
        Editor.Redraw(Editor.TopLine(), true); // as the Paste command repaints
    }
};

void BM_BaselinePaste1M(benchmark::State& state) {
    TPasteBench b;
    for (auto _ : state) {
        b.Paste();
        state.PauseTiming();
        b.Editor.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BaselinePaste1M)->Unit(benchmark::kMillisecond);

void BM_UndoPaste1M(benchmark::State& state) {
    TPasteBench b;
    b.Paste();
    for (auto _ : state) {
        b.Editor.Undo();
        state.PauseTiming();
        b.Editor.Redo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoPaste1M)->Unit(benchmark::kMillisecond);

void BM_RedoPaste1M(benchmark::State& state) {
    TPasteBench b;
    b.Paste();
    b.Editor.Undo();
    for (auto _ : state) {
        b.Editor.Redo();
        state.PauseTiming();
        b.Editor.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RedoPaste1M)->Unit(benchmark::kMillisecond);

// 1,000 typing steps (each word typed after a click elsewhere) in a
// 100,000-element topic: the bytes the history holds, beside the bytes of
// the topic's element list.
void BM_HistoryOf1000TypingSteps(benchmark::State& state) {
    size_t historyBytes = 0, topicBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TUndoBench b(100000);
        state.ResumeTiming();
        for (int step = 0; step < 1000; ++step) {
            b.Editor.SetCaretPos(step * 50);
            for (char c : std::string("word "))
                b.Editor.KeyPress(static_cast<uint8_t>(c));
        }
        TUndoHistory* history = b.Editor.UndoHistoryOf(false);
        historyBytes = history ? history->Bytes() : 0;
        topicBytes = b.Editor.Elements()->ArrayBytes();
        benchmark::DoNotOptimize(historyBytes);
    }
    state.counters["history_bytes"] = static_cast<double>(historyBytes);
    state.counters["bytes_per_step"] = static_cast<double>(historyBytes) / 1000.0;
    state.counters["baseline_topic_bytes"] = static_cast<double>(topicBytes);
}
BENCHMARK(BM_HistoryOf1000TypingSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
