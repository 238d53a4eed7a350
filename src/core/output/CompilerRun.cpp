/*
 * Runs the help compiler for one project. It builds the command to run in the project's folder and
 * creates an empty log. While the process runs, it follows that log byte by byte into the output,
 * then takes the exit code and deletes the log, help project and RTF files. On both the
 * failed-start path and the normal path, the follower is stopped before any file is removed.
 */
#include "output/CompilerRun.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "output/CommandLine.h"
#include "output/FileNames.h"
#include "output/LogFollower.h"
#include "util/Errors.h"

namespace taldrin {

namespace {
std::string WorkingFolder(const std::string& projectFileName) {
    std::string folder = ExtractFileDir(projectFileName);
    if (!folder.empty()) return folder;
    std::error_code error;
    folder = std::filesystem::current_path(error).string();
    // When the name has no folder and the current path cannot be read, "." is used.
    return folder.empty() ? "." : folder;
}

void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The log exists, empty, before the compiler starts writing to it.
void CreateEmptyLog(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) std::fclose(file);
}
} // namespace

TProcessCommand CompilerCommand(const std::string& projectFileName,
                                const std::string& helpCompiler) {
    TProcessCommand command;
    // With an empty preference the command line is "HCRTF.EXE /x"; the switch stays part of the
    // command line rather than becoming an argument.
    command.CommandLine = (helpCompiler.empty() ? std::string("HCRTF.EXE") : helpCompiler) + " /x";
    // The argument is relative to the working folder, so "docs/Guide.tpj" gives ".\Guide.HPJ", run
    // in "docs".
    command.Arguments.push_back(".\\" + ExtractFileName(ChangeFileExt(projectFileName, ".HPJ")));
    command.Folder = WorkingFolder(projectFileName);
    return command;
}

std::string CompilerCommandText(const TProcessCommand& command) {
    std::string text = command.CommandLine;
    for (const std::string& arg : command.Arguments)
        text += "  " + QuoteArgument(arg);
    return text;
}

int RunCompiler(IProcessRunner& runner, ICompilerOutput& output, const std::string& projectFileName,
                const std::string& helpCompiler) {
    const std::string logFile = ChangeFileExt(projectFileName, ".LOG");
    // The "wb" open also truncates the log of an earlier run, so the follower starts on an empty
    // file.
    CreateEmptyLog(logFile);
    TLogFollower follower(logFile, [&output](uint8_t byte) { output.LogByte(byte); });
    TProcessStart start = runner.Start(CompilerCommand(projectFileName, helpCompiler));
    if (!start.Process) {
        follower.Stop();
        RemoveQuietly(logFile);
        std::string number = std::to_string(start.ErrorNumber);
        output.AddLine("ERROR - Could not find HCRTF.EXE Help Compiler. [" + number + "]");
        throw EQelError("Could not find Help Compiler[" + number + "]");
    }
    // This blocks until the compiler exits, while the follower's thread keeps passing log bytes to
    // the output.
    int exitCode = start.Process->Wait();
    follower.Stop();
    RemoveQuietly(logFile);
    RemoveQuietly(ChangeFileExt(projectFileName, ".HPJ"));
    RemoveQuietly(ChangeFileExt(projectFileName, ".RTF"));
    // Finish adds the last, unterminated line only after the follower has stopped, so no byte
    // arrives after it.
    output.Finish();
    return exitCode;
}

} // namespace taldrin
