// WriteRTF of a project of 1,000 topics with 1,000 elements each, in bytes
// of RTF per second, beside a plain write of the same number of bytes to
// the same folder in the same run. Both in wall-clock time: the writer makes
// the topics on several threads, and the time the caller waits is what counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "output/RtfWriter.h"
#include "output/TextOutput.h"

using namespace taldrin;

namespace {

// Text as an author writes it: words, a bold word now and then, a coloured
// one, paragraph ends, a tab, and a jump every few lines.
struct TBenchProject {
    TSession Session;
    TTopics Topics;
    TTopics NonScroll;

    TBenchProject() {
        Session.FontList = {"Arial", "Courier New", "Times New Roman"};
        const std::string words = "the help compiler reads every topic of the project and ";
        for (int t = 0; t < 1000; ++t) {
            std::string context = "Topic" + std::to_string(t + 1);
            Topics.AddTopic(context, Session.Project);
            NonScroll.AddTopic(context, Session.Project);
            TTopicItem& topic = Topics.Items(t);
            topic.Title = "Title of topic " + std::to_string(t + 1);
            topic.Keywords = "alpha,beta,gamma";
            topic.ContextNumber = t + 1;
            topic.Chars.Reserve(1000);
            for (int i = 0; i < 1000; ++i) {
                TChar e(0);
                e.Ch = static_cast<uint8_t>(words[static_cast<size_t>(i) % words.size()]);
                if (i % 120 == 119) e.Ch = chParagraph;
                if (i % 300 == 40) e.Ch = chTab;
                if (i % 90 >= 10 && i % 90 < 15) e.FontStyle = fsBold;
                if (i % 150 >= 60 && i % 150 < 66) e.Color = 0x0000FF;
                if (i % 200 >= 100 && i % 200 < 110) {
                    e.JumpKind = jkJumpLink;
                    e.JumpType = jtContext;
                    e.Jump = (t + 1) % 1000;
                }
                topic.Chars.PushBack(std::move(e));
            }
            topic.RebuildText();
        }
    }
    THelpSource Source() const { return {Topics, NonScroll, Session}; }
};

const TBenchProject& Project() {
    static const TBenchProject project;
    return project;
}

std::string OutputFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_WriteRTF(benchmark::State& state) {
    const TBenchProject& project = Project();
    const std::string file = OutputFile("taldrin_bench_rtf.RTF");
    size_t bytes = MakeHelpRTF(project.Source()).size();
    for (auto _ : state)
        WriteRTF(project.Source(), file, false);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["rtf_bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteRTF)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same number of bytes, already made, written the same way.
void BM_PlainWrite(benchmark::State& state) {
    const std::string bytes(MakeHelpRTF(Project().Source()).size(), 'x');
    const std::string file = OutputFile("taldrin_bench_plain.RTF");
    for (auto _ : state)
        SaveBytesToFile(file, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    std::filesystem::remove(file);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The RTF made in memory, without the file.
void BM_MakeHelpRTF(benchmark::State& state) {
    const TBenchProject& project = Project();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeHelpRTF(project.Source()));
}
BENCHMARK(BM_MakeHelpRTF)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain scan of two fields of every element, for comparison: the least
// any writer that looks at each element pays for reading them.
void BM_ScanElements(benchmark::State& state) {
    const TBenchProject& project = Project();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (int t = 0; t < project.Topics.Count(); ++t) {
            const TCharList& chars = project.Topics.Items(t).Chars;
            for (const TChar& c : chars.Front()) sum += c.Ch + c.FontName;
            for (const TChar& c : chars.Back()) sum += c.Ch + c.FontName;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ScanElements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
