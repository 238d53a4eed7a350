#pragma once
// The process runner on POSIX systems: posix_spawnp in the command's folder,
// waitpid for the end. The command line is split into arguments here and
// never handed to a shell.
#include "platform/ProcessRunner.h"

namespace taldrin {

class TPosixProcessRunner : public IProcessRunner {
  public:
    TProcessStart Start(const TProcessCommand& command) override;
};

} // namespace taldrin
