#pragma once
// TfrmContents: the contents editor, the window in which the author builds
// the contents tree of the help file and reads and writes the contents file
// beside the project. Not modal; created once, it keeps its tree while
// hidden, and reads the contents file again every time it is shown.
//
// A thin view over TContentsTree: the tree widget mirrors the model, keys
// and drops go to the model's editing rules, and the fields on the right
// edit the selected entry at once.
#include <QWidget>
#include <string>

#include "output/ContentsTree.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace taldrin {

class IFileDialogs;
class ISettingsStore;
class IUserDialogs;
class THelpEditor;
struct TSession;

class TfrmContents : public QWidget {
    Q_OBJECT
  public:
    // `settings` holds the macro table the macro box is checked against.
    TfrmContents(THelpEditor& editor, TSession& session, IUserDialogs& dialogs, IFileDialogs& files,
                 ISettingsStore& settings, QWidget* parent = nullptr);

    // The project whose contents file is read and written (program path).
    void SetProjectFile(const std::string& projectFile) { FProjectFile = projectFile; }
    // The contents file in use: found beside the project when shown.
    const std::string& ContentsFile() const { return FContentsFile; }
    TContentsTree& Tree() { return FTree; }

    // Reads `fileName` into the tree; a faulty line is reported and the
    // entries before it stay.
    void ReadCNT(const std::string& fileName);
    // Writes the tree to the contents file; false (after the message) when
    // an entry is incomplete or the file cannot be written.
    bool WriteCNT();
    // The topics were added or deleted: the topic and window lists anew,
    // and the selected entry shown again.
    void RefreshLists();
    // A drop of the selected entry on `target` (the tree's item at the
    // point of the drop, or null).
    void TreeViewDragDrop(QTreeWidgetItem* target);
    // The tree item that shows `node`.
    QTreeWidgetItem* ItemOf(const TContentsNode* node) const;

    QTreeWidget* TreeView;
    QStackedWidget* Pages;
    QWidget* TitlePanel;
    QLineEdit* Edit2;     // contents title
    QComboBox* ComboBox3; // default window
    QTabWidget* PageControl1;
    QLineEdit* Edit1;     // "Header": title
    QComboBox* ComboBox1; // "Topic": context
    QLineEdit* Edit5;     // "Topic": help file
    QToolButton* btnHelpFile;
    QLineEdit* Edit4; // "Topic": title
    QLabel* Label7;
    QLineEdit* Edit7;     // "Topic": window
    QLineEdit* Edit6;     // "Macro": macro
    QLineEdit* Edit3;     // "Macro": title
    QCheckBox* CheckBox1; // "On Contents change Display topic"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ImportBtn;
    QPushButton* SaveBtn;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreatePanels();
    void FormShow();
    void FillLists();
    void ShowTree();
    void ShowEntry(TContentsNode* node, bool switchTab);
    void UpdateImages();
    void SelectionChanged(QTreeWidgetItem* current);
    void TreeViewKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void SetEntryText(const QString& text);
    void ImportBtnClick();
    void HelpFileClick();

    THelpEditor& FEditor;
    TSession& FSession;
    IUserDialogs& FDialogs;
    IFileDialogs& FFiles;
    ISettingsStore& FSettings;
    TContentsTree FTree;
    std::string FProjectFile;
    std::string FContentsFile;
    // The widgets are being filled from the model: their signals are not edits.
    bool FUpdating = false;
};

} // namespace taldrin
