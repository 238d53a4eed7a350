/*
 * Builds the Topic Properties dialog: a Basics page, three list pages and a Paragraph page.
 * Execute fills every control from TTopicProps and remembers the topic collection and the opened
 * context for the OK check. It then runs the dialog modally and returns Props() only when OK is
 * accepted. While the dialog is open, editing the title can regenerate the context string, and
 * leaving the context number field checks that it parses. FTopics points at the caller's
 * collection only while Execute runs.
 */
#include "gui/dialogs/TopicProp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "gui/TextCodec.h"
#include "gui/dialogs/DefMacro.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/Footnote.h"
#include "gui/dialogs/ListButtons.h"

namespace taldrin {

namespace {

struct TListPage {
    // The page is returned together with its buttons so the caller can connect them to the list.
    QWidget* Page;
    TListButtons Buttons;
};

// A page with a list box and its Add, Remove and Edit buttons.
TListPage ListPage(TQelDialog* dialog, QListWidget* list, const char* suffix,
                   QPushButton* extra = nullptr) {
    auto* page = new QWidget;
    auto make = [&](const char* text, const char* name) {
        auto* button = new QPushButton(QLatin1String(text), page);
        // The suffix keeps the names distinct across the three pages; for example, "btnAdd" with
        // suffix "1" gives "btnAdd1".
        button->setObjectName(QLatin1String(name) + QLatin1String(suffix));
        button->setAutoDefault(false);
        return button;
    };
    TListButtons buttons{make("&Add", "btnAdd"), make("&Edit", "btnEdit"),
                         make("&Remove", "btnRemove")};
    auto* layout = new QGridLayout(page);
    list->setParent(page);
    // The list spans five rows beside the button column. The stretch on row 4 keeps the buttons
    // packed at the top.
    layout->addWidget(list, 0, 0, 5, 1);
    layout->addWidget(buttons.Add, 0, 1);
    layout->addWidget(buttons.Remove, 1, 1);
    layout->addWidget(buttons.Edit, 2, 1);
    if (extra) {
        extra->setParent(page);
        layout->addWidget(extra, 3, 1);
    }
    layout->setRowStretch(4, 1);
    (void)dialog;
    return {page, buttons};
}

QSpinBox* TwipsBox(const char* name, int initial, const char* hint) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // The range is 0 to 12000 twips; setValue clamps anything outside it.
    box->setRange(0, 12000);
    box->setValue(initial);
    box->setToolTip(QLatin1String(hint));
    return box;
}

// A paragraph value as the topic keeps it; one that is no number shows 0.
void SetTwips(QSpinBox* box, const std::string& value) {
    bool ok = false;
    // Text that is not a number shows 0. A number above the range is clamped, so "15000" shows as
    // 12000.
    int twips = QString::fromStdString(value).toInt(&ok);
    box->setValue(ok ? twips : 0);
}

} // namespace

