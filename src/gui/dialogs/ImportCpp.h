#pragma once
// TfrmImportCpp, "Import C,C++ header file": the defines of a header on the
// left, the ones that become topics on the right. A thin view over
// THeaderImport: each button reads the widgets' selection and edits into
// the model, runs the model's rule and shows the model again.
#include <QDialog>

#include "import/HeaderImport.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace taldrin {

class IUserDialogs;
class THelpEditor;

class TfrmImportCpp : public QDialog {
    Q_OBJECT
  public:
    TfrmImportCpp(THelpEditor& editor, IUserDialogs& dialogs, QWidget* parent = nullptr);

    // Empties both lists and reads the header's defines into the left one.
    // Raises EReadError when the file cannot be read.
    void LoadDefines(const std::string& fileName);

    THeaderImport& Model() { return FModel; }

    QTreeWidget* SrcListView;
    QTreeWidget* DstListView;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void TakeWidgets();
    void ShowModel();
    void Run(void (THeaderImport::*rule)());
    void OKBtnClick();

    THelpEditor& FEditor;
    IUserDialogs& FDialogs;
    THeaderImport FModel;
};

} // namespace taldrin
