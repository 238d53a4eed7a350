#pragma once
// TfrmGenManuals, "Generate Help Manuals": which topics go into the printed
// manual and in what order, the manual's file name, and the fonts that set
// off jump and popup text. Created once; its lists, file name and options
// keep their contents between uses.
#include <QColor>
#include <QDialog>
#include <QFont>

#include "output/ManualOptions.h"
#include "output/ManualTopicLists.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace taldrin {

class IFileDialogs;
class IUserDialogs;

class TfrmGenManuals : public QDialog {
    Q_OBJECT
  public:
    TfrmGenManuals(IUserDialogs& dialogs, IFileDialogs& files, QWidget* parent = nullptr);

    // Empties "All Topics" and fills it with `contexts`; "Topics " stays.
    void FillTopics(const std::vector<std::string>& contexts);
    // The chosen topics and the text options, for the manual writer.
    TManualOptions Options() const;
    // The output file name (Edit1).
    QString FileName() const;

    QTabWidget* PageControl1;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QLineEdit* Edit1;
    QToolButton* btnLoad;
    QCheckBox* CheckBoxPopup;
    QPushButton* btnFontPopup;
    QCheckBox* CheckBoxJump;
    QPushButton* btnFontJump;
    QCheckBox* CheckBoxGlossary;
    QCheckBox* CheckBoxFootnote;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // The chosen fonts of FontDialogPopup and FontDialogJump.
    QFont FontPopup;
    QColor ColorPopup = Qt::black;
    QFont FontJump;
    QColor ColorJump = Qt::black;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Selection from the widgets into the model, and the model back.
    void TakeSelection();
    void ShowLists(QListWidget* focus);
    void btnLoadClick();
    void OKBtnClick();
    void ChooseFont(QFont& font, QColor& color, const QString& title);

    IUserDialogs& FDialogs;
    IFileDialogs& FFiles;
    TManualTopicLists FLists;
    QString FSavedName; // SaveDialog1's last choice
};

} // namespace taldrin
