#pragma once
// TCommandHelpViewer: opens a help file with a viewer command (the
// preference HelpViewer, "winhlp32" when empty), started through the process
// runner and left running.
#include <string>

#include "platform/HelpViewer.h"
#include "platform/ProcessRunner.h"

namespace taldrin {

class TCommandHelpViewer : public IHelpViewer {
  public:
    TCommandHelpViewer(IProcessRunner& runner, std::string viewerCommand)
        : FRunner(runner), FCommand(std::move(viewerCommand)) {}

    // Raises EQelError "Could not start the help viewer "<command>": <reason> [n]".
    void ShowContents(const std::string& helpFile) override;

  private:
    IProcessRunner& FRunner;
    std::string FCommand;
};

} // namespace taldrin
