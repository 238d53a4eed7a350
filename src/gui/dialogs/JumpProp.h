#pragma once
// TfrmJumpProp: "Context properties" - where a hotspot leads (a topic of
// the project, a topic of another help file, or help macros), whether it
// pops the topic up, and the window it opens in.
#include <optional>

#include "editor/JumpProps.h"
#include "gui/dialogs/QelDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace taldrin {

class TTopics;

class TfrmJumpProp : public TQelDialog {
    Q_OBJECT
  public:
    TfrmJumpProp(const TDialogServices& services, QWidget* parent);

    // Shows `props` for a hotspot among `topics` (the scrolling-region
    // list, whose non-scrolling flags "&Pop up" may switch off) and the
    // window names; the fields on OK.
    std::optional<TJumpProps> Execute(TTopics& topics, const std::vector<std::string>& windows,
                                      const TJumpProps& props);
    TJumpProps Props() const;

    QTabWidget* PageControl1;
    QComboBox* ComboBox1; // topic contexts, in topic order
    QLineEdit* Edit1;     // help file
    QPushButton* btnLoad;
    QLineEdit* Edit2;      // context string in that file
    QListWidget* ListBox1; // macros
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnRemove;
    QGroupBox* GroupBox1; // "&Window Type"
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label4;       // "&Display in window:"
    QComboBox* ComboBox2; // window names
    QPushButton* btnOK;
    QPushButton* btnCancel;

  private:
    void PageControl1Change();
    void RadioButton2Click();
    void btnLoadClick();

    TTopics* FTopics = nullptr;
};

} // namespace taldrin
