/*
 * Builds the two-page preferences dialog and copies TPreferencesDialogValues into and out of it.
 * The constructor sets defaults (autosave every 3 minutes, backups on) that stay in place until
 * Load replaces them. Load refills the font list and every control. Values writes the controls
 * into a struct the caller passes in, so fields the dialog does not show pass through unchanged.
 * OK closes the dialog only when no callback was set through SetOnOK or when that callback returns
 * true.
 */
#include "gui/dialogs/QelOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"
#include "project/FontList.h"

namespace taldrin {

TfrmQelOptions::TfrmQelOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmQelOptions"));
    setWindowTitle(QStringLiteral("Taldrin Options"));
    PageControl1 = Named(new QTabWidget(this), "PageControl1");

    // Page "Editor".
    auto* editor = new QWidget;
    cbAutoSave =
        Named(new QCheckBox(QStringLiteral("Autosave Help Project every"), editor), "cbAutoSave");
    UpDown1 = Named(new QSpinBox(editor), "UpDown1");
    // setValue clamps any later value to this range. A stored 90 therefore shows as 60, and Values
    // then writes "60".
    UpDown1->setRange(1, 60);
    UpDown1->setValue(3);
    auto* autoSave = new QHBoxLayout;
    autoSave->addWidget(cbAutoSave);
    autoSave->addWidget(UpDown1);
    autoSave->addWidget(new QLabel(QStringLiteral("minutes"), editor));
    autoSave->addStretch();
    cbShowReturns =
        Named(new QCheckBox(QStringLiteral("Show Soft and Hard Returns"), editor), "cbShowReturns");
    cbBackups = Named(new QCheckBox(QStringLiteral("Create backup files when saving"), editor),
                      "cbBackups");
    cbBackups->setChecked(true);
    auto* font = new QGroupBox(QStringLiteral("Default Font"), editor);
    cbFontName = Named(new QComboBox(font), "cbFontName");
    cbFontName->setMaxVisibleItems(20);
    cbFontSize = Named(new QComboBox(font), "cbFontSize");
    // Load and Values keep the size as an index into this list, not as its text. The order of
    // FontSizeList is therefore part of the stored value.
    for (std::string_view size : FontSizeList)
        cbFontSize->addItem(QString::fromLatin1(size.data(), static_cast<qsizetype>(size.size())));
    auto* fontLayout = new QFormLayout(font);
    fontLayout->addRow(QStringLiteral("Name"), cbFontName);
    fontLayout->addRow(QStringLiteral("Size"), cbFontSize);
    cbDisplayDefTopic = Named(
        new QCheckBox(QStringLiteral(
                          "Initially display Help project default topic when opening help project"),
                      editor),
        "cbDisplayDefTopic");
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->addLayout(autoSave);
    editorLayout->addWidget(cbShowReturns);
    editorLayout->addWidget(cbBackups);
    editorLayout->addWidget(font);
    editorLayout->addWidget(cbDisplayDefTopic);
    editorLayout->addStretch();
    PageControl1->addTab(editor, QStringLiteral("Editor"));

    // Page "General".
    auto* general = new QWidget;
    cbSavePos = Named(new QCheckBox(QStringLiteral("Save QEL window Size and Position"), general),
                      "cbSavePos");
    cbOpenLast =
        Named(new QCheckBox(QStringLiteral("Open last project on startup"), general), "cbOpenLast");
    cbTitleToKeywords =
        Named(new QCheckBox(QStringLiteral("Add Topics Title to Keywords"), general),
              "cbTitleToKeywords");
    rbSorted = Named(new QRadioButton(QStringLiteral("&Sorted"), general), "rbSorted");
    rbUnsorted = Named(new QRadioButton(QStringLiteral("U&nsorted"), general), "rbUnsorted");
    // The group is owned by the dialog and keeps the two radio buttons mutually exclusive.
    FOrder = new QButtonGroup(this);
    FOrder->addButton(rbSorted);
    FOrder->addButton(rbUnsorted);
    auto* order = ChoiceGroup(QStringLiteral("&Context names appearance"), {rbSorted, rbUnsorted},
                              general, Qt::Horizontal);
    // The outside programs: on this system the help compiler and the help
    // viewer are whatever the author has installed.
    auto* programs = new QGroupBox(QStringLiteral("Help programs"), general);
    edHelpCompiler = Named(new QLineEdit(programs), "edHelpCompiler");
    // The placeholder shows only while the edit is empty. An empty edit is read back as an empty
    // string.
    edHelpCompiler->setPlaceholderText(QStringLiteral("built-in"));
    edHelpViewer = Named(new QLineEdit(programs), "edHelpViewer");
    auto* programsLayout = new QFormLayout(programs);
    programsLayout->addRow(QStringLiteral("Help compiler"), edHelpCompiler);
    programsLayout->addRow(QStringLiteral("Help viewer"), edHelpViewer);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(cbSavePos);
    generalLayout->addWidget(cbOpenLast);
    generalLayout->addWidget(cbTitleToKeywords);
    generalLayout->addWidget(order);
    generalLayout->addWidget(programs);
    generalLayout->addStretch();
    PageControl1->addTab(general, QStringLiteral("General"));

