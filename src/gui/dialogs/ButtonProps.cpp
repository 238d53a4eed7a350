/*
 * Edits the caption of a macro button and the list of macros it runs. The list's Add, Edit and
 * Remove buttons are handed, together with the shared macro dialog, to ConnectMacroList. OK does
 * not accept directly: it passes a call to CheckButtonProps on the current fields to AcceptIf.
 * Execute optionally fills the fields, runs the dialog modally and returns Props() on acceptance.
 */
#include "gui/dialogs/ButtonProps.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/ListButtons.h"

namespace taldrin {

TfrmButtonProps::TfrmButtonProps(const TDialogServices& services, TfrmDefMacro& macroDialog,
                                 QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmButtonProps"));
    setWindowTitle(QStringLiteral("Button properties"));
    Edit1 = MakeEdit("Edit1");
    ListBox2 = MakeList("ListBox2");
    ListBox2->setMinimumSize(300, 160);
    btnAdd = MakeButton(QStringLiteral("&Add"), "btnAdd");
    btnAdd->setToolTip(QStringLiteral("Add keyword"));
    btnEdit = MakeButton(QStringLiteral("&Edit"), "btnEdit");
    btnRemove = MakeButton(QStringLiteral("&Remove"), "btnRemove");
    btnRemove->setToolTip(QStringLiteral("Remove keyword"));
    // Opens the macros help topic.
    QPushButton* help = MakeHelpButton(hcMacros);
    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel(QStringLiteral("Button Label"), Edit1), 0, 0);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(MakeLabel(QStringLiteral("Macros to execute"), ListBox2), 2, 0);
    // The list spans rows 3 to 8, so the four side buttons and the stretch in row 7 sit beside it
    // and push the buttons to the top.
    layout->addWidget(ListBox2, 3, 0, 6, 1);
    layout->addWidget(btnAdd, 3, 1);
    layout->addWidget(btnEdit, 4, 1);
    layout->addWidget(btnRemove, 5, 1);
    layout->addWidget(help, 6, 1);
    layout->setRowStretch(7, 1);
    // OK and Cancel span both columns under everything.
    layout->addLayout(ButtonRow({btnOK, btnCancel}), 9, 0, 1, 2);

    ConnectMacroList(ListBox2, {btnAdd, btnEdit, btnRemove}, macroDialog);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { AcceptIf([&] { CheckButtonProps(Props()); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TButtonProps TfrmButtonProps::Props() const {
    // Built fresh from the widgets each time; the dialog keeps no copy of its own.
    return {FromQt(Edit1->text()), ListItems(ListBox2)};
}

std::optional<TButtonProps> TfrmButtonProps::Execute(const std::optional<TButtonProps>& props) {
    // Without `props` the fields are left untouched, so the dialog reopens with whatever it held
    // when last closed.
    if (props) {
        Edit1->setText(ToQt(props->Caption));
        SetListItems(ListBox2, props->Macros);
    }
    // Cancel gives nothing, even when the fields were changed.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Props();
}

} // namespace taldrin
