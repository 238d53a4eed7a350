#pragma once
// TfrmDelphiParse, "Parse Delphi Source": runs the parser library on a unit,
// shows the declaration tree, lets the author leave nodes out with Delete,
// and on OK generates the reference topics. Created once; the file name and
// the tree survive between uses.
#include <QDialog>

#include "import/DeclTree.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace taldrin {

class IFileDialogs;
class IUserDialogs;
class TDelphiParserLibrary;
class THelpEditor;
class TStaticEditor;

class TfrmDelphiParse : public QDialog {
    Q_OBJECT
  public:
    TfrmDelphiParse(const TDelphiParserLibrary& library, THelpEditor& editor,
                    TStaticEditor& regions, IUserDialogs& dialogs, IFileDialogs& files,
                    QWidget* parent = nullptr);

    const TDeclTree& Tree() const { return FTree; }

    QLineEdit* Edit1;
    QToolButton* btnLoad;
    QTreeWidget* TreeView;
    QPushButton* Button1; // "&Parse"
    QPushButton* btnOK;
    QPushButton* btnCancel;

  public slots:
    void Button1Click();
    void Button2Click();
    void btnOKClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowTree();

    const TDelphiParserLibrary& FLibrary;
    THelpEditor& FEditor;
    TStaticEditor& FRegions;
    IUserDialogs& FDialogs;
    IFileDialogs& FFiles;
    TDeclTree FTree;
};

} // namespace taldrin
