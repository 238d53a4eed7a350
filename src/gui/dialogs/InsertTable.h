#pragma once
// TfrmInsertTable: "Insert table" - the number of columns and rows of a
// table. Topic content has no tables, so the answer is not used yet.
#include "gui/dialogs/QelDialog.h"

class QPushButton;
class QSpinBox;

namespace taldrin {

class TfrmInsertTable : public TQelDialog {
    Q_OBJECT
  public:
    TfrmInsertTable(const TDialogServices& services, QWidget* parent);

    QSpinBox* Edit1; // Number of Columns
    QSpinBox* Edit2; // Number of Rows
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace taldrin
