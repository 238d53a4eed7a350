/*
 * Runs a command under a catch that turns any std::exception into a stop-icon message box titled
 * with the program's name, and reports whether the command ended normally.
 */
#include "gui/CommandRunner.h"

#include <exception>

#include "gui/AppInfo.h"
#include "platform/UserDialogs.h"

namespace taldrin {

void ShowFailure(IUserDialogs& dialogs, const char* message) {
    dialogs.MessageBox(message, AppTitle, TMsgButtons::Ok, TMsgIcon::Stop);
}

bool RunCommand(IUserDialogs& dialogs, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        ShowFailure(dialogs, e.what());
        return false;
    }
}

} // namespace taldrin
