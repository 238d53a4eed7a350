#include "output/CommandHelpViewer.h"

#include <cstring>

#include "util/Errors.h"

namespace taldrin {

void TCommandHelpViewer::ShowContents(const std::string& helpFile) {
    TProcessCommand command;
    command.CommandLine = FCommand.empty() ? std::string("winhlp32") : FCommand;
    command.Arguments.push_back(helpFile);
    TProcessStart start = FRunner.Start(command);
    if (!start.Process)
        throw EQelError("Could not start the help viewer \"" + command.CommandLine +
                        "\": " + std::strerror(start.ErrorNumber) + " [" +
                        std::to_string(start.ErrorNumber) + "]");
    start.Process->Detach();
}

} // namespace taldrin
