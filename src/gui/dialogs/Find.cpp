/*
 * Builds the Find dialog and moves a TFindOptions value in and out of it. Execute writes the
 * options into the edit and into two radio pairs, runs the dialog modally, and copies the choices
 * back only on accept. Each group holds exactly two buttons, so each bool option is shown by one
 * checked button of its pair.
 */
#include "gui/dialogs/Find.h"

#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"

namespace taldrin {

TfrmFind::TfrmFind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    Edit1 = ProjectLineEdit(this, "Edit1");
    auto* label = Named(new QLabel(QStringLiteral("&Search For: "), this), "Label1");
    label->setBuddy(Edit1);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("&Select"), this), "RadioButton1");
    RadioButton3 = Named(new QRadioButton(QStringLiteral("&Make jump"), this), "RadioButton3");
    RadioButton4 = Named(new QRadioButton(QStringLiteral("&All topics"), this), "RadioButton4");
    RadioButton5 = Named(new QRadioButton(QStringLiteral("Current topic"), this), "RadioButton5");
    // These checks only matter before the first Execute, which sets both pairs again from the
    // options.
    RadioButton1->setChecked(true);
    RadioButton5->setChecked(true);
    MakeOkCancel(this, OKBtn, CancelBtn, QStringLiteral("&OK"), QStringLiteral("&Cancel"));

    auto* search = new QHBoxLayout;
    search->addWidget(label);
    search->addWidget(Edit1, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(ChoiceGroup(QStringLiteral("&If Found"), {RadioButton1, RadioButton3}, this));
    groups->addWidget(ChoiceGroup(QStringLiteral("&Find In"), {RadioButton4, RadioButton5}, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(groups);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
    setMinimumWidth(380);

    // OK accepts without any check, so an empty search text is returned like any other.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfrmFind::Execute(TFindOptions& options) {
    // The text goes in from cp1252 and comes back through ProjectText. Text that cannot be
    // converted back comes out as an empty string.
    Edit1->setText(FromCp1252(options.SearchText));
    RadioButton3->setChecked(options.MakeJump);
    RadioButton1->setChecked(!options.MakeJump);
    RadioButton4->setChecked(options.AllTopics);
    RadioButton5->setChecked(!options.AllTopics);
    // Selecting the old text lets the user's first keystroke replace it.
    Edit1->selectAll();
    Edit1->setFocus();
    // On cancel, `options` is left exactly as it came in.
    if (exec() != QDialog::Accepted) return false;
    options.SearchText = ProjectText(Edit1->text());
    options.MakeJump = RadioButton3->isChecked();
    options.AllTopics = RadioButton4->isChecked();
    return true;
}

} // namespace taldrin
