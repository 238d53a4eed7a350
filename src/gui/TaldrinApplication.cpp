#include "gui/TaldrinApplication.h"

#include <exception>

#include "gui/AppInfo.h"
#include "gui/CommandRunner.h"

namespace taldrin {

TTaldrinApplication::TTaldrinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QLatin1String(AppTitle));
    setApplicationName(QLatin1String(AppTitle));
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
