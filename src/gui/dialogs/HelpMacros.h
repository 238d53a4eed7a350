#pragma once
// TfrmHelpMacros: "Help Project Startup Macros" - the macros the help file
// runs when it opens, one a line.
#include <optional>

#include "gui/dialogs/QelDialog.h"

class QListWidget;
class QPushButton;

namespace taldrin {

class TfrmDefMacro;

class TfrmHelpMacros : public TQelDialog {
    Q_OBJECT
  public:
    TfrmHelpMacros(const TDialogServices& services, TfrmDefMacro& macroDialog, QWidget* parent);

    // Shows `macros`; the edited lines when closed with OK, nothing when
    // cancelled (the changes are dropped).
    std::optional<std::vector<std::string>> Execute(const std::vector<std::string>& macros);

    QListWidget* ListBox1;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnRemove;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace taldrin
