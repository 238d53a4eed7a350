/*
 * Builds a modal dialog that pairs one missing font name, shown read-only, with a choice among the
 * installed fonts, converted from code page 1252. The combo starts with no selection. OK refuses
 * to close until a font is picked and shows a stop message through the user-dialog interface
 * instead. The installed list is copied, so SetInstalledFonts rebuilds the choices only when the
 * list differs. Items are added in list order, so ChosenIndex maps straight back to a position in
 * that list.
 */
#include "gui/SubstFonts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/AppInfo.h"
#include "gui/TextCodec.h"
#include "platform/UserDialogs.h"

namespace taldrin {

namespace {

QLabel* BoldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* PlainLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TfrmSubstFonts::TfrmSubstFonts(const std::vector<std::string>& installedFonts,
                               IUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FDialogs(dialogs) {
    setObjectName(QStringLiteral("frmSubstFonts"));
    setWindowTitle(QStringLiteral("QEL Font not found"));
    setModal(true);

    auto* intro =
        BoldLabel(QStringLiteral("Taldrin found that fonts allready used by Help project "
                                 "do not much with fonts used by windows. You must assign "
                                 "a new font name for the font used by QEL"),
                  "Label1", this);
    intro->setWordWrap(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Not editable, so the choice is always one of the listed fonts and its index stays
    // meaningful.
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumContentsLength(20);
    ComboBox1->setMaxVisibleItems(20);
    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setAutoDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(BoldLabel(QStringLiteral("Substitue"), "Label2", this), 0, 0);
    grid->addWidget(BoldLabel(QStringLiteral("With"), "Label3", this), 0, 1);
    grid->addWidget(PlainLabel(QStringLiteral("Help project font"), "Label4", this), 1, 0);
    grid->addWidget(PlainLabel(QStringLiteral("Windows Font"), "Label5", this), 1, 1);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    connect(Button1, &QPushButton::clicked, this, &TfrmSubstFonts::Button1Click);
    // Fills the choices last, once ComboBox1 exists.
    FormCreate(installedFonts);
}

void TfrmSubstFonts::FormCreate(const std::vector<std::string>& installedFonts) {
    // This copy is what SetInstalledFonts compares against.
    FFonts = installedFonts;
    ComboBox1->clear();
    for (const std::string& name : FFonts)
        ComboBox1->addItem(FromCp1252(name));
    // Index -1 clears the selection, so no font is preselected and Button1Click refuses until the
    // user picks one.
    ComboBox1->setCurrentIndex(-1);
}

void TfrmSubstFonts::SetInstalledFonts(const std::vector<std::string>& installedFonts) {
    // An equal list keeps the current choice; a rebuild through FormCreate clears it.
    if (installedFonts != FFonts) FormCreate(installedFonts);
}

void TfrmSubstFonts::SetMissingFont(const std::string& name) {
    Edit1->setText(FromCp1252(name));
}

// The combo holds FFonts in order, so this is also the position in the installed-font list; -1
// means nothing is chosen.
int TfrmSubstFonts::ChosenIndex() const {
    return ComboBox1->currentIndex();
}

void TfrmSubstFonts::Button1Click() {
    // With no choice the dialog stays open after the message.
    if (ComboBox1->currentIndex() < 0) {
        FDialogs.MessageBox("You must assign a font name", AppTitle, TMsgButtons::Ok,
                            TMsgIcon::Stop);
        return;
    }
    accept();
}

} // namespace taldrin
