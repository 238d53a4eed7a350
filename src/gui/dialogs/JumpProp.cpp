/*
 * Builds the hotspot dialog. It has three tabs (a project topic, a topic in another help file, a
 * macro list), with a window-type choice and a window-name box below them. Execute fills every
 * control from a TJumpProps, runs the dialog modally and, on OK, turns the controls back into a
 * TJumpProps through Props. OK first hands that same Props result to CheckJumpProps through
 * AcceptIf. The caller's topics are kept in FTopics only while Execute runs, so the Pop up handler
 * can clear a topic's non-scrolling flag.
 */
#include "gui/dialogs/JumpProp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/AppInfo.h"
#include "gui/FileDialogs.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/ListButtons.h"
#include "platform/UserDialogs.h"
#include "project/Topics.h"

namespace taldrin {

TfrmJumpProp::TfrmJumpProp(const TDialogServices& services, QWidget* parent)
    : TQelDialog(services, parent) {
    setObjectName(QStringLiteral("frmJumpProp"));
    setWindowTitle(QStringLiteral("Context properties"));

    // The tabs are added in TJumpPage order. Props casts the tab index to TJumpPage, Execute
    // selects the tab from props.Page, and PageControl1Change compares it with jpMacro, so
    // reordering the tabs breaks all three.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* topicPage = new QWidget;
    ComboBox1 = new QComboBox(topicPage);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(20);
    auto* topicLayout = new QVBoxLayout(topicPage);
    topicLayout->addWidget(MakeLabel(QStringLiteral("&Jump to Context"), ComboBox1));
    topicLayout->addWidget(ComboBox1);
    topicLayout->addStretch();
    PageControl1->addTab(topicPage, QStringLiteral("Topic Context"));

    auto* filePage = new QWidget;
    Edit1 = MakeEdit("Edit1");
    btnLoad = MakeButton(QStringLiteral("..."), "btnLoad");
    btnLoad->setToolTip(QStringLiteral("Load Help Project"));
    Edit2 = MakeEdit("Edit2");
    auto* fileLayout = new QGridLayout(filePage);
    fileLayout->addWidget(MakeLabel(QStringLiteral("&Jump to Help  File"), Edit1), 0, 0, 1, 2);
    fileLayout->addWidget(Edit1, 1, 0);
    fileLayout->addWidget(btnLoad, 1, 1);
    fileLayout->addWidget(MakeLabel(QStringLiteral("&Context string"), Edit2), 2, 0, 1, 2);
    fileLayout->addWidget(Edit2, 3, 0, 1, 2);
    fileLayout->setRowStretch(4, 1);
    PageControl1->addTab(filePage, QStringLiteral("Different help file"));

    auto* macroPage = new QWidget;
    ListBox1 = MakeList("ListBox1");
    btnAdd = MakeButton(QStringLiteral("&Add"), "btnAdd");
    btnEdit = MakeButton(QStringLiteral("&Edit"), "btnEdit");
    btnRemove = MakeButton(QStringLiteral("&Remove"), "btnRemove");
    auto* macroLayout = new QGridLayout(macroPage);
    macroLayout->addWidget(MakeLabel(QStringLiteral("Execute a macro"), ListBox1), 0, 0);
    macroLayout->addWidget(ListBox1, 1, 0, 4, 1);
    macroLayout->addWidget(btnAdd, 1, 1);
    macroLayout->addWidget(btnEdit, 2, 1);
    macroLayout->addWidget(btnRemove, 3, 1);
    macroLayout->setRowStretch(4, 1);
    PageControl1->addTab(macroPage, QStringLiteral("Macro"));

    GroupBox1 = new QGroupBox(QStringLiteral("&Window Type"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("&Same window"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("&Pop up"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(RadioButton1);
    groupLayout->addWidget(RadioButton2);

    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Label4 = MakeLabel(QStringLiteral("&Display in window:"), ComboBox2);
    Label4->setObjectName(QStringLiteral("Label4"));

    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");

    auto* layout = new QGridLayout(this);
    layout->addWidget(PageControl1, 0, 0, 1, 3);
    layout->addWidget(GroupBox1, 1, 0, 2, 1);
    auto* window = new QVBoxLayout;
    window->addWidget(Label4);
    window->addWidget(ComboBox2);
    window->addStretch();
    layout->addLayout(window, 1, 1, 2, 2);
    layout->addLayout(ButtonRow({btnOK, btnCancel}), 3, 0, 1, 3);
    PageControl1->setMinimumSize(380, 150);

    // Macro lines are typed into an input box. Each answer goes through CheckMacroText before it
    // is added or replaces a line.
    ConnectInputList(ListBox1, {btnAdd, btnEdit, btnRemove}, FDialogs, "Add Macro", "Macro:",
                     [this](const std::string& macro) { CheckMacroText(FServices, macro); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmJumpProp::PageControl1Change);
    connect(RadioButton2, &QRadioButton::clicked, this, &TfrmJumpProp::RadioButton2Click);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmJumpProp::btnLoadClick);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { AcceptIf([&] { CheckJumpProps(Props()); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A macro jump has no window to choose. On the Macro tab the choice is forced to Same window and
// the window controls are disabled or hidden. Leaving the tab re-enables them but keeps Same
// window checked.
void TfrmJumpProp::PageControl1Change() {
    bool macro = PageControl1->currentIndex() == jpMacro;
    if (macro) RadioButton1->setChecked(true);
    RadioButton1->setEnabled(!macro);
    RadioButton2->setEnabled(!macro);
    Label4->setVisible(!macro);
    ComboBox2->setVisible(!macro);
}

// Acts only when Pop up is checked and FTopics is set (it is null outside Execute). If
// PopupHidesNonScroll says a popup would hide the chosen topic's non-scrolling region, the user is
// asked. Yes clears NonScroll at once in the caller's TTopics, and it stays cleared even if the
// dialog is then cancelled.
void TfrmJumpProp::RadioButton2Click() {
    if (!RadioButton2->isChecked() || !FTopics) return;
    int context = ComboBox1->currentIndex();
    if (!PopupHidesNonScroll(*FTopics, context)) return;
    if (FDialogs.MessageBox(PopupNonScrollQuestion, AppTitle, TMsgButtons::YesNo,
                            TMsgIcon::Information) == TMsgResult::Yes)
        FTopics->Items(context).NonScroll = false;
}

// Without a file-dialog service the button does nothing, and a cancelled file choice leaves Edit1
// unchanged.
void TfrmJumpProp::btnLoadClick() {
    if (!FServices.Files) return;
    if (std::optional<QString> file = FServices.Files->OpenFileName(
            {QStringLiteral("Load Help Project"), QStringLiteral("Window Help Files (*.hlp)|*.hlp"),
             QStringLiteral("hlp")}))
        Edit1->setText(*file);
}

std::optional<TJumpProps> TfrmJumpProp::Execute(TTopics& topics,
                                                const std::vector<std::string>& windows,
                                                const TJumpProps& props) {
    FTopics = &topics;
    ComboBox1->clear();
    for (int i = 0; i < topics.Count(); ++i)
        ComboBox1->addItem(ToQt(topics.Items(i).GetContext()));
    // A context index past the last topic leaves the combo with no selection (-1), and Props then
    // returns Context as -1.
    ComboBox1->setCurrentIndex(props.Context < topics.Count() ? props.Context : -1);
    ComboBox2->clear();
    for (const std::string& name : windows)
        ComboBox2->addItem(ToQt(name));
    SelectWindowName(ComboBox2, props.WindowType);
    Edit1->setText(ToQt(props.HelpFile));
    Edit2->setText(ToQt(props.HelpContext));
    SetListItems(ListBox1, props.Macros);
    (props.Popup ? RadioButton2 : RadioButton1)->setChecked(true);
    PageControl1->setCurrentIndex(props.Page);
    // Called directly because setCurrentIndex emits currentChanged only when the index changes.
    // Reopening on the same tab would otherwise skip the Macro-tab rules.
    PageControl1Change();
    int result = exec();
    // Cleared once exec returns, so RadioButton2Click cannot touch the topics after Execute has
    // finished.
    FTopics = nullptr;
    if (result != QDialog::Accepted) return std::nullopt;
    return Props();
}

// Every field is read whatever the current tab, so the result also carries the values of the tabs
// not in use.
TJumpProps TfrmJumpProp::Props() const {
    TJumpProps props;
    props.Page = static_cast<TJumpPage>(PageControl1->currentIndex());
    props.Popup = RadioButton2->isChecked();
    props.Context = ComboBox1->currentIndex();
    props.HelpFile = FromQt(Edit1->text());
    props.HelpContext = FromQt(Edit2->text());
    props.Macros = ListItems(ListBox1);
    // The window name is the combo's current text, which is empty when no window is selected.
    props.WindowType = FromQt(ComboBox2->currentText());
    return props;
}

} // namespace taldrin
