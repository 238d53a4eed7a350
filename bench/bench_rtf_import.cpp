// RTF import speed on a generated 2 MB document: many paragraphs, a font,
// size, colour or style change every few words. The tokenizer alone, over
// the same bytes, is the baseline; the reader and the full import into the
// editor are measured beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editor/HelpEditor.h"
#include "import/RtfImport.h"
#include "import/RtfReader.h"
#include "import/RtfTokenizer.h"
#include "project/Session.h"

namespace {

using namespace taldrin;

// Appends whole paragraphs until the string reaches targetBytes. The check comes before each
// paragraph, so the result overshoots by less than one paragraph's length.
std::string MakeDocument(size_t targetBytes) {
    // The header declares four fonts, a colour table with three colours after the empty default, a
    // stylesheet and an info group.
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
                      "Roman;}{\\f2\\fmodern Courier New;}{\\f3\\fnil Symbol;}}\r\n"
                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0"
                      "\\blue255;}\r\n{\\stylesheet{\\s0 Normal;}}{\\info{\\title Generated}}\r\n";
    // The last word holds a \'e9 hex escape, so the text also exercises escaped characters.
    const char* const words[] = {"help",  "topic",  "window", "context", "jump",  "popup",
                                 "macro", "button", "bitmap", "keyword", "title", "caf\\'e9"};
    const char* const formats[] = {"\\f1\\fs20 ",     "\\b ",           "\\i\\cf1 ",
                                   "\\f2\\fs18\\ul ", "\\cf3\\strike ", "\\f0\\fs28\\b\\i "};
    size_t w = 0, f = 0;
    while (rtf.size() < targetBytes) {
        rtf += "\\pard\\plain\\f0\\fs20 ";
        // Each paragraph has eight groups. Six formats cycle across eight groups, so each
        // paragraph starts two formats further along than the one before.
        for (int group = 0; group < 8; ++group) {
            rtf += '{';
            rtf += formats[f++ % std::size(formats)];
            for (int k = 0; k < 3; ++k) {
                rtf += words[w++ % std::size(words)];
                rtf += ' ';
            }
            rtf += "}plain words here ";
            // A tab control word follows the fifth group of every paragraph.
            if (group == 4) rtf += "\\tab ";
        }
        rtf += "\\par\r\n";
    }
    rtf += "}";
    return rtf;
}

const std::string& Document() {
    // Built once on first use: 2 << 20 is 2,097,152 bytes. All three benchmarks share it.
    static const std::string document = MakeDocument(2 << 20);
    return document;
}

void BM_TokenizerBaseline(benchmark::State& state) {
    const std::string& rtf = Document();
    for (auto _ : state) {
        // Constructing the tokenizer is inside the timed loop, and the loop only counts tokens.
        TRtfTokenizer tokens(rtf);
        TRtfToken token;
        size_t count = 0;
        while (tokens.Next(token))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_TokenizerBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
    const std::string& rtf = Document();
    for (auto _ : state) {
        // Reading produces TRtfText without touching an editor. That makes this the step between
        // tokenizing and the full import.
        TRtfText text = ReadRtf(rtf);
        benchmark::DoNotOptimize(text.Text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

// Reading and both passes of the import into an empty topic.
void BM_ImportRtf(benchmark::State& state) {
    const std::string& rtf = Document();
    // The session offers four fonts with Arial as the default.
    TSession session({"Arial", "Courier New", "Symbol", "Times New Roman"}, "Arial");
    size_t elements = 0;
    for (auto _ : state) {
        // Creating and destroying the editor are paused out of the timing. Only ReadRtf and
        // ImportRtfText are measured, into a fresh, empty topic each time.
        state.PauseTiming();
        auto editor = std::make_unique<THelpEditor>(session);
        state.ResumeTiming();
        ImportRtfText(*editor, ReadRtf(rtf));
        // Records the element count of the last import, reported as a counter.
        elements = static_cast<size_t>(editor->TextLen());
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
    state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_ImportRtf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
