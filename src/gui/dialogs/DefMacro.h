#pragma once
// TfrmDefMacro: "Define Help Macro" - one help macro, checked against the
// macro table before the dialog closes with OK.
#include "gui/dialogs/QelDialog.h"

class QLineEdit;
class QPushButton;

namespace taldrin {

class TfrmDefMacro : public TQelDialog {
    Q_OBJECT
  public:
    TfrmDefMacro(const TDialogServices& services, QWidget* parent);

    std::string Macro() const;
    void SetMacro(const std::string& macro);

    QLineEdit* Edit1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  private:
    // An empty macro keeps the dialog open without a word; a wrong one
    // shows the checker's message.
    void OKBtnClick();
};

} // namespace taldrin
