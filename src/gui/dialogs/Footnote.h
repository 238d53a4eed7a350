#pragma once
// TfrmFootnote: one special footnote of a topic - its mark (a character or
// a word) and its text. Both are needed.
#include "gui/dialogs/QelDialog.h"

class QLineEdit;
class QPushButton;

namespace taldrin {

class TfrmFootnote : public TQelDialog {
    Q_OBJECT
  public:
    TfrmFootnote(const TDialogServices& services, QWidget* parent);

    QLineEdit* Edit1; // the mark
    QLineEdit* Edit2; // the text
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace taldrin
