#pragma once
// The "&Add", "&Edit" and "&Remove" buttons beside a list box, in the two
// forms the dialogs use: lines asked for with an input box, and macros
// asked for with the macro dialog. Edit and Remove act on the selected line
// and do nothing without one.
#include <QString>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace taldrin {

class IUserDialogs;
class TfrmDefMacro;
class TQelDialog;

struct TListButtons {
    QPushButton* Add;
    QPushButton* Edit;
    QPushButton* Remove;
};

// Add asks with an input box titled `caption` and `prompt`, starting
// empty, and appends; Edit asks starting from the selected line and
// replaces it. An answer that `check` refuses (by raising) is shown and
// not taken.
void ConnectInputList(QListWidget* list, const TListButtons& buttons, IUserDialogs& dialogs,
                      const std::string& caption, const std::string& prompt,
                      std::function<void(const std::string&)> check = {});

// Add shows the macro dialog as it was last used and appends its macro;
// Edit loads the selected line into it and replaces the line; neither
// changes anything when the macro dialog is cancelled.
void ConnectMacroList(QListWidget* list, const TListButtons& buttons, TfrmDefMacro& macroDialog);

} // namespace taldrin
