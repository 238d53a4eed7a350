#pragma once
// TfrmTopicProp: "Topic Properties" - the context string, title, context
// number, window and non-scrolling region of a topic, its keywords, entry
// macros and special footnotes, and its paragraph indents and tab stops.
#include <optional>

#include "app/TopicProps.h"
#include "gui/dialogs/QelDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace taldrin {

class TfrmDefMacro;
class TfrmFootnote;
class TTopics;

class TfrmTopicProp : public TQelDialog {
    Q_OBJECT
  public:
    TfrmTopicProp(const TDialogServices& services, TfrmDefMacro& macroDialog,
                  TfrmFootnote& footnoteDialog, QWidget* parent);

    // Shows `props` for topic `self` of `topics` with the window names;
    // the fields on OK, which refuses a changed context that is empty or
    // another topic's.
    std::optional<TTopicProps> Execute(const TTopicProps& props,
                                       const std::vector<std::string>& windows,
                                       const TTopics& topics, int32_t self);
    TTopicProps Props() const;

    QTabWidget* PageControl1;
    QLineEdit* Edit1; // context string
    QLineEdit* Edit2; // title
    QLineEdit* Edit3; // context number
    QComboBox* cbWindowType;
    QCheckBox* CheckBox1;  // "&No scroll area"
    QListWidget* ListBox1; // keywords
    QListWidget* ListBox2; // entry macros
    QListWidget* ListBox3; // special footnotes
    QSpinBox* Edit4;       // left indent
    QSpinBox* Edit5;       // right indent
    QSpinBox* Edit6;       // tab stops
    QPushButton* btnOK;
    QPushButton* btnCancel;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Edit2Change();
    // Leaving the context number: it must be a number.
    void Edit3Exit();
    void OKBtnClick();
    void ConnectFootnotes(QPushButton* add, QPushButton* edit, QPushButton* remove);

    TfrmFootnote& FFootnote;
    const TTopics* FTopics = nullptr;
    int32_t FSelf = -1;
    std::string FOpenedContext;
    bool FFollowTitle = false;
};

} // namespace taldrin
