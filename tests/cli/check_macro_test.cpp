// taldrin-build check-macro: "OK" and exit 0, or the checker's message on
// stderr and exit 1; bad usage exits 2.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TRun {
    int ExitCode = -1;
    std::string Out, Err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs taldrin-build with `args` as they are, no shell in between.
TRun RunBuild(const std::vector<std::string>& args) {
    // One folder per process; RunBuild removes it before returning, so each call starts clean.
    const auto dir =
        std::filesystem::temp_directory_path() / ("check_macro_test." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "out").string(), err = (dir / "err").string();

    std::vector<std::string> argv = {std::string(TALDRIN_BIN_DIR) + "/taldrin-build"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    TRun run;
    // The environment is passed on unchanged, unlike in TScratch::Run.
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    std::filesystem::remove_all(dir);
    return run;
}

// The cases cover a nested macro as an argument, a wrong argument count, unbalanced and missing
// parentheses, and a space before '(' that becomes part of the name. They also cover a missing
// parameter and a non-integer where an integer is needed, which the message shows in capitals as
// 'ABC'.
TEST(CheckMacroVerb, ReportsTheOutcome) {
    struct {
        const char* Macro;
        int ExitCode;
        const char* Out;
        const char* Err;
    } cases[] = {
        {"Back()", 0, "OK\n", ""},
        {"CreateButton(\"b\", \"&Back\", Back())", 0, "OK\n", ""},
        {"Back(1)", 1, "", "Macro Back take no arguments\n"},
        {"Next((", 1, "", "Parenthesis missing\n"},
        {"Next", 1, "", "Syntax error\n"},
        {"JumpId (\"a.hlp\", \"ctx\")", 1, "", "Invalid macro name \"JumpId \"\n"},
        {"SetContents(\"a\")", 1, "", "Parameter missing. Macro \"SetContents\"\n"},
        {"RemoveAccelerator(abc, 1)", 1, "", "'ABC' is not a valid integer value\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunBuild({"check-macro", c.Macro});
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Macro;
        EXPECT_EQ(run.Out, c.Out) << c.Macro;
        EXPECT_EQ(run.Err, c.Err) << c.Macro;
    }
}

// No macro, or two, is bad usage: exit 2, nothing on stdout and the check-macro usage on stderr.
TEST(CheckMacroVerb, NeedsExactlyOneMacro) {
    for (const auto& args : {std::vector<std::string>{"check-macro"},
                             std::vector<std::string>{"check-macro", "Back()", "Next()"}}) {
        const TRun run = RunBuild(args);
        EXPECT_EQ(run.ExitCode, 2) << args.size();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("usage: taldrin-build check-macro 'MACRO'"), std::string::npos)
            << run.Err;
    }
}

} // namespace
