/*
 * Builds the startup-macro dialog: a list of macros with Add, Edit and Remove buttons worked
 * through the shared macro dialog, plus OK, Cancel and a help button. Execute fills the list from
 * the given lines, runs the dialog modally and reads the list back only when it closes with OK.
 */
#include "gui/dialogs/HelpMacros.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "gui/dialogs/ListButtons.h"

namespace taldrin {

TfrmHelpMacros::TfrmHelpMacros(const TDialogServices& services, TfrmDefMacro& macroDialog,
                               QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmHelpMacros"));
    setWindowTitle(QStringLiteral("Help Project Startup Macros"));
    ListBox1 = MakeList("ListBox1");
    btnAdd = MakeButton(QStringLiteral("&Add"), "btnAdd");
    btnEdit = MakeButton(QStringLiteral("&Edit"), "btnEdit");
    btnRemove = MakeButton(QStringLiteral("&Remove"), "btnRemove");
    btnOK = MakeButton(QStringLiteral("OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("Cancel"), "btnCancel");
    QPushButton* help = MakeHelpButton(hcStartupMacros);

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel(QStringLiteral("&Configurable macros"), ListBox1), 0, 0);
    // The list spans rows 1 to 7 of column 0, so it matches the height of the button column beside
    // it. Stretch row 4 pushes OK, Cancel and help to the bottom.
    layout->addWidget(ListBox1, 1, 0, 7, 1);
    layout->addWidget(btnAdd, 1, 1);
    layout->addWidget(btnEdit, 2, 1);
    layout->addWidget(btnRemove, 3, 1);
    layout->setRowStretch(4, 1);
    layout->addWidget(btnOK, 5, 1);
    layout->addWidget(btnCancel, 6, 1);
    layout->addWidget(help, 7, 1);
    ListBox1->setMinimumSize(320, 200);

    // The macro dialog is held by reference in the button handlers, so the caller's TfrmDefMacro
    // must outlive this dialog.
    ConnectMacroList(ListBox1, {btnAdd, btnEdit, btnRemove}, macroDialog);
    // OK goes through AcceptIf with a check that does nothing, so the lines are taken as they
    // stand.
    connect(btnOK, &QPushButton::clicked, this, [this] { AcceptIf([] {}); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::vector<std::string>>
TfrmHelpMacros::Execute(const std::vector<std::string>& macros) {
    SetListItems(ListBox1, macros);
    // Any result other than Accepted, such as closing the window, gives nullopt.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return ListItems(ListBox1);
}

} // namespace taldrin
