#pragma once
// TfrmQelOptions, "Taldrin Options": the per-user preferences. A thin view
// over TPreferencesDialogValues: Load fills the controls, Values reads them
// back. Created once; the controls the settings do not fill keep the user's
// last choice.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/PreferencesDialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace taldrin {

class TfrmQelOptions : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmQelOptions(QWidget* parent = nullptr);

    // The font list (installed fonts in the platform's order) and the values.
    void Load(const std::vector<std::string>& fonts, const TPreferencesDialogValues& values);
    // What the controls hold; `values` supplies what the dialog keeps
    // without showing.
    TPreferencesDialogValues Values(TPreferencesDialogValues values) const;
    // Runs OK's work before the dialog closes; a failure it raises is shown
    // and the dialog stays open.
    void SetOnOK(std::function<bool()> onOK) { FOnOK = std::move(onOK); }

    QTabWidget* PageControl1;
    // Page "Editor".
    QCheckBox* cbAutoSave;
    QSpinBox* UpDown1; // minutes, 1 to 60
    QCheckBox* cbShowReturns;
    QCheckBox* cbBackups;
    QComboBox* cbFontName;
    QComboBox* cbFontSize;
    QCheckBox* cbDisplayDefTopic;
    // Page "General".
    QCheckBox* cbSavePos;
    QCheckBox* cbOpenLast;
    QCheckBox* cbTitleToKeywords;
    QRadioButton* rbSorted;
    QRadioButton* rbUnsorted;
    QLineEdit* edHelpCompiler;
    QLineEdit* edHelpViewer;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  private:
    void OKBtnClick();

    QButtonGroup* FOrder;
    std::function<bool()> FOnOK;
};

} // namespace taldrin
