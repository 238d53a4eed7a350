/*
 * Shows the Replace dialog modally over a TReplaceOptions and writes the choices back only when OK
 * closes it. Execute reloads both edits and the scope buttons before each run, so the options
 * passed in decide what shows.
 */
#include "gui/dialogs/Replace.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"

namespace taldrin {

TfrmReplace::TfrmReplace(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(QStringLiteral("Replace"));
    Edit1 = ProjectLineEdit(this, "Edit1");
    Edit2 = ProjectLineEdit(this, "Edit2");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("All topics"), this), "RadioButton4");
    RadioButton5 = Named(new QRadioButton(QStringLiteral("Current topic"), this), "RadioButton5");
    // "Current topic" is the initial scope; Execute then sets the scope from the options.
    RadioButton5->setChecked(true);
    MakeOkCancel(this, OKBtn, CancelBtn, QStringLiteral("&OK"), QStringLiteral("&Cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(Named(new QLabel(QStringLiteral("Search For: "), this), "Label1"), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Named(new QLabel(QStringLiteral("Replace with"), this), "Label2"), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    auto* group =
        ChoiceGroup(QStringLiteral("Find In"), {RadioButton4, RadioButton5}, this, Qt::Horizontal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(group);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
    setMinimumWidth(380);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfrmReplace::Execute(TReplaceOptions& options) {
    Edit1->setText(FromCp1252(options.SearchText));
    Edit2->setText(FromCp1252(options.ReplaceWith));
    RadioButton4->setChecked(options.AllTopics);
    RadioButton5->setChecked(!options.AllTopics);
    // The whole search text is selected, so typing replaces it at once.
    Edit1->selectAll();
    Edit1->setFocus();
    if (exec() != QDialog::Accepted) return false;
    // These writes happen only after OK. A cancelled run leaves options untouched.
    options.SearchText = ProjectText(Edit1->text());
    options.ReplaceWith = ProjectText(Edit2->text());
    options.AllTopics = RadioButton4->isChecked();
    return true;
}

} // namespace taldrin
