// The compiler run with a stand-in compiler: a small script named HCRTF.EXE
// put first on the search path, which writes lines with tabs to the log
// file named in the help project.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "output/CompilerRun.h"
#include "os/PosixProcessRunner.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

namespace fs = std::filesystem;

// Writes its messages to the log named by ERRORLOG= in the project given as
// ".\NAME.HPJ", then exits with the code in the file "exitcode" when there is one.
const char* kFakeCompiler = R"SH(#!/bin/sh
[ "$1" = "/x" ] || exit 90
hpj="${2#.\\}"
log=$(sed -n 's/^ERRORLOG=//p' "$hpj" | tr -d '\r')
[ -n "$log" ] || exit 91
printf 'Folder %s\r\n' "$(pwd)" >> "$log"
printf 'Compiling %s\r\n\tWarning 4113:\tthe first\r\n' "$hpj" >> "$log"
printf 'Last line without end' >> "$log"
[ -f exitcode ] && exit "$(cat exitcode)"
exit 0
)SH";

// Each test gets a fresh folder under the temp directory, named after the process id so that
// parallel runs do not collide. The folder holds "bin" for the compiler script and "project" for
// the help project files, and PATH is saved so that tests can change it.
class CompilerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        FRoot = fs::temp_directory_path() / ("taldrin_compiler_run_" + std::to_string(getpid()));
        // Removes what an earlier run with the same process id left behind, before the folders are
        // created.
        fs::remove_all(FRoot);
        fs::create_directories(FRoot / "bin");
        fs::create_directories(FRoot / "project");
        // getenv returns null when PATH is unset, and the empty string keeps the later
        // concatenation and restore well defined.
        FOldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        FProject = (FRoot / "project" / "Guide.qel").string();
    }
    void TearDown() override {
        // PATH is restored first because tests prepend to it or replace it with setenv.
        setenv("PATH", FOldPath.c_str(), 1);
        fs::remove_all(FRoot);
    }

    void InstallCompiler(const fs::path& path) {
        // Binary mode keeps the script's plain line ends for the shell, and mode 0755 makes it
        // executable so it can be run from PATH.
        std::ofstream(path, std::ios::binary) << kFakeCompiler;
        chmod(path.c_str(), 0755);
    }
    void PutFirstOnPath(const fs::path& dir) {
        // Prepending puts this folder ahead of every folder on the saved path.
        setenv("PATH", (dir.string() + ":" + FOldPath).c_str(), 1);
    }
    // The files a compile leaves for the compiler: the project and the RTF,
    // and a log of an earlier run.
    void WriteInputs() {
        // The project names the log by absolute path in its ERRORLOG= line, which the script
        // reads. The log's "old log" content lets tests see whether an earlier log leaks into the
        // result.
        std::ofstream(FRoot / "project" / "Guide.HPJ", std::ios::binary)
            << "[OPTIONS]\r\nERRORLOG=" << (FRoot / "project" / "Guide.LOG").string() << "\r\n";
        std::ofstream(FRoot / "project" / "Guide.RTF", std::ios::binary) << "{\\rtf1}";
        std::ofstream(FRoot / "project" / "Guide.LOG", std::ios::binary) << "old log\r\n";
    }
    bool Exists(const char* name) const { return fs::exists(FRoot / "project" / name); }

    fs::path FRoot;
    std::string FOldPath;
    std::string FProject;
    TPosixProcessRunner FRunner;
};

TEST_F(CompilerRun, ShowsTheLogAndRemovesTheFiles) {
    InstallCompiler(FRoot / "bin" / "HCRTF.EXE");
    PutFirstOnPath(FRoot / "bin");
    WriteInputs();
    TCompilerLog log;
    // The expected lines show that the log is read after the run. Each tab becomes seven spaces,
    // "\r\n" ends a line, and the last line without an end is kept. The "old log" line is absent
    // although the script appends, and the first line shows that the compiler ran in the project
    // folder.
    EXPECT_EQ(RunCompiler(FRunner, log, FProject), 0);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Folder " + (FRoot / "project").string(), "Compiling Guide.HPJ",
                             "       Warning 4113:       the first", "Last line without end"}));
    // After a successful run the log, the project and the RTF are all gone.
    EXPECT_FALSE(Exists("Guide.LOG"));
    EXPECT_FALSE(Exists("Guide.HPJ"));
    EXPECT_FALSE(Exists("Guide.RTF"));
}

