/*
 * Starts external programs with posix_spawnp and returns a handle that can wait for the exit
 * status or let the program run on. The command line is split into words, extra arguments are
 * appended, and the first word is looked up on PATH. Each started process is reaped once, either
 * by Wait or by a background thread started from Detach or the destructor, so none is left as a
 * zombie.
 */
#include "os/PosixProcessRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "output/CommandLine.h"

extern char** environ;

namespace taldrin {

namespace {
class TPosixProcess : public IRunningProcess {
  public:
    explicit TPosixProcess(pid_t pid) : FPid(pid) {}
    ~TPosixProcess() override {
        // A process nobody waited for is reaped in the background.
        if (FPid > 0) Detach();
    }

    int Wait() override {
        int status = 0;
        pid_t result;
        do {
            // Retried when a signal interrupts the wait.
            result = waitpid(FPid, &status, 0);
        } while (result < 0 && errno == EINTR);
        // Cleared whatever the result, so the destructor never detaches a process already waited
        // for.
        FPid = -1;
        if (result < 0) return -1;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        // A process killed by a signal reports 128 plus the signal number, as a shell does:
        // SIGKILL (9) gives 137.
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        return -1;
    }

    void Detach() override {
        pid_t pid = FPid;
        FPid = -1;
        if (pid <= 0) return;
        // The detached thread blocks until the child exits and then discards its status.
        std::thread([pid] {
            int status;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }

  private:
    pid_t FPid;
};
} // namespace

TProcessStart TPosixProcessRunner::Start(const TProcessCommand& command) {
    std::vector<std::string> args = SplitCommandLine(command.CommandLine);
    args.insert(args.end(), command.Arguments.begin(), command.Arguments.end());
    // An empty command starts nothing and reports ENOENT.
    if (args.empty()) return {nullptr, ENOENT};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!command.Folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, command.Folder.c_str());
    pid_t pid = -1;
    // The child gets the parent's whole environment.
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number rather than setting errno.
    if (error != 0) return {nullptr, error};
    return {std::make_unique<TPosixProcess>(pid), 0};
}

} // namespace taldrin
