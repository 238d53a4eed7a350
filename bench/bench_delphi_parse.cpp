// Delphi parser speed on a generated unit of 10,000 lines: many component
// classes with fields, methods, properties, events and comments, enumerations
// and procedural types, conditional directives and an implementation part.
// The baseline reads the unit's bytes from disk; beside it the parser runs on
// the bytes in memory, and the whole library entry (read, parse, write the
// tree file) runs on the file, as the add-on calls it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "PascalIncludeFiles.h"
#include "PascalUnit.h"

namespace {

using namespace taldrin::delphi;
namespace fs = std::filesystem;

// The unit is 10,000 lines long, counted as newline characters. MakeUnit stops adding blocks 20
// lines short of it, and padding closes the rest of the gap.
constexpr int kTargetLines = 10000;

// Returns the whole unit as one string. It starts with a header of 13 lines (unit name, compiler
// mode directives, uses clause, a constant with a trailing comment). Repeated type blocks follow,
// then padding comments and a short implementation part.
std::string MakeUnit() {
    std::string u = "{ Generated unit for the parser benchmark. }\n"
                    "unit BenchUnit;\n\n{$mode objfpc}{$H+}\n\ninterface\n\n"
                    "uses\n  Classes, SysUtils, Controls, Graphics;\n\n"
                    "const\n  DefaultWidth = 100; // pixels\n\n";
    // This is a running estimate of the lines so far. The exact length is fixed later by counting
    // newlines.
    int lines = 14;
    // Block i gets its own names (TKind0, TWidget0, ...), so no two blocks declare the same type.
    // Example: with blocks of 36 lines the loop runs until 14 + 36k >= 9,980. That gives 277
    // blocks, and the estimate ends at 9,986.
    for (int i = 0; lines < kTargetLines - 20; ++i) {
        std::string n = std::to_string(i);
        // Each block holds an enumeration, a set type, and a method-pointer event type. It also
        // has a multi-line (* *) comment and one class with private, protected, public and
        // published sections. Inside are overloads, an indexed default property, and two
        // alternative OnChange declarations under {$IFDEF}/{$ELSE}/{$ENDIF}.
        std::string block =
            "type\n"
            "  TKind" +
            n + " = (k" + n + "One, k" + n + "Two, k" + n +
            "Three);\n"
            "  TKinds" +
            n + " = set of TKind" + n +
            ";\n"
            "  TChange" +
            n +
            "Event = procedure(Sender: TObject; var Allow: Boolean) of object;\n"
            "  (* The component number " +
            n +
            ", with its\n     published properties. *)\n"
            "  TWidget" +
            n +
            " = class(TCustomControl)\n"
            "  private\n"
            "    FKind: TKind" +
            n +
            ";\n"
            "    FCaption: string;\n"
            "    FOnChange: TChange" +
            n +
            "Event;\n"
            "    procedure SetKind(const AValue: TKind" +
            n +
            ");\n"
            "    function GetCount: Integer;\n"
            "  protected\n"
            "    procedure Paint; override;\n"
            "    procedure DoChange; virtual;\n"
            "  public\n"
            "    constructor Create(AOwner: TComponent); override;\n"
            "    destructor Destroy; override;\n"
            "    procedure Clear; { empties the widget }\n"
            "    function Find(const AName: string; out AIndex: Integer): Boolean; overload;\n"
            "    function Find(AValue: Integer): Boolean; overload;\n"
            "    property Count: Integer read GetCount;\n"
            "    property Items[Index: Integer]: string read GetItem write SetItem; default;\n"
            "  published\n"
            "    property Kind: TKind" +
            n + " read FKind write SetKind default k" + n +
            "One;\n"
            "    property Caption: string read FCaption write FCaption;\n"
            "    {$IFDEF FPC}\n"
            "    property OnChange: TChange" +
            n +
            "Event read FOnChange write FOnChange;\n"
            "    {$ELSE}\n"
            "    property OnChange: TNotifyEvent read FOnChange write FOnChange;\n"
            "    {$ENDIF}\n"
            "    property OnClick; // inherited\n"
            "    property Align;\n"
            "  end;\n\n";
        u += block;
        // The block literal has exactly 36 newlines, so this step keeps the estimate in line with
        // the text.
        lines += 36;
    }
    // Comment lines bring the unit to exactly kTargetLines lines.
    const std::string tail = "implementation\n\nprocedure Nothing;\nbegin\nend;\n\nend.\n";
    // Counts newline characters. The tail ends with one, so this count equals the final line
    // count.
    auto lineCount = [](const std::string& s) {
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    };
    // Continuing the example, 277 blocks give 13 + 36 × 277 = 9,985 real lines. The tail adds 7,
    // which is 9,992, so eight "// padding" lines bring the total to exactly 10,000.
    while (lineCount(u) + lineCount(tail) < kTargetLines)
        u += "// padding\n";
    u += tail;
    return u;
}

const fs::path& UnitFile() {
    // The function-local static writes the file once, on the first call. Every later call returns
    // the same path without writing again.
    static const fs::path path = [] {
        fs::path p = fs::temp_directory_path() / "taldrin_bench_unit.pas";
        std::ofstream(p, std::ios::binary) << MakeUnit();
        return p;
    }();
    return path;
}

std::string ReadUnit() {
    std::string text;
    // Reads the whole generated file into text. The second argument, 64u << 20, is 67,108,864
    // bytes.
    ReadWholeFile(UnitFile().string(), 64u << 20, text);
    return text;
}

void BM_ReadUnitBytes(benchmark::State& state) {
    size_t bytes = 0;
    // Every iteration reads the file anew, so the timing covers file opening and reading.
    for (auto _ : state) {
        std::string text = ReadUnit();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadUnitBytes)->Unit(benchmark::kMillisecond);

void BM_ParseUnit(benchmark::State& state) {
    // The unit is read once, before the loop, so only the parse itself is timed.
    const std::string text = ReadUnit();
    size_t treeBytes = 0;
    for (auto _ : state) {
        std::string tree = ParsePascalUnitToTree("BenchUnit.pas", text);
        treeBytes = tree.size();
        benchmark::DoNotOptimize(tree.data());
    }
    // Throughput counts input bytes of Pascal. The tree_bytes counter reports the size of the last
    // tree produced.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tree_bytes"] = static_cast<double>(treeBytes);
}
BENCHMARK(BM_ParseUnit)->Unit(benchmark::kMillisecond);

// Read the file, parse it and write the tree file, as DelphiParse does.
void BM_ParseUnitFile(benchmark::State& state) {
    // One tree file path is overwritten on every iteration and removed once the benchmark ends.
    fs::path treePath = fs::temp_directory_path() / "taldrin_bench_tree.txt";
    for (auto _ : state) {
        // ReadUnit runs inside the loop here, and the include reader is built from the unit's own
        // path, so both count toward the time.
        std::string tree = ParsePascalUnitToTree(UnitFile().string(), ReadUnit(),
                                                 MakeFileIncludeReader(UnitFile().string()));
        // The temporary ofstream is closed at the end of this statement, so writing the tree is
        // also timed.
        std::ofstream(treePath, std::ios::binary) << tree;
    }
    fs::remove(treePath);
}
BENCHMARK(BM_ParseUnitFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
