/*
 * Builds the "Define Help Macro" dialog: one line edit for the macro, with OK, Cancel and a help
 * button. The OK handler closes the dialog only when the current text passes CheckMacroText with
 * the dialog's services.
 */
#include "gui/dialogs/DefMacro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"

namespace taldrin {

TfrmDefMacro::TfrmDefMacro(const TDialogServices& services, QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmDefMacro"));
    setWindowTitle(QStringLiteral("Define Help Macro"));
    Edit1 = MakeEdit("Edit1");
    Edit1->setMinimumWidth(360);
    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");
    QPushButton* help = MakeHelpButton(hcMacros);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(QStringLiteral("Macro"), Edit1));
    layout->addWidget(Edit1);
    layout->addLayout(ButtonRow({btnOK, btnCancel, help}));

    connect(btnOK, &QPushButton::clicked, this, &TfrmDefMacro::OKBtnClick);
    // Cancel goes straight to reject, with no check of the text.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TfrmDefMacro::Macro() const {
    return FromQt(Edit1->text());
}

void TfrmDefMacro::SetMacro(const std::string& macro) {
    Edit1->setText(ToQt(macro));
}

void TfrmDefMacro::OKBtnClick() {
    if (Edit1->text().isEmpty()) return;
    // The check reads the text through Macro() at the moment of the click, so the text a caller
    // reads back after an accept is the text that was checked.
    AcceptIf([&] { CheckMacroText(FServices, Macro()); });
}

} // namespace taldrin
