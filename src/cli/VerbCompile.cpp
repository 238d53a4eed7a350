// compile PROJECT.qel [-o FILE.HLP] [--compiler COMMAND]: by default the
// built-in compiler writes the help file (PROJECT.HLP beside the project, or
// FILE.HLP) and prints its messages line by line, then a summary line.
// With --compiler the help project and help RTF are written and the given
// outside compiler runs in the project's folder; its log lines are printed.
// Exit 0 only when the help file was written (or the outside compiler ended
// with exit code 0).
#include <cstdio>
#include <filesystem>

#include "CliSession.h"
#include "Verbs.h"
#include "app/MemorySettingsStore.h"
#include "helpfile/HelpCompiler.h"
#include "macros/MacroTable.h"
#include "os/PosixProcessRunner.h"
#include "output/BuildProject.h"
#include "output/CompilerRun.h"
#include "output/FileNames.h"
#include "output/HpjWriter.h"
#include "output/RtfWriter.h"

namespace {

using namespace taldrin;

void PrintLines(const TCompilerLog& log) {
    for (const std::string& line : log.Lines)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int RunOutsideCompiler(const std::string& project, TBuildProject& build,
                       const std::string& compiler) {
    WriteHPJ(build.Source(), project);
    WriteRTF(build.Source(), ChangeFileExt(project, ".RTF"), false);
    TPosixProcessRunner runner;
    TCompilerLog log;
    int exitCode;
    try {
        exitCode = RunCompiler(runner, log, project, compiler);
    } catch (...) {
        PrintLines(log);
        throw;
    }
    PrintLines(log);
    if (exitCode != 0) {
        std::fprintf(stderr, "%s: the help compiler ended with exit code %d\n", project.c_str(),
                     exitCode);
        return 1;
    }
    return 0;
}

int RunBuiltInCompiler(const std::string& project, TBuildProject& build,
                       const std::string& output) {
    TMemorySettingsStore macroTable;
    SeedMacroTable(macroTable);
    hlp::TCompileOptions options;
    options.ProjectFolder = std::filesystem::path(project).parent_path().string();
    options.MacroTable = &macroTable;
    hlp::TMessages messages([](const hlp::TMessage& m) {
        std::printf("%s\n", m.Text.c_str());
        std::fflush(stdout);
    });
    hlp::TCompileResult result = hlp::CompileHelpFile(build.Source(), output, options, messages);
    return result.Written ? 0 : 1;
}

int RunCompile(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"compile needs one project file"};
    const std::string& project = args.Positional[0];
    if (args.Has("-o") && args.Get("-o").empty()) throw cli::TUsageError{"-o needs a file name"};
    TBuildProject build = LoadBuildProject(project, cli::MakeCliSession(args));
    if (args.Has("--compiler"))
        return RunOutsideCompiler(project, build,
                                  args.Get("--compiler", build.Session.Prefs.HelpCompiler));
    return RunBuiltInCompiler(project, build, args.Get("-o", ChangeFileExt(project, ".HLP")));
}

cli::TVerbRegistration reg{
    {"compile", "compile PROJECT.qel [-o FILE.HLP] [--compiler COMMAND]", {}, RunCompile}};

} // namespace
