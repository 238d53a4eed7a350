// WriteRTF of a project of 1,000 topics with 1,000 elements each, in bytes
// of RTF per second, beside a plain write of the same number of bytes to
// the same folder in the same run. Both in wall-clock time: the writer makes
// the topics on several threads, and the time the caller waits is what counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchHelpProject.h"
#include "output/RtfWriter.h"
#include "output/TextOutput.h"

using namespace taldrin;

namespace {

using bench::TBenchProject;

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
            for (const TChar& c : chars.Front())
                sum += c.Ch + c.FontName;
            for (const TChar& c : chars.Back())
                sum += c.Ch + c.FontName;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ScanElements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
