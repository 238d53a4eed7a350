#pragma once
// The application's top-level error handling: a command that fails raises an
// exception with the message the user sees; the command ends and the
// message appears in a box titled "Taldrin".
#include <functional>

namespace taldrin {

class IUserDialogs;

// Runs `command`; a std::exception it raises is shown through `dialogs`.
// Returns whether the command ran to its end.
bool RunCommand(IUserDialogs& dialogs, const std::function<void()>& command);

// Shows the message of a failure in the box titled "Taldrin".
void ShowFailure(IUserDialogs& dialogs, const char* message);

} // namespace taldrin
