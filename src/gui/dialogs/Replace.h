#pragma once
// TfrmReplace, "Replace": the search text, its replacement and where to look
// (all topics or the current one). Created once; it keeps its contents
// between uses.
#include <QDialog>

#include "app/FindReplace.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace taldrin {

class TfrmReplace : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmReplace(QWidget* parent = nullptr);

    // Shows the dialog on `options` and takes the choices back on OK; false
    // when it was cancelled.
    bool Execute(TReplaceOptions& options);

    QLineEdit* Edit1;           // "Search For: "
    QLineEdit* Edit2;           // "Replace with"
    QRadioButton* RadioButton4; // "All topics"
    QRadioButton* RadioButton5; // "Current topic"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace taldrin
