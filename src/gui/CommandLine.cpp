/*
 * Answers --help and --version from the raw argv before any toolkit starts, and picks the project
 * path from the arguments the toolkit leaves over. Both stop treating arguments as options at
 * "--".
 */
#include "gui/CommandLine.h"

#include <cstring>

#include "gui/AppInfo.h"

namespace taldrin {

namespace {

std::string VersionText() {
    return std::string(AppTitle) + " " + std::to_string(VersionMajor) + "." +
           std::to_string(VersionMinor) + "." + std::to_string(VersionPatch) + "\n";
}

std::string HelpText() {
    return "Usage: taldrin [OPTION]... [PROJECT.qel]\n"
           "Edit a Windows help project: opens PROJECT.qel, or else the project\n"
           "that was open last.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "The Qt options (-platform, -style, ...) are accepted as well.\n";
}

} // namespace

TCommandLineAnswer AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc && argv[i]; ++i) {
        const char* arg = argv[i];
        // After "--" every argument is data, so a project named --help is not taken for the
        // option.
        if (std::strcmp(arg, "--") == 0) break;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
            return {true, 0, HelpText()};
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)
            return {true, 0, VersionText()};
    }
    // An empty answer lets the program go on to open its window.
    return {};
}

QString ProjectArgument(const QStringList& arguments) {
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" counts as a project name; e.g. [taldrin, -x, a.qel] skips -x and yields
        // a.qel.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-"))
            return arg;
    }
    return {};
}

} // namespace taldrin
