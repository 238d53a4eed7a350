// compile PROJECT.qel [--compiler COMMAND]: writes the help project and the
// help RTF, runs the help compiler (HCRTF.EXE on the search path, or the
// given command line) in the project's folder and prints its log lines.
// Exit 0 only when the compiler ran and ended with exit code 0.
#include <cstdio>

#include "CliSession.h"
#include "Verbs.h"
#include "output/BuildProject.h"
#include "output/CompilerRun.h"
#include "output/FileNames.h"
#include "output/HpjWriter.h"
#include "output/RtfWriter.h"
#include "os/PosixProcessRunner.h"

namespace {

using namespace taldrin;

void PrintLines(const TCompilerLog& log) {
    for (const std::string& line : log.Lines)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int RunCompile(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"compile needs one project file"};
    const std::string& project = args.Positional[0];
    TBuildProject build = LoadBuildProject(project, cli::MakeCliSession(args));
    WriteHPJ(build.Source(), project);
    WriteRTF(build.Source(), ChangeFileExt(project, ".RTF"), false);
    std::string compiler = args.Get("--compiler", build.Session.Prefs.HelpCompiler);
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

cli::TVerbRegistration reg{{"compile", "compile PROJECT.qel [--compiler COMMAND]", {}, RunCompile}};

} // namespace
