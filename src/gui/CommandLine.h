#pragma once
// The program's command line: `taldrin [--help | --version] [PROJECT.qel]`.
// --help and --version are answered before any window system is opened, so
// they work without a display; the toolkit's own options (-platform, -style
// ...) are left to it.
#include <QString>
#include <QStringList>
#include <string>

namespace taldrin {

struct TCommandLineAnswer {
    bool Answered = false; // the program prints Text and ends with ExitCode
    int ExitCode = 0;
    std::string Text;
};

// Looks for --help / -h and --version / -v among `argv` (without the
// program name); the first one found is answered.
TCommandLineAnswer AnswerCommandLine(int argc, char** argv);

// The project to open: the first argument left after the toolkit took its
// own that is not an option (every argument after "--" counts), or empty.
QString ProjectArgument(const QStringList& arguments);

} // namespace taldrin
