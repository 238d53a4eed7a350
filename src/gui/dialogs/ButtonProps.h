#pragma once
// TfrmButtonProps: "Button properties" - the label of a macro button and
// the macros it runs, at least one.
#include <optional>

#include "editor/ButtonProps.h"
#include "gui/dialogs/QelDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace taldrin {

class TfrmDefMacro;

class TfrmButtonProps : public TQelDialog {
    Q_OBJECT
  public:
    TfrmButtonProps(const TDialogServices& services, TfrmDefMacro& macroDialog, QWidget* parent);

    // Shows the dialog as it was last left (Insert button), or, given
    // `props`, filled with them (Button properties). The fields on OK.
    std::optional<TButtonProps> Execute(const std::optional<TButtonProps>& props = {});
    TButtonProps Props() const;

    QLineEdit* Edit1;
    QListWidget* ListBox2;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnRemove;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace taldrin
