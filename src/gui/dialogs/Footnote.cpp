/*
 * Builds the Footnote dialog: two line edits for the mark and its text. The OK handler closes the
 * dialog only when CheckFootnote accepts both values.
 */
#include "gui/dialogs/Footnote.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/TopicProps.h"
#include "gui/dialogs/DialogParts.h"

namespace taldrin {

TfrmFootnote::TfrmFootnote(const TDialogServices& services, QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmFootnote"));
    setWindowTitle(QStringLiteral("Footnote"));
    // These are plain edits from MakeEdit, with no cp1252 validator; their text is converted with
    // FromQt when checked.
    Edit1 = MakeEdit("Edit1");
    Edit2 = MakeEdit("Edit2");
    Edit2->setMinimumWidth(300);
    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(MakeLabel(QStringLiteral("Footnote"), Edit1), Edit1);
    form->addRow(MakeLabel(QStringLiteral("Text"), Edit2), Edit2);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({btnOK, btnCancel}));

    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Both fields are read at the moment OK is clicked, so the check sees the current text.
        AcceptIf([&] { CheckFootnote(FromQt(Edit1->text()), FromQt(Edit2->text())); });
    });
    // Cancel rejects without any check.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace taldrin
