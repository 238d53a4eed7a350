#pragma once
// TfrmOptions, "Project options": the open project's default topic, help
// title, copyright, language, compression and paragraph defaults. A thin
// view over TProjectOptionsValues.
#include <QDialog>

#include "app/ProjectOptionsDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace taldrin {

class TfrmOptions : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmOptions(QWidget* parent = nullptr);

    void Load(const TProjectOptionsValues& values);
    TProjectOptionsValues Values() const;

    QTabWidget* PageControl1;
    QComboBox* cbDefaultTopic;
    QLineEdit* edHelpTitle;
    QLineEdit* edCopyright;
    QComboBox* cbLanguage;
    QRadioButton* rbNone;
    QRadioButton* rbMaximum;
    QSpinBox* edLeftIdent;
    QSpinBox* edRightIdent;
    QSpinBox* edTabStops;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  private:
    std::vector<std::string> FTopics;
};

} // namespace taldrin
