// The built-in help compiler on the project of 1,000 topics with 1,000
// elements each, beside WriteRTF of the same project in the same run (the
// help RTF is what the outside compiler would have been given). The whole
// compile is timed: the document made from the project, LZ77 and the file
// written through its temporary file. Topic counts of 250 to 2,000 show how
// the cost grows with content (up to 500 topics the project's elements stay
// in the processor's cache between runs, from 1,000 on they do not).
// Wall-clock time, like the RTF writer's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchHelpProject.h"
#include "helpfile/HelpCompiler.h"
#include "output/RtfWriter.h"

using namespace taldrin;

namespace {

using bench::TBenchProject;

const TBenchProject& Project(int topics) {
    static std::map<int, std::unique_ptr<TBenchProject>> projects;
    auto& p = projects[topics];
    if (!p) p = std::make_unique<TBenchProject>(topics);
    return *p;
}

std::string OutputFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_WriteRTF(benchmark::State& state) {
    const TBenchProject& project = Project(static_cast<int>(state.range(0)));
    const std::string file = OutputFile("taldrin_bench_hlp.RTF");
    for (auto _ : state)
        WriteRTF(project.Source(), file, false);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteRTF)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompileHLP(benchmark::State& state) {
    const TBenchProject& project = Project(static_cast<int>(state.range(0)));
    const std::string file = OutputFile("taldrin_bench.HLP");
    hlp::TCompileOptions options;
    options.Date = 1;
    uint64_t size = 0;
    for (auto _ : state) {
        hlp::TMessages messages;
        size = hlp::CompileHelpFile(project.Source(), file, options, messages).FileSize;
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["topics"] = static_cast<double>(state.range(0));
    std::filesystem::remove(file);
}
BENCHMARK(BM_CompileHLP)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The parts: the document made from the project, and its bytes.
void BM_BuildHelpDocument(benchmark::State& state) {
    const TBenchProject& project = Project(1000);
    hlp::TCompileOptions options;
    for (auto _ : state) {
        hlp::TMessages messages;
        benchmark::DoNotOptimize(hlp::BuildHelpDocument(project.Source(), options, messages));
    }
}
BENCHMARK(BM_BuildHelpDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteHelpFileBytes(benchmark::State& state) {
    hlp::TCompileOptions options;
    hlp::TMessages messages;
    hlp::THelpDocument document = hlp::BuildHelpDocument(Project(1000).Source(), options, messages);
    for (auto _ : state)
        benchmark::DoNotOptimize(hlp::WriteHelpFile(document, 1, nullptr));
}
BENCHMARK(BM_WriteHelpFileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
