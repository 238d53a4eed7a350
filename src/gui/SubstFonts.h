#pragma once
// TfrmSubstFonts, "QEL Font not found": asks which installed font replaces a
// font of a project file that this machine does not have. Created once at
// start and reused for every missing font.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace taldrin {

class IUserDialogs;

class TfrmSubstFonts : public QDialog {
    Q_OBJECT
  public:
    // `installedFonts`: the installed font names, in the platform's order.
    // The refusal message goes through `dialogs`.
    TfrmSubstFonts(const std::vector<std::string>& installedFonts, IUserDialogs& dialogs,
                   QWidget* parent = nullptr);

    // Replaces the choices when the installed-font list differs from them.
    void SetInstalledFonts(const std::vector<std::string>& installedFonts);
    // The missing font's name, shown in Edit1.
    void SetMissingFont(const std::string& name);
    // Position of the chosen font in the installed list; -1 when none.
    int ChosenIndex() const;

    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QPushButton* Button1;

  public slots:
    void Button1Click();

  private:
    void FormCreate(const std::vector<std::string>& installedFonts);

    IUserDialogs& FDialogs;
    std::vector<std::string> FFonts;
};

} // namespace taldrin
