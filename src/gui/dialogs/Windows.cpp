/*
 * Edits a working copy of the project's window list. Execute builds a TWindowDefsEditor over the
 * list; the combo shows its names and the pages show the fields of the selected window. Switching
 * windows and adding a window both hand the fields on screen to the editor through Select, and OK
 * hands them over through Store. Execute returns the editor's list only when OK is accepted. Each
 * window's colours live on the panel widgets as a property, not in separate members.
 */
#include "gui/dialogs/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "gui/ChooserDialogs.h"
#include "gui/dialogs/AutoSizer.h"
#include "gui/platform/QtChooserDialogs.h"
#include "platform/UserDialogs.h"
#include "util/Convert.h"

namespace taldrin {

namespace {

// The colour a panel shows is kept as its property "color" (0x00BBGGRR).
void SetPanelColor(QFrame* panel, TColor color) {
    // The property holds the value that PanelColor reads back. The style sheet only displays it
    // through QColorOf.
    panel->setProperty("color", static_cast<uint>(color));
    panel->setStyleSheet(QStringLiteral("background-color: %1").arg(QColorOf(color).name()));
}

TColor PanelColor(const QFrame* panel) {
    // A panel whose property was never set reads as 0.
    return static_cast<TColor>(panel->property("color").toUInt());
}

QFrame* ColorPanel(const char* name, const QString& text, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setMinimumSize(160, 48);
    auto* layout = new QVBoxLayout(panel);
    auto* label = new QLabel(text, panel);
    label->setAlignment(Qt::AlignCenter);
    // The label is kept transparent because the panel's style-sheet background would otherwise
    // also paint behind the label.
    label->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    layout->addWidget(label);
    return panel;
}

} // namespace

TfrmWindows::TfrmWindows(const TDialogServices& services, TfrmAutoSizer& autoSizer, QWidget* parent)
    : TQelDialog(services, parent), FAutoSizer(autoSizer) {
    setObjectName(QStringLiteral("frmWindows"));
    setWindowTitle(QStringLiteral("Help project windows"));
    cbWindowType = new QComboBox(this);
    cbWindowType->setObjectName(QStringLiteral("cbWindowType"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* general = new QWidget;
    edTitle = MakeEdit("edTitle");
    edComment = MakeEdit("edComment");
    btnAdd = MakeButton(QStringLiteral("&Add"), "btnAdd");
    btnRemove = MakeButton(QStringLiteral("&Remove"), "btnRemove");
    auto* attributes = new QGroupBox(QStringLiteral("Window attributes"), general);
    CheckBox1 = new QCheckBox(QStringLiteral("AutoSize length"), attributes);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Maximize window"), attributes);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Keep help window on top"), attributes);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    auto* attributesLayout = new QVBoxLayout(attributes);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        attributesLayout->addWidget(box);
    auto* generalLayout = new QGridLayout(general);
    generalLayout->addWidget(MakeLabel(QStringLiteral("Title bar text"), edTitle), 0, 0);
    generalLayout->addWidget(edTitle, 1, 0);
    generalLayout->addWidget(MakeLabel(QStringLiteral("Comment"), edComment), 2, 0);
    generalLayout->addWidget(edComment, 3, 0);
    generalLayout->addWidget(btnAdd, 1, 1);
    generalLayout->addWidget(btnRemove, 3, 1);
    generalLayout->addWidget(attributes, 4, 0, 1, 2);
    PageControl1->addTab(general, QStringLiteral("General"));

    auto* position = new QWidget;
    auto* bounds = new QGroupBox(QStringLiteral("Window size and position"), position);
    Edit1 = MakeEdit("Edit1");
    Edit2 = MakeEdit("Edit2");
    Edit3 = MakeEdit("Edit3");
    Edit4 = MakeEdit("Edit4");
    auto* boundsLayout = new QGridLayout(bounds);
    const char* names[] = {"Left", "Top", "Width", "Height"};
    QLineEdit* edits[] = {Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < 4; ++i) {
        edits[i]->setText(QStringLiteral("0"));
        // Two label and edit pairs share each row: Left at row 0, columns 0 to 1; Top at row 0,
        // columns 2 to 3; Width at row 1, columns 0 to 1; Height at row 1, columns 2 to 3.
        boundsLayout->addWidget(MakeLabel(QLatin1String(names[i]), edits[i]), i / 2, (i % 2) * 2);
        boundsLayout->addWidget(edits[i], i / 2, (i % 2) * 2 + 1);
        // Each slot captures its own edit by value, so every field checks only itself.
        connect(edits[i], &QLineEdit::editingFinished, this,
                [this, edit = edits[i]] { PositionExit(edit); });
    }
    CheckBox4 = new QCheckBox(QStringLiteral("Adjust for user screen resolution"), bounds);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox4->setChecked(true);
    boundsLayout->addWidget(CheckBox4, 2, 0, 1, 4);
    btnAutoSizer = MakeButton(QStringLiteral("Auto-Sizer"), "btnAutoSizer");
    btnDefault = MakeButton(QStringLiteral("Default positions"), "btnDefault");
    auto* positionLayout = new QGridLayout(position);
    positionLayout->addWidget(bounds, 0, 0, 1, 2);
    positionLayout->addWidget(btnAutoSizer, 1, 0);
    positionLayout->addWidget(btnDefault, 1, 1);
    positionLayout->setRowStretch(2, 1);
    PageControl1->addTab(position, QStringLiteral("Position"));

    auto* colors = new QWidget;
    Panel1 = ColorPanel("Panel1", QStringLiteral("Topic area color"), colors);
    Panel2 = ColorPanel("Panel2", QStringLiteral("Non scrolling area color"), colors);
    SetPanelColor(Panel1, 0xE1FFFF);
    SetPanelColor(Panel2, 0xC0C0C0);
    btnChange1 = MakeButton(QStringLiteral("Change"), "btnChange1");
    btnChange2 = MakeButton(QStringLiteral("Change"), "btnChange2");
    auto* colorsLayout = new QGridLayout(colors);
    colorsLayout->addWidget(Panel1, 0, 0);
    colorsLayout->addWidget(btnChange1, 0, 1);
    colorsLayout->addWidget(Panel2, 1, 0);
    colorsLayout->addWidget(btnChange2, 1, 1);
    colorsLayout->setRowStretch(2, 1);
    PageControl1->addTab(colors, QStringLiteral("Colors"));

    btnOK = MakeButton(QStringLiteral("&OK"), "btnOK");
    btnOK->setDefault(true);
    btnCancel = MakeButton(QStringLiteral("&Cancel"), "btnCancel");
    QPushButton* help = MakeHelpButton(hcWindowDefinitions);

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel(QStringLiteral("Window type"), cbWindowType), 0, 0);
    layout->addWidget(cbWindowType, 1, 0);
    layout->addWidget(PageControl1, 2, 0, 4, 1);
    layout->addWidget(btnOK, 2, 1);
    layout->addWidget(btnCancel, 3, 1);
    layout->addWidget(help, 4, 1);
    layout->setRowStretch(5, 1);
    PageControl1->setMinimumSize(380, 240);

