// The desktop application: the main window on the project named by the
// first argument, if any, with the user's settings of organisation "Taldrin".
#include <QStringList>

#include "gui/TaldrinApplication.h"
#include "gui/TaldrinProgram.h"
#include "gui/platform/QtSettingsStore.h"

int main(int argc, char** argv) {
    taldrin::TTaldrinApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    taldrin::TQtSettingsStore settings;
    int result = 0;
    {
        taldrin::TTaldrinProgram program(settings, arguments.size() > 1 ? arguments[1] : QString());
        program.Start();
        result = app.exec();
    }
    settings.Sync();
    return result;
}
