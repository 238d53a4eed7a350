#pragma once
// Starts outside programs: the help compiler (waited for) and the help
// viewer (left running).
//
// A command is a command line split into arguments (blanks separate them,
// double quotes group them; never handed to a shell), followed by further
// arguments taken as they are, so that a file name with blanks stays one
// argument.
#include <memory>
#include <string>
#include <vector>

namespace taldrin {

struct TProcessCommand {
    std::string CommandLine;            // e.g. "HCRTF.EXE /x"
    std::vector<std::string> Arguments; // appended unsplit
    std::string Folder;                 // working directory; empty: the current one
};

class IRunningProcess {
  public:
    virtual ~IRunningProcess() = default;
    // Waits without time limit until the process has ended; returns its exit
    // code (a process ended by a signal gives 128 + the signal number).
    virtual int Wait() = 0;
    // Lets the process run on by itself; it is cleaned up when it ends.
    virtual void Detach() = 0;
};

struct TProcessStart {
    std::unique_ptr<IRunningProcess> Process; // null when the start failed
    int ErrorNumber = 0;                      // the system error number of the failure
};

class IProcessRunner {
  public:
    virtual ~IProcessRunner() = default;
    // The program is found by the platform's normal search for an executable.
    virtual TProcessStart Start(const TProcessCommand& command) = 0;
};

} // namespace taldrin