    // ShowNames blocks this signal while it refills the combo, so the handler sees only user
    // choices.
    connect(cbWindowType, &QComboBox::currentIndexChanged, this, &TfrmWindows::cbWindowTypeChange);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmWindows::btnAddClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmWindows::btnRemoveClick);
    connect(btnDefault, &QPushButton::clicked, this, [this] {
        for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4})
            edit->setText(QStringLiteral("-1"));
    });
    connect(btnAutoSizer, &QPushButton::clicked, this, &TfrmWindows::btnAutoSizerClick);
    connect(btnChange1, &QPushButton::clicked, this, [this] { ChangeColor(Panel1); });
    connect(btnChange2, &QPushButton::clicked, this, [this] { ChangeColor(Panel2); });
    connect(btnOK, &QPushButton::clicked, this,
            [this] { AcceptIf([&] { FDefs->Store(cbWindowType->currentIndex(), Fields()); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmWindows::~TfrmWindows() = default;

std::optional<TWindowList> TfrmWindows::Execute(const TWindowList& windows) {
    // A fresh editor is built on each run, so edits from an earlier cancelled run are gone.
    FDefs = std::make_unique<TWindowDefsEditor>(windows);
    ShowNames(0);
    // With an empty list the combo has no current item, and the fields keep whatever they last
    // showed.
    if (!windows.empty()) ShowFields(WindowFieldsOf(windows.front()));
    PageControl1->setCurrentIndex(0);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return FDefs->Windows();
}

void TfrmWindows::ShowNames(int selected) {
    // The blocker keeps clear and addItem from triggering cbWindowTypeChange while the list is
    // only partly built.
    QSignalBlocker block(cbWindowType);
    cbWindowType->clear();
    for (const std::string& name : FDefs->Names())
        cbWindowType->addItem(ToQt(name));
    cbWindowType->setCurrentIndex(selected);
}

TWindowFields TfrmWindows::Fields() const {
    TWindowFields fields;
    fields.Title = FromQt(edTitle->text());
    fields.Comment = FromQt(edComment->text());
    fields.Maximize = CheckBox2->isChecked();
    fields.KeepOnTop = CheckBox3->isChecked();
    fields.Left = FromQt(Edit1->text());
    fields.Top = FromQt(Edit2->text());
    fields.Width = FromQt(Edit3->text());
    fields.Height = FromQt(Edit4->text());
    fields.Color = PanelColor(Panel1);
    fields.NoScrollColor = PanelColor(Panel2);
    return fields;
}

void TfrmWindows::ShowFields(const TWindowFields& fields) {
    edTitle->setText(ToQt(fields.Title));
    edComment->setText(ToQt(fields.Comment));
    CheckBox2->setChecked(fields.Maximize);
    CheckBox3->setChecked(fields.KeepOnTop);
    Edit1->setText(ToQt(fields.Left));
    Edit2->setText(ToQt(fields.Top));
    Edit3->setText(ToQt(fields.Width));
    Edit4->setText(ToQt(fields.Height));
    SetPanelColor(Panel1, fields.Color);
    SetPanelColor(Panel2, fields.NoScrollColor);
}

void TfrmWindows::cbWindowTypeChange(int index) {
    if (!FDefs || index < 0) return;
    // A field that is no number keeps the old window selected.
    if (!Run([&] { ShowFields(FDefs->Select(index, Fields())); })) ShowNames(FDefs->Current());
}

void TfrmWindows::btnAddClick() {
    // A cancelled input box returns nothing, and no window is created.
    std::optional<std::string> name = FDialogs.InputBox("Create window", "Name", "");
    if (!name) return;
    Run([&] {
        int32_t index = FDefs->Add(*name);
        // The new window is the one the fields show from now on.
        TWindowFields fields = FDefs->Select(index, Fields());
        ShowNames(index);
        ShowFields(fields);
    });
}

void TfrmWindows::btnRemoveClick() {
    Run([&] {
        // After the removal, Current can be -1 when no window is left; the fields are then not
        // refreshed.
        FDefs->Remove(cbWindowType->currentIndex());
        ShowNames(FDefs->Current());
        if (FDefs->Current() >= 0)
            ShowFields(WindowFieldsOf(FDefs->Windows()[static_cast<size_t>(FDefs->Current())]));
    });
}

void TfrmWindows::btnAutoSizerClick() {
    Run([&] {
        // The rectangle is (left, top, width, height). A field that is not a number raises inside
        // Run, and the auto-sizer does not open.
        QRect bounds(StrToInt(FromQt(Edit1->text())), StrToInt(FromQt(Edit2->text())),
                     StrToInt(FromQt(Edit3->text())), StrToInt(FromQt(Edit4->text())));
        // Only a rectangle the auto-sizer returns overwrites the four fields.
        if (std::optional<QRect> chosen = FAutoSizer.Execute(bounds)) {
            Edit1->setText(QString::number(chosen->left()));
            Edit2->setText(QString::number(chosen->top()));
            Edit3->setText(QString::number(chosen->width()));
            Edit4->setText(QString::number(chosen->height()));
        }
    });
}

void TfrmWindows::ChangeColor(QFrame* panel) {
    // Without a chooser service, the Change buttons do nothing.
    if (!FServices.Choosers) return;
    if (std::optional<TColor> color = FServices.Choosers->ChooseColor(PanelColor(panel)))
        SetPanelColor(panel, *color);
}

void TfrmWindows::PositionExit(QLineEdit* edit) {
    // Cancel needs no valid number, and OK checks it itself.
    QWidget* next = QApplication::focusWidget();
    if (!isVisible() || next == btnCancel || next == btnOK) return;
    // Only the parse is checked here. A failure shows its message and returns focus to the same
    // field.
    if (!Run([&] { StrToInt(FromQt(edit->text())); })) edit->setFocus(Qt::OtherFocusReason);
}

} // namespace taldrin