    // MakeOkCancel fills OKBtn and CancelBtn. Both are used by the button row and the connect
    // below, so this call must come first.
    MakeOkCancel(this, OKBtn, CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));

    connect(OKBtn, &QPushButton::clicked, this, &TfrmQelOptions::OKBtnClick);
}

void TfrmQelOptions::Load(const std::vector<std::string>& fonts,
                          const TPreferencesDialogValues& values) {
    cbFontName->clear();
    for (const std::string& name : fonts)
        cbFontName->addItem(FromCp1252(name));
    // A stored font name that is not in the list makes findText return -1. The combo then has no
    // current font, and Values reads back an empty name.
    cbFontName->setCurrentIndex(cbFontName->findText(FromCp1252(values.FontName)));
    // An index outside the size list also clears the selection. Values then stores -1.
    cbFontSize->setCurrentIndex(values.FontSize);
    cbAutoSave->setChecked(values.AutoSave);
    bool ok = false;
    // The minutes are kept as text. Text that does not parse leaves the spin box as it was: 3 on
    // first use, otherwise the user's last choice.
    int minutes = QString::fromStdString(values.AutoSaveMinutes).toInt(&ok);
    if (ok) UpDown1->setValue(minutes);
    cbShowReturns->setChecked(values.ShowReturns);
    cbBackups->setChecked(values.WantBackups);
    cbDisplayDefTopic->setChecked(values.DisplayDefTopic);
    cbSavePos->setChecked(values.SavePos);
    cbOpenLast->setChecked(values.OpenLastProject);
    cbTitleToKeywords->setChecked(values.TopicTitleToKeywords);
    // A stored order other than 0 or 1 checks neither button.
    FOrder->setExclusive(false);
    rbSorted->setChecked(values.TopicsOrder == taSorted);
    rbUnsorted->setChecked(values.TopicsOrder == taUnsorted);
    FOrder->setExclusive(true);
    edHelpCompiler->setText(QString::fromStdString(values.HelpCompiler));
    edHelpViewer->setText(QString::fromStdString(values.HelpViewer));
}

TPreferencesDialogValues TfrmQelOptions::Values(TPreferencesDialogValues values) const {
    values.AutoSave = cbAutoSave->isChecked();
    // The spin box's display text is stored. No prefix or suffix is set, so a value of 3 gives
    // "3".
    values.AutoSaveMinutes = UpDown1->text().toStdString();
    values.ShowReturns = cbShowReturns->isChecked();
    values.WantBackups = cbBackups->isChecked();
    values.FontName = ProjectText(cbFontName->currentText());
    values.FontSize = cbFontSize->currentIndex();
    values.DisplayDefTopic = cbDisplayDefTopic->isChecked();
    values.SavePos = cbSavePos->isChecked();
    values.OpenLastProject = cbOpenLast->isChecked();
    values.TopicTitleToKeywords = cbTitleToKeywords->isChecked();
    // This mirrors Load: when neither button is checked, taNeither is written back.
    values.TopicsOrder = rbSorted->isChecked()     ? taSorted
                         : rbUnsorted->isChecked() ? taUnsorted
                                                   : taNeither;
    // The program paths use toStdString, which gives UTF-8, not the code-page conversion the font
    // name goes through.
    values.HelpCompiler = edHelpCompiler->text().toStdString();
    values.HelpViewer = edHelpViewer->text().toStdString();
    return values;
}

void TfrmQelOptions::OKBtnClick() {
    if (!FOnOK || FOnOK()) accept();
}

} // namespace taldrin
