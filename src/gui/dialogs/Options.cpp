#include "gui/dialogs/Options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/LanguageTable.h"
#include "gui/dialogs/DialogParts.h"

namespace taldrin {

namespace {
// The usual range is 0 to 12000 twips, and Load widens it when a project value lies outside that
// range.
QSpinBox* TwipsBox(QWidget* parent, const char* name, const char* hint) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(0, 12000);
    box->setToolTip(QLatin1String(hint));
    return box;
}
} // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Project options"));
    PageControl1 = Named(new QTabWidget(this), "PageControl1");

    auto* general = new QWidget;
    cbDefaultTopic = Named(new QComboBox(general), "cbDefaultTopic");
    cbDefaultTopic->setEditable(true);
    // The default topic can be typed as well as picked, and TCp1252Validator checks the typed
    // text.
    cbDefaultTopic->setValidator(new TCp1252Validator(cbDefaultTopic));
    cbDefaultTopic->setMaxVisibleItems(20);
    edHelpTitle = ProjectLineEdit(general, "edHelpTitle");
    edCopyright = ProjectLineEdit(general, "edCopyright");
    cbLanguage = Named(new QComboBox(general), "cbLanguage");
    cbLanguage->setMaxVisibleItems(20);
    for (const TLanguage& language : LanguageTable)
        cbLanguage->addItem(QString::fromLatin1(language.Name.data(),
                                                static_cast<qsizetype>(language.Name.size())));
    // No language is selected until Load sets one. The combo rows follow LanguageTable's order,
    // and that row index is the language number Load and Values use.
    cbLanguage->setCurrentIndex(-1);
    auto* compression = new QGroupBox(QStringLiteral("Compression"), general);
    rbNone = Named(new QRadioButton(QStringLiteral("None"), compression), "rbNone");
    rbMaximum =
        Named(new QRadioButton(QStringLiteral("Maximum ( recomended )"), compression), "rbMaximum");
    rbNone->setChecked(true);
    auto* compressionLayout = new QVBoxLayout(compression);
    compressionLayout->addWidget(rbNone);
    compressionLayout->addWidget(rbMaximum);
    auto* generalLayout = new QFormLayout(general);
    generalLayout->addRow(QStringLiteral("Default topic"), cbDefaultTopic);
    generalLayout->addRow(QStringLiteral("Help title"), edHelpTitle);
    generalLayout->addRow(QStringLiteral("Copyright information"), edCopyright);
    generalLayout->addRow(QStringLiteral("Language"), cbLanguage);
    generalLayout->addRow(compression);
    PageControl1->addTab(general, QStringLiteral("General"));

    auto* paragraph = new QWidget;
    edLeftIdent =
        TwipsBox(paragraph, "edLeftIdent", "Enter left ident for the topics (Measure in twips )");
    edRightIdent =
        TwipsBox(paragraph, "edRightIdent", "Enter right ident for the topics (Measure in twips )");
    edTabStops =
        TwipsBox(paragraph, "edTabStops", "Enter tab stops for the topics (Measure in twips )");
    auto* paragraphLayout = new QFormLayout(paragraph);
    paragraphLayout->addRow(QStringLiteral("Left ident"), edLeftIdent);
    paragraphLayout->addRow(QStringLiteral("Right Ident"), edRightIdent);
    paragraphLayout->addRow(QStringLiteral("Tab stops"), edTabStops);
    PageControl1->addTab(paragraph, QStringLiteral("Paragraph"));

    MakeOkCancel(this, OKBtn, CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
    setMinimumWidth(420);

    // OK accepts without any check on the values.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmOptions::Load(const TProjectOptionsValues& values) {
    FTopics = values.Topics;
    cbDefaultTopic->clear();
    for (const std::string& context : values.Topics)
        cbDefaultTopic->addItem(FromCp1252(context));
    // The index follows the matching context, or -1 when none matches. The edit text is then set
    // regardless, so a default topic that is not in the list still shows.
    cbDefaultTopic->setCurrentIndex(cbDefaultTopic->findText(FromCp1252(values.DefaultTopic)));
    cbDefaultTopic->setEditText(FromCp1252(values.DefaultTopic));
    edHelpTitle->setText(FromCp1252(values.HelpTitle));
    edCopyright->setText(FromCp1252(values.Copyright));
    // A language number outside the table leaves no language selected, and Values then returns -1.
    cbLanguage->setCurrentIndex(
        values.Language >= 0 && values.Language < cbLanguage->count() ? values.Language : -1);
    rbMaximum->setChecked(values.Compression);
    rbNone->setChecked(!values.Compression);
    // The boxes hold what the project holds, even outside their range.
    for (auto [box, text] :
         {std::pair{edLeftIdent, &values.LeftIdent}, std::pair{edRightIdent, &values.RightIdent},
          std::pair{edTabStops, &values.TabStops}}) {
        // Text that is not a number gives 0. For example, "-200" widens the range to -200..12000
        // so setValue keeps -200 instead of clamping it to 0, and "15000" widens it to 0..15000.
        int value = QString::fromStdString(*text).toInt();
        box->setRange(std::min(0, value), std::max(12000, value));
        box->setValue(value);
    }
    // Each Load opens on the General tab.
    PageControl1->setCurrentIndex(0);
}

TProjectOptionsValues TfrmOptions::Values() const {
    TProjectOptionsValues values;
    // The topic list comes back as Load received it; typing a new default topic does not add it.
    values.Topics = FTopics;
    values.DefaultTopic = ProjectText(cbDefaultTopic->currentText());
    values.HelpTitle = ProjectText(edHelpTitle->text());
    values.Copyright = ProjectText(edCopyright->text());
    values.Language = cbLanguage->currentIndex();
    values.Compression = rbMaximum->isChecked();
    // Values go back as decimal text, so a non-numeric value loaded as 0 is returned as "0".
    values.LeftIdent = QString::number(edLeftIdent->value()).toStdString();
    values.RightIdent = QString::number(edRightIdent->value()).toStdString();
    values.TabStops = QString::number(edTabStops->value()).toStdString();
    return values;
}

} // namespace taldrin
