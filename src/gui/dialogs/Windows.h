#pragma once
// TfrmWindows: "Help project windows" - the named help windows of the
// project with their title, comment, attributes, position and colours. The
// dialog edits a copy: Cancel leaves the project's windows as they were.
#include <memory>
#include <optional>

#include "app/WindowDefs.h"
#include "gui/dialogs/QelDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace taldrin {

class TfrmAutoSizer;

class TfrmWindows : public TQelDialog {
    Q_OBJECT
  public:
    TfrmWindows(const TDialogServices& services, TfrmAutoSizer& autoSizer, QWidget* parent);
    ~TfrmWindows() override;

    // Shows `windows`; the edited list on OK.
    std::optional<TWindowList> Execute(const TWindowList& windows);

    QComboBox* cbWindowType;
    QTabWidget* PageControl1;
    QLineEdit* edTitle;
    QLineEdit* edComment;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QCheckBox* CheckBox1; // AutoSize length
    QCheckBox* CheckBox2; // Maximize window
    QCheckBox* CheckBox3; // Keep help window on top
    QLineEdit* Edit1;     // left
    QLineEdit* Edit2;     // top
    QLineEdit* Edit3;     // width
    QLineEdit* Edit4;     // height
    QCheckBox* CheckBox4; // Adjust for user screen resolution
    QPushButton* btnAutoSizer;
    QPushButton* btnDefault;
    QFrame* Panel1; // topic area colour
    QFrame* Panel2; // non-scrolling area colour
    QPushButton* btnChange1;
    QPushButton* btnChange2;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  private:
    TWindowFields Fields() const;
    void ShowFields(const TWindowFields& fields);
    void ShowNames(int selected);
    void cbWindowTypeChange(int index);
    void btnAddClick();
    void btnRemoveClick();
    void btnAutoSizerClick();
    void ChangeColor(QFrame* panel);
    // Leaving a position field: it must hold an integer.
    void PositionExit(QLineEdit* edit);

    TfrmAutoSizer& FAutoSizer;
    std::unique_ptr<TWindowDefsEditor> FDefs;
};

} // namespace taldrin
