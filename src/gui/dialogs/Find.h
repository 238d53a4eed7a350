#pragma once
// TfrmFind, "Find": the search text, what to do with a match (select it or
// make it a jump) and where to look (all topics or the current one). Created
// once; it keeps its contents between uses.
#include <QDialog>

#include "app/FindReplace.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace taldrin {

class TfrmFind : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmFind(QWidget* parent = nullptr);

    // Shows the dialog on `options` and takes the choices back on OK; false
    // when it was cancelled.
    bool Execute(TFindOptions& options);

    QLineEdit* Edit1;
    QRadioButton* RadioButton1; // "&Select"
    QRadioButton* RadioButton3; // "&Make jump"
    QRadioButton* RadioButton4; // "&All topics"
    QRadioButton* RadioButton5; // "Current topic"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace taldrin
