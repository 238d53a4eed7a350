/*
 * Gives the build-verb tests their shared tools: a scratch folder per name and process, the
 * program run with its output caught, and a small project file. TScratch::Run starts taldrin-build
 * through posix_spawn with --fonts fonts.txt ahead of the given arguments, sends stdout and stderr
 * to files in the folder and reads them back after waitpid. WriteSmallProject writes, through the
 * core project types, a file whose topics, numbers and fonts the tests' expected outputs depend
 * on. Each test makes a TScratch, writes a project, runs verbs and compares the captured text or
 * files.
 */
#pragma once
// Support for the tests of the build verbs of taldrin-build: running the
// program without a shell, a scratch folder, and a small project file made
// through the core.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "project/ProjectFile.h"
#include "project/Session.h"
#include "project/Topics.h"

// Needed to copy the current environment into the one handed to the child.
extern char** environ;

namespace taldrin::buildtest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct TRun {
    int ExitCode = -1;
    std::string Out, Err;
};

// A scratch folder, removed afterwards.
class TScratch {
  public:
    // The process id in the name keeps test programs running at the same time apart, and
    // remove_all first clears what an earlier process with the same id left behind.
    explicit TScratch(const std::string& name)
        : Dir(fs::temp_directory_path() / (name + "." + std::to_string(getpid()))) {
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        // Arial and Courier in this order match font indexes 0 and 1 in WriteSmallProject.
        WriteFile(Dir / "fonts.txt", "Arial\nCourier\n");
    }
    ~TScratch() { fs::remove_all(Dir); }
    std::string Path(const std::string& name) const { return (Dir / name).string(); }

    // Runs taldrin-build --fonts fonts.txt ARGS..., no shell in between;
    // `pathFirst` is put before the search path.
    TRun Run(const std::vector<std::string>& args, const std::string& pathFirst = {}) const {
        // A full path, because posix_spawn, unlike posix_spawnp, does not search PATH for the
        // program.
        std::vector<std::string> argv = {std::string(TALDRIN_BIN_DIR) + "/taldrin-build", "--fonts",
                                         Path("fonts.txt")};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (auto& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        // Copies every variable except PATH, then adds one PATH with pathFirst and a colon in
        // front; an empty pathFirst leaves the PATH unchanged.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("PATH=", 0) != 0) env.push_back(*e);
        const char* path = std::getenv("PATH");
        env.push_back("PATH=" + (pathFirst.empty() ? "" : pathFirst + ":") + (path ? path : ""));
        std::vector<char*> cenv;
        for (auto& e : env)
            cenv.push_back(e.data());
        cenv.push_back(nullptr);

        const std::string out = Path("stdout"), err = Path("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child opens both files itself, truncating them, so the output of each run replaces
        // the last and no pipes are needed.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        TRun run;
        // If the spawn fails, or the child ends by a signal, ExitCode stays -1.
        if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        run.Out = ReadFile(out);
        run.Err = ReadFile(err);
        return run;
    }

    fs::path Dir;
};

// Two topics: "Topic1" (number 26) with the text "Hi " and a jump to
// "Second" (number 27) with the text "Bye"; the window list holds "main".
inline void WriteSmallProject(const std::string& path) {
    // FontList is set directly, so font indexes 0 and 1 mean Arial and Courier.
    TSession session;
    session.FontList = {"Arial", "Courier"};
    session.Project.HelpTitle = "Small";
    TTopics topics, nonScroll;
    for (const char* context : {"Topic1", "Second"}) {
        int i = topics.AddTopic(context, session.Project);
        nonScroll.AddTopic(context, session.Project);
        // Numbers 26 and 27 are set in both lists; export writes them as 0x1A and 0x1B.
        topics.Items(i).ContextNumber = nonScroll.Items(i).ContextNumber = 26 + i;
    }
    // proto is taken by value, so each character is a copy with only Ch changed. RebuildText runs
    // after the characters are pushed.
    auto add = [](TTopicItem& topic, const std::string& text, TChar proto) {
        for (char c : text) {
            proto.Ch = static_cast<uint8_t>(c);
            topic.Chars.PushBack(proto);
        }
        topic.RebuildText();
    };
    add(topics.Items(0), "Hi ", TChar(0));
    TChar jump(0);
    jump.JumpKind = jkJumpLink;
    jump.JumpType = jtContext;
    // Jump 1 is the topic index of "Second", the second topic added.
    jump.Jump = 1;
    add(topics.Items(0), "go", jump);
    TChar courier(1);
    courier.FontSize = 12;
    add(topics.Items(1), "Bye", courier);
    WriteProjectFile(path, session, topics, nonScroll);
}

} // namespace taldrin::buildtest
