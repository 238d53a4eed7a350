/*
 * Builds the table-size dialog: two spin boxes for the number of columns and rows, with OK
 * accepting and Cancel rejecting. Callers read Edit1 and Edit2 after exec returns.
 */
#include "gui/dialogs/InsertTable.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"

namespace taldrin {

namespace {

// Both counts are held to 1 to 99 and start at 2. A table therefore always has at least one column
// and one row, and the default is two by two.
QSpinBox* CountBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, 99);
    box->setValue(2);
    return box;
}

} // namespace

TfrmInsertTable::TfrmInsertTable(const TDialogServices& services, QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmInsertTable"));
    setWindowTitle(QStringLiteral("Insert table"));
    Edit1 = CountBox(this, "Edit1");
    Edit2 = CountBox(this, "Edit2");
    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(MakeLabel(QStringLiteral("Number of Columns"), Edit1), Edit1);
    form->addRow(MakeLabel(QStringLiteral("Number of Rows"), Edit2), Edit2);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({btnOK, btnCancel}));

    // OK accepts without any check because the spin boxes cannot hold a value outside their range.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace taldrin