TfrmTopicProp::TfrmTopicProp(const TDialogServices& services, TfrmDefMacro& macroDialog,
                             TfrmFootnote& footnoteDialog, QWidget* parent)
    : TQelDialog(services, parent), FFootnote(footnoteDialog) {
    setObjectName(QStringLiteral("frmTopicProp"));
    setWindowTitle(QStringLiteral("Topic Properties"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* basics = new QWidget;
    Edit1 = MakeEdit("Edit1");
    // This prefill exists only until the first Execute, which overwrites it.
    Edit1->setText(QStringLiteral("IDH_"));
    Edit2 = MakeEdit("Edit2");
    Edit3 = MakeEdit("Edit3");
    cbWindowType = new QComboBox(this);
    cbWindowType->setObjectName(QStringLiteral("cbWindowType"));
    CheckBox1 = new QCheckBox(QStringLiteral("&No scroll area"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* basicsLayout = new QFormLayout(basics);
    basicsLayout->addRow(MakeLabel(QStringLiteral("Context &String"), Edit1), Edit1);
    basicsLayout->addRow(MakeLabel(QStringLiteral("&Topic Title"), Edit2), Edit2);
    basicsLayout->addRow(MakeLabel(QStringLiteral("Con&text number"), Edit3), Edit3);
    basicsLayout->addRow(MakeLabel(QStringLiteral("&Window type"), cbWindowType), cbWindowType);
    basicsLayout->addRow(QString(), CheckBox1);
    PageControl1->addTab(basics, QStringLiteral("Basics"));

    ListBox1 = MakeList("ListBox1");
    TListPage keywords = ListPage(this, ListBox1, "1");
    PageControl1->addTab(keywords.Page, QStringLiteral("Keywords"));
    ConnectInputList(ListBox1, keywords.Buttons, FDialogs, "Add item", "Value: ");

    ListBox2 = MakeList("ListBox2");
    // Only the macros page gets the extra Help button, placed in row 3 under the list buttons.
    TListPage macros = ListPage(this, ListBox2, "2", MakeHelpButton(hcMacros));
    PageControl1->addTab(macros.Page, QStringLiteral("Startup Macros"));
    ConnectMacroList(ListBox2, macros.Buttons, macroDialog);

    ListBox3 = MakeList("ListBox3");
    TListPage footnotes = ListPage(this, ListBox3, "3");
    PageControl1->addTab(footnotes.Page, QStringLiteral("Special footnotes"));
    // Footnote lines hold both a mark and its text, so they get their own editor instead of the
    // plain input box the keywords use.
    ConnectFootnotes(footnotes.Buttons.Add, footnotes.Buttons.Edit, footnotes.Buttons.Remove);

    auto* paragraph = new QWidget;
    Edit4 = TwipsBox("Edit4", 360, "Enter left ident for the topics (Measure in twips )");
    Edit5 = TwipsBox("Edit5", 720, "Enter right ident for the topics (Measure in twips )");
    Edit6 = TwipsBox("Edit6", 360, "Enter tab stops for the topics (Measure in twips )");
    auto* paragraphLayout = new QFormLayout(paragraph);
    paragraphLayout->addRow(MakeLabel(QStringLiteral("Left ident"), Edit4), Edit4);
    paragraphLayout->addRow(MakeLabel(QStringLiteral("Right Ident"), Edit5), Edit5);
    paragraphLayout->addRow(MakeLabel(QStringLiteral("Tab stops"), Edit6), Edit6);
    PageControl1->addTab(paragraph, QStringLiteral("Paragraph"));

    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({btnOK, btnCancel}));
    PageControl1->setMinimumSize(540, 240);

    connect(Edit2, &QLineEdit::textEdited, this, &TfrmTopicProp::Edit2Change);
    connect(Edit3, &QLineEdit::editingFinished, this, &TfrmTopicProp::Edit3Exit);
    connect(btnOK, &QPushButton::clicked, this, &TfrmTopicProp::OKBtnClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTopicProp::ConnectFootnotes(QPushButton* add, QPushButton* edit, QPushButton* remove) {
    connect(add, &QPushButton::clicked, this, [this] {
        FFootnote.Edit1->clear();
        FFootnote.Edit2->clear();
        if (FFootnote.exec() == QDialog::Accepted)
            ListBox3->addItem(QLatin1Char('{') + FFootnote.Edit1->text() + QLatin1Char('}') +
                              FFootnote.Edit2->text());
    });
    connect(edit, &QPushButton::clicked, this, [this] {
        int row = SelectedRow(ListBox3);
        if (row < 0) return;
        // Run turns a line that cannot be converted or split into a message instead of an
        // exception leaving the slot.
        Run([&] {
            TFootnote note = SplitFootnoteLine(FromQt(ListBox3->item(row)->text()));
            FFootnote.Edit1->setText(ToQt(note.Mark));
            FFootnote.Edit2->setText(ToQt(note.Text));
            if (FFootnote.exec() == QDialog::Accepted)
                ListBox3->item(row)->setText(ToQt(FootnoteLine(FromQt(FFootnote.Edit1->text()),
                                                               FromQt(FFootnote.Edit2->text()))));
        });
    });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveSelected(ListBox3); });
}

std::optional<TTopicProps> TfrmTopicProp::Execute(const TTopicProps& props,
                                                  const std::vector<std::string>& windows,
                                                  const TTopics& topics, int32_t self) {
    // The collection is kept for the OK check and cleared right after exec, so the pointer does
    // not outlive the call.
    FTopics = &topics;
    FSelf = self;
    PageControl1->setCurrentIndex(0);
    Edit1->setText(ToQt(props.Context));
    Edit2->setText(ToQt(props.Title));
    Edit3->setText(ToQt(props.ContextNumber));
    CheckBox1->setChecked(props.NonScroll);
    cbWindowType->clear();
    for (const std::string& name : windows)
        cbWindowType->addItem(ToQt(name));
    // Names are filled first so that SelectWindowName can find the topic's window, or append it
    // when it is not defined.
    SelectWindowName(cbWindowType, props.WindowType);
    SetListItems(ListBox1, props.Keywords);
    SetListItems(ListBox2, props.Macros);
    SetListItems(ListBox3, props.Footnotes);
    SetTwips(Edit4, props.LeftIdent);
    SetTwips(Edit5, props.RightIdent);
    SetTwips(Edit6, props.TabStops);
    // The opened context is kept so that CheckTopicProps can tell a changed context from an
    // unchanged one.
    FOpenedContext = props.Context;
    // Whether the context follows the title is decided once, when the dialog opens, from the
    // context the topic had.
    FFollowTitle = ContextFollowsTitle(FOpenedContext);
    int result = exec();
    FTopics = nullptr;
    // A cancelled run gives nullopt; FTopics has already been cleared either way.
    if (result != QDialog::Accepted) return std::nullopt;
    return Props();
}

void TfrmTopicProp::showEvent(QShowEvent* event) {
    TQelDialog::showEvent(event);
    // The base event runs first; focus then goes to the title each time the dialog is shown.
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TfrmTopicProp::Edit2Change() {
    if (!isVisible() || !FFollowTitle) return;
    // A title that cannot be encoded leaves the context as it is instead of raising from the slot.
    std::optional<std::string> title = ToCp1252(Edit2->text());
    if (title) Edit1->setText(ToQt(ContextFromTitle(*title)));
}

void TfrmTopicProp::Edit3Exit() {
    // Cancel needs no valid number, and OK checks it itself.
    QWidget* next = QApplication::focusWidget();
    if (!isVisible() || next == btnCancel || next == btnOK) return;
    // On a bad number the dialog returns to the Basics page and puts focus back in the field.
    if (!Run([&] { ParseContextNumber(FromQt(Edit3->text())); })) {
        PageControl1->setCurrentIndex(0);
        Edit3->setFocus(Qt::OtherFocusReason);
    }
}

TTopicProps TfrmTopicProp::Props() const {
    TTopicProps props;
    props.Context = FromQt(Edit1->text());
    props.Title = FromQt(Edit2->text());
    props.ContextNumber = FromQt(Edit3->text());
    props.WindowType = FromQt(cbWindowType->currentText());
    props.NonScroll = CheckBox1->isChecked();
    props.Keywords = ListItems(ListBox1);
    props.Macros = ListItems(ListBox2);
    props.Footnotes = ListItems(ListBox3);
    // The spin values go back as decimal strings, so 360 becomes "360".
    props.LeftIdent = std::to_string(Edit4->value());
    props.RightIdent = std::to_string(Edit5->value());
    props.TabStops = std::to_string(Edit6->value());
    return props;
}

void TfrmTopicProp::OKBtnClick() {
    AcceptIf([&] {
        // Props runs inside the check, so a FromQt failure also keeps the dialog open. When
        // FTopics is null, the topic check is skipped.
        if (FTopics) CheckTopicProps(Props(), FOpenedContext, *FTopics, FSelf);
    });
}

} // namespace taldrin
