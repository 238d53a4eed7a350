// The desktop application: the main window on the project named on the
// command line (a file manager passes the project opened with Taldrin), if
// any, with the user's settings of organisation "Taldrin".
#include <QStringList>
#include <cstdio>

#include "gui/CommandLine.h"
#include "gui/TaldrinApplication.h"
#include "gui/TaldrinProgram.h"
#include "gui/platform/QtSettingsStore.h"

int main(int argc, char** argv) {
    // Answered before the application object exists: it would need a display.
    const taldrin::TCommandLineAnswer answer = taldrin::AnswerCommandLine(argc, argv);
    if (answer.Answered) {
        std::fputs(answer.Text.c_str(), stdout);
        return answer.ExitCode;
    }
    taldrin::TTaldrinApplication app(argc, argv);
    taldrin::TQtSettingsStore settings;
    int result = 0;
    {
        taldrin::TTaldrinProgram program(settings,
                                         taldrin::ProjectArgument(QCoreApplication::arguments()));
        program.Start();
        result = app.exec();
    }
    settings.Sync();
    return result;
}
