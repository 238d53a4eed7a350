#include "gui/TaldrinApplication.h"

#include <exception>

#include "gui/AppInfo.h"
#include "gui/CommandRunner.h"
#include "gui/DialogCentring.h"

namespace taldrin {

TTaldrinApplication::TTaldrinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QLatin1String(AppTitle));
    setApplicationName(QLatin1String(AppTitle));
    // The desktop entry and the icon theme know the program by this name.
    setDesktopFileName(QStringLiteral("taldrin"));
    TDialogCentring::Install(this);
}

bool TTaldrinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowFailure(FDialogs, e.what());
        return false;
    }
}

} // namespace taldrin
