#pragma once
// What every dialog form of the program shares: the services it asks the
// user through, the OK button that checks before it closes (a failed check
// shows its message in the box titled "Taldrin" and the dialog stays open),
// list boxes of project text, and line edits that take only project text.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "app/HelpContexts.h" // the Help buttons' context numbers

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace taldrin {

class IChooserDialogs;
class IFileDialogs;
class ISettingsStore;
class IUserDialogs;

struct TDialogServices {
    IUserDialogs* Dialogs = nullptr;     // message and input boxes; required
    IFileDialogs* Files = nullptr;       // open dialogs; required by the jump dialog
    IChooserDialogs* Choosers = nullptr; // colour dialog; required by the windows dialog
    ISettingsStore* Macros = nullptr;    // the macro table the macro dialog checks against
    // Opens the program's help at a help context (the Help buttons).
    std::function<void(int)> Help;
};

class TQelDialog : public QDialog {
    Q_OBJECT
  public:
    TQelDialog(const TDialogServices& services, QWidget* parent);

  protected:
    // OK: runs `check`; closes with OK when it passes, else shows why.
    void AcceptIf(const std::function<void()>& check);
    // Runs an action of the dialog; a failure is shown. False on failure.
    bool Run(const std::function<void()>& action);
    // A push button named `name`.
    QPushButton* MakeButton(const QString& text, const char* name);
    // A line edit for project text named `name`.
    QLineEdit* MakeEdit(const char* name);
    QLabel* MakeLabel(const QString& text, QWidget* buddy);
    QListWidget* MakeList(const char* name);
    // Help button: opens help context `context`.
    QPushButton* MakeHelpButton(int context);

    TDialogServices FServices;
    IUserDialogs& FDialogs;
};

// Checks one help macro against the macro table of `services` (the
// built-in table when there is none); raises the checker's error.
void CheckMacroText(const TDialogServices& services, const std::string& macro);

// Project text (code page 1252) and the widgets' text.
QString ToQt(const std::string& text);
// Raises EQelError when a character has no code in the project's code page.
std::string FromQt(const QString& text);

std::vector<std::string> ListItems(const QListWidget* list);
void SetListItems(QListWidget* list, const std::vector<std::string>& items);
// The selected line, -1 when none.
int SelectedRow(const QListWidget* list);
void RemoveSelected(QListWidget* list);
// Selects `name` in a box of window names; a name that is not defined is
// added, so that it is kept rather than lost.
void SelectWindowName(QComboBox* box, const std::string& name);

} // namespace taldrin
