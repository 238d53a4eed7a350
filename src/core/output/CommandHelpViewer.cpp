/*
 * Starts an external help viewer on a help file, either at its contents or at one topic.
 * ShowContents and ShowTopic only build the arguments. Start picks the command (the configured
 * one, or DefaultHelpViewer when that is empty), launches it through the runner and detaches a
 * started process so it keeps running. A failed start becomes an EQelError that carries the system
 * reason and number; when the program is missing it also says how to get one.
 */
#include "output/CommandHelpViewer.h"

#include <cerrno>
#include <cstring>

#include "app/Preferences.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// The first word of a command line: the program that is started.
std::string ProgramOf(const std::string& commandLine) {
    // Leading blanks are skipped: "  wine winhlp32" gives start 2 and end 6, so the result is
    // "wine".
    size_t start = commandLine.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    size_t end = commandLine.find(' ', start);
    return commandLine.substr(start, end == std::string::npos ? end : end - start);
}

// What the user can do when the viewer's program is not there.
std::string MissingProgramAdvice(const std::string& program) {
    if (program == "wine")
        return ". The help viewer comes with Wine: install the package \"wine\" "
               "(apt-get install wine), or name another viewer in View > Options.";
    return ". Name a help viewer that is installed in View > Options.";
}

} // namespace

void TCommandHelpViewer::ShowContents(const std::string& helpFile) {
    Start({helpFile});
}

void TCommandHelpViewer::ShowTopic(const std::string& helpFile, const std::string& context) {
    // The topic switch goes before the file, as in "viewer -i CONTEXT FILE".
    Start({"-i", context, helpFile});
}

void TCommandHelpViewer::Start(std::vector<std::string> arguments) {
    TProcessCommand command;
    command.CommandLine = FCommand.empty() ? std::string(DefaultHelpViewer) : FCommand;
    command.Arguments = std::move(arguments);
    TProcessStart start = FRunner.Start(command);
    if (start.Process) {
        start.Process->Detach();
        return;
    }
    std::string message = "Could not start the help viewer \"" + command.CommandLine +
                          "\": " + std::strerror(start.ErrorNumber) + " [" +
                          std::to_string(start.ErrorNumber) + "]";
    // ENOENT means the program was not found, so only then is the advice added, chosen by the
    // first word of the command line.
    if (start.ErrorNumber == ENOENT) message += MissingProgramAdvice(ProgramOf(command.CommandLine));
    throw EQelError(message);
}

} // namespace taldrin
