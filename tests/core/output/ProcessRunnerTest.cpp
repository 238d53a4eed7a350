// The POSIX process runner and the help viewer command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "output/CommandHelpViewer.h"
#include "os/PosixProcessRunner.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

namespace fs = std::filesystem;

// This test runs real programs. It checks that the exit code comes back from Wait and that the
// command line is split into arguments without a shell. Extra arguments must pass through unsplit.
// A failed start must give an errno and no process.
TEST(PosixProcessRunner, ExitCodesArgumentsAndFolder) {
    // The process id keeps the folder name apart between test runs started side by side.
    fs::path dir = fs::temp_directory_path() / ("taldrin_runner_" + std::to_string(getpid()));
    fs::create_directories(dir);
    TPosixProcessRunner runner;

    // The empty third field means no working folder is given.
    TProcessStart start = runner.Start({"sh -c \"exit 5\"", {}, ""});
    ASSERT_NE(start.Process, nullptr);
    EXPECT_EQ(start.Process->Wait(), 5);

    // No shell: the semicolon and the dollar reach the program as they are;
    // the extra argument with a blank stays one.
    start = runner.Start(
        {"sh -c \"printf '%s|' \"\"$@\"\" > args.txt\" sh a;b $HOME", {"two words"}, dir.string()});
    ASSERT_NE(start.Process, nullptr);
    EXPECT_EQ(start.Process->Wait(), 0);
    std::ifstream in(dir / "args.txt");
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(args, "a;b|$HOME|two words|");

    // A program that cannot be found gives a null process and ENOENT, not an exception.
    start = runner.Start({"no-such-program-here /x", {}, ""});
    EXPECT_EQ(start.Process, nullptr);
    EXPECT_EQ(start.ErrorNumber, ENOENT);

    // A working folder that does not exist is reported the same way, as ENOENT.
    start = runner.Start({"sh -c true", {}, (dir / "missing").string()});
    EXPECT_EQ(start.Process, nullptr);
    EXPECT_EQ(start.ErrorNumber, ENOENT);
    fs::remove_all(dir);
}

// This fake runner records every command, so the viewer tests can check what would run without
// starting anything. Setting Fail makes every start fail with ENOENT.
class TRecordingRunner : public IProcessRunner {
  public:
    class TProcess : public IRunningProcess {
      public:
        // The flag lives in the runner, so a Detach call stays visible after the process object is
        // gone. The runner must therefore outlive every process it hands out.
        explicit TProcess(bool* detached) : FDetached(detached) {}
        int Wait() override { return 0; }
        void Detach() override { *FDetached = true; }

      private:
        bool* FDetached;
    };
    TProcessStart Start(const TProcessCommand& command) override {
        Commands.push_back(command);
        if (Fail) return {nullptr, ENOENT};
        return {std::make_unique<TProcess>(&Detached), 0};
    }
    std::vector<TProcessCommand> Commands;
    bool Fail = false;
    bool Detached = false;
};

// An empty viewer command falls back to "wine winhlp32", with the help file as the only argument.
// The viewer detaches the process it started rather than waiting for it.
TEST(CommandHelpViewer, StartsTheViewerAtTheContentsOrATopic) {
    TRecordingRunner runner;
    TCommandHelpViewer(runner, "").ShowContents("/home/u/My Guide.HLP");
    ASSERT_EQ(runner.Commands.size(), 1u);
    EXPECT_EQ(runner.Commands[0].CommandLine, "wine winhlp32");
    EXPECT_EQ(runner.Commands[0].Arguments, (std::vector<std::string>{"/home/u/My Guide.HLP"}));
    EXPECT_TRUE(runner.Detached);

    // A configured command keeps its own options on the command line. A topic is passed as "-i"
    // and the topic name, in separate arguments ahead of the file.
    TCommandHelpViewer(runner, "hlpview --big").ShowTopic("G.HLP", "Editor");
    EXPECT_EQ(runner.Commands[1].CommandLine, "hlpview --big");
    EXPECT_EQ(runner.Commands[1].Arguments, (std::vector<std::string>{"-i", "Editor", "G.HLP"}));
}

// The message names the command actually used and gives the errno text and number. Its advice
// differs between a configured viewer and the Wine default.
TEST(CommandHelpViewer, ReportsAViewerThatCannotStartAndWhatBringsIt) {
    TRecordingRunner runner;
    runner.Fail = true;
    const struct {
        const char* Command;
        const char* Message;
    } cases[] = {
        {"hlpview", "Could not start the help viewer \"hlpview\": No such file or directory [2]. "
                    "Name a help viewer that is installed in View > Options."},
        {"", "Could not start the help viewer \"wine winhlp32\": No such file or directory [2]. "
             "The help viewer comes with Wine: install the package \"wine\" (apt-get install "
             "wine), or name another viewer in View > Options."},
    };
    for (const auto& c : cases) {
        try {
            TCommandHelpViewer(runner, c.Command).ShowContents("G.HLP");
            // ADD_FAILURE is used instead of FAIL so the loop goes on to the next case.
            ADD_FAILURE() << "no error for " << c.Command;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

} // namespace
} // namespace taldrin::test
