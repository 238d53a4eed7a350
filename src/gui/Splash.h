#pragma once
// TfrmSplash: the start-up box, shown while the program starts (without its
// OK button) and again by Help > About... (with it).
#include <QDialog>

class QLabel;
class QPushButton;

namespace taldrin {

class TfrmSplash : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* lblVersion;
    QPushButton* OKButton;
};

} // namespace taldrin
