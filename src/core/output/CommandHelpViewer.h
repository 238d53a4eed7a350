#pragma once
// TCommandHelpViewer: opens a help file with a viewer command (the
// preference HelpViewer, DefaultHelpViewer when empty), started through the
// process runner and left running. A topic is asked for as the help viewers
// take it on their command line: "-i CONTEXT" before the file.
#include <string>
#include <vector>

#include "platform/HelpViewer.h"
#include "platform/ProcessRunner.h"

namespace taldrin {

class TCommandHelpViewer : public IHelpViewer {
  public:
    TCommandHelpViewer(IProcessRunner& runner, std::string viewerCommand)
        : FRunner(runner), FCommand(std::move(viewerCommand)) {}

    // Raise EQelError "Could not start the help viewer "<command>": <reason> [n]",
    // followed, when the program is missing, by the package that brings it.
    void ShowContents(const std::string& helpFile) override;
    void ShowTopic(const std::string& helpFile, const std::string& context) override;

  private:
    void Start(std::vector<std::string> arguments);

    IProcessRunner& FRunner;
    std::string FCommand;
};

} // namespace taldrin
