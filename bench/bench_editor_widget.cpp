// Typing in the editor widget, offscreen: a key event in, the painted picture
// out (the widget's own paint of its viewport), in topics of 1,000 to
// 1,000,000 elements with the caret at the start of the topic, of its middle
// line and of its last line - the same column, so that each key repaints a
// whole row - and at the very end of the content, where only the new
// character is painted. A key costs the same wherever it is typed in the
// topic. The baseline, measured in the same run, is the paint of the
// viewport alone, without a key.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "../tests/core/editor/EditorFakes.h"
#include "EditorProse.h"
#include "editor/HelpEditor.h"
#include "gui/editor/EditorWidget.h"

namespace {

using namespace taldrin;

// An editor widget of 640 x 850 pixels showing an n-element topic with the
// caret at `where` (0 start, 1 middle line, 2 last line, 3 end).
struct TWidgetBench {
    test::TEditorWorld World;
    THelpEditor Editor{World.Session, World.Services()};
    TEditorWidget View;

    TWidgetBench(int64_t n, int where) {
        View.resize(640, 850);
        View.SetEditor(&Editor);
        View.show();
        View.setFocus();
        QApplication::processEvents();
        Editor.InsertText(bench::Prose(n), 0);
        const int32_t len = Editor.TextLen();
        const int32_t at = where == 0   ? 0
                           : where == 1 ? Editor.LineStartOf(len / 2)
                           : where == 2 ? Editor.LineStartOf(len)
                                        : len;
        Editor.SetCaretPos(at);
        Editor.UpdateCaret();
        Editor.Repaint();
        Paint();
        // The first edit at a new place moves the gaps of the element lists
        // there once; that is the load's cost, not the keys'.
        Key(Qt::Key_X, QStringLiteral("x"));
        Key(Qt::Key_Backspace, QStringLiteral("\b"));
    }
    // The viewport's paint: the screen picture onto the window.
    void Paint() { View.viewport()->repaint(); }
    void Key(Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&View, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&View, &release);
        Paint();
    }
};

const char* const kWhere[] = {"start", "middle line", "last line", "end"};

void BM_WidgetKeystroke(benchmark::State& state) {
    TWidgetBench b(state.range(0), static_cast<int>(state.range(1)));
    bool typed = false;
    for (auto _ : state) {
        // Typing and taking it back keeps the topic's length and the caret.
        if (typed)
            b.Key(Qt::Key_Backspace, QStringLiteral("\b"));
        else
            b.Key(Qt::Key_X, QStringLiteral("x"));
        typed = !typed;
    }
    state.SetLabel(kWhere[state.range(1)]);
    state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WidgetKeystroke)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

void BM_BaselineWidgetPaint(benchmark::State& state) {
    TWidgetBench b(state.range(0), 1);
    for (auto _ : state)
        b.Paint();
    state.counters["elements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BaselineWidgetPaint)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