TEST_F(CompilerRun, ReportsTheExitCode) {
    InstallCompiler(FRoot / "bin" / "HCRTF.EXE");
    PutFirstOnPath(FRoot / "bin");
    WriteInputs();
    // The script exits with the number in this file, so a nonzero code is returned rather than
    // thrown, and the log is still read in full.
    std::ofstream(FRoot / "project" / "exitcode") << "7";
    TCompilerLog log;
    EXPECT_EQ(RunCompiler(FRunner, log, FProject), 7);
    EXPECT_EQ(log.Lines.size(), 4u);
}

TEST_F(CompilerRun, PreferenceNamesAnotherCompiler) {
    InstallCompiler(FRoot / "bin" / "other compiler.sh");
    // Only the project folder goes first on PATH, so the compiler comes from the command passed as
    // the last argument. The quotes keep the blank in the script name inside one argument.
    PutFirstOnPath(FRoot / "project"); // no HCRTF.EXE anywhere here
    WriteInputs();
    TCompilerLog log;
    std::string command = "sh \"" + (FRoot / "bin" / "other compiler.sh").string() + "\"";
    EXPECT_EQ(RunCompiler(FRunner, log, FProject, command), 0);
    ASSERT_EQ(log.Lines.size(), 4u);
    EXPECT_EQ(log.Lines[1], "Compiling Guide.HPJ");
}

TEST_F(CompilerRun, ProjectWithoutFolderRunsInTheCurrentFolder) {
    InstallCompiler(FRoot / "bin" / "HCRTF.EXE");
    PutFirstOnPath(FRoot / "bin");
    WriteInputs();
    fs::path old = fs::current_path();
    fs::current_path(FRoot / "project");
    TCompilerLog log;
    // With a bare file name the compiler runs in the current folder, as the log's first line
    // shows. The current folder is restored before any expectation, so a failed check cannot leave
    // it changed.
    int code = RunCompiler(FRunner, log, "Guide.qel");
    fs::current_path(old);
    EXPECT_EQ(code, 0);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines[0], "Folder " + (FRoot / "project").string());
    EXPECT_FALSE(Exists("Guide.LOG"));
}

TEST_F(CompilerRun, CompilerNotFound) {
    // PATH holds only the bin folder, which has no compiler in this test, so the lookup fails. The
    // error is thrown and a line with the same code goes into the log, while the project file
    // stays in place.
    setenv("PATH", (FRoot / "bin").c_str(), 1); // empty
    WriteInputs();
    TCompilerLog log;
    try {
        RunCompiler(FRunner, log, FProject);
        FAIL() << "no error";
    } catch (const EQelError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not find Help Compiler[2]");
    }
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"ERROR - Could not find HCRTF.EXE Help Compiler. [2]"}));
    EXPECT_TRUE(Exists("Guide.HPJ")); // nothing ran, nothing removed but our own empty log
}

TEST(CompilerCommand, LineAndFolder) {
    // An empty command falls back to HCRTF.EXE. The text joins the command line "/x" and the
    // project as ".\NAME.HPJ", with two blanks before the project. The folder is the project's own
    // folder.
    TProcessCommand command = CompilerCommand("C:\\Work\\Guide.qel", "");
    EXPECT_EQ(CompilerCommandText(command), "HCRTF.EXE /x  .\\Guide.HPJ");
    EXPECT_EQ(command.Folder, "C:\\Work");
    // A preferred command replaces only the program part, and "/x" stays on the command line. The
    // project goes into a separate argument, so the blank in "My Guide" needs no quoting there.
    command = CompilerCommand("/home/u/My Guide.qel", "wine hcrtf.exe");
    EXPECT_EQ(command.CommandLine, "wine hcrtf.exe /x");
    EXPECT_EQ(command.Arguments, (std::vector<std::string>{".\\My Guide.HPJ"}));
    EXPECT_EQ(command.Folder, "/home/u");
}

TEST(CompilerLog, AppendLogChar) {
    // Feeding one byte at a time shows the rules. A tab becomes seven spaces, and "\r\n" or "\n"
    // each end one line, so "\n\n" gives an empty line. Text after the last line end waits in
    // PendingLine until Finish moves it to Lines and clears it.
    TCompilerLog log;
    for (char c : std::string("a\tb\r\nsecond\n\nlast"))
        log.AppendLogChar(static_cast<uint8_t>(c));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"a       b", "second", ""}));
    EXPECT_EQ(log.PendingLine, "last");
    log.Finish();
    EXPECT_EQ(log.Lines.back(), "last");
    EXPECT_EQ(log.PendingLine, "");
}

} // namespace
} // namespace taldrin::test
