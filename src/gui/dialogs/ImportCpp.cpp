/*
 * Builds the header-import dialog and keeps its widgets in step with a THeaderImport model. Each
 * move button first copies the widgets' context edits, selections and check boxes into the model
 * (TakeWidgets), then runs one model rule. It then redraws both lists, the button enables and the
 * focus from the model (ShowModel). OK takes the widgets in the same way before creating the
 * topics. Between clicks the model holds the state, so anything shown must come from it.
 */
#include "gui/dialogs/ImportCpp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/HelpEditor.h"
#include "gui/CommandRunner.h"
#include "gui/dialogs/DialogParts.h"

namespace taldrin {

namespace {
// Both lists are two-column trees without root decoration, so they read as flat tables. Only the
// left one allows several rows to be selected, and cells edit on double click or the edit key.
QTreeWidget* DefineList(QWidget* parent, const char* name, bool multiSelect) {
    auto* list = Named(new QTreeWidget(parent), name);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Context"), QStringLiteral("Map number")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list->header()->resizeSection(0, 150);
    list->setMinimumWidth(240);
    return list;
}

// Copies rows back by position, taking only the Context text and the selection. The map number
// column is shown but not read back. Rows past the shorter of widget and model are skipped, so the
// loop never indexes past the model's items.
void ReadList(const QTreeWidget* widget, TDefineList& list) {
    for (int i = 0; i < widget->topLevelItemCount() && i < list.Count(); ++i) {
        const QTreeWidgetItem* item = widget->topLevelItem(i);
        TDefineList::TItem& row = list.Items[static_cast<size_t>(i)];
        row.Row.Context = ProjectText(item->text(0));
        row.Selected = item->isSelected();
    }
}

// Rebuilds the widget from scratch, so row i of the widget is item i of the model, which ReadList
// relies on.
void ShowList(QTreeWidget* widget, const TDefineList& list) {
    widget->clear();
    for (const TDefineList::TItem& row : list.Items) {
        auto* item = new QTreeWidgetItem(
            widget, {FromCp1252(row.Row.Context), FromCp1252(row.Row.MapNumber)});
        // Editing is switched on per item because a QTreeWidgetItem's default flags do not include
        // ItemIsEditable.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setSelected(row.Selected);
    }
}
} // namespace

TfrmImportCpp::TfrmImportCpp(THelpEditor& editor, IUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FEditor(editor), FDialogs(dialogs) {
    setObjectName(QStringLiteral("frmImportCpp"));
    setWindowTitle(QStringLiteral("Import C,C++ header file"));
    SrcListView = DefineList(this, "SrcListView", true);
    DstListView = DefineList(this, "DstListView", false);
    IncludeBtn = Named(new QPushButton(QStringLiteral(">"), this), "IncludeBtn");
    IncAllBtn = Named(new QPushButton(QStringLiteral(">>"), this), "IncAllBtn");
    ExcludeBtn = Named(new QPushButton(QStringLiteral("<"), this), "ExcludeBtn");
    ExAllBtn = Named(new QPushButton(QStringLiteral("<<"), this), "ExAllBtn");
    // Both Exclude buttons start disabled because the right list starts empty. After each step
    // ShowModel sets all four from the model.
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Do not import existing context names"), this),
                      "CheckBox1");
    CheckBox2 =
        Named(new QCheckBox(QStringLiteral("Set topic title to default as Context name"), this),
              "CheckBox2");
    MakeOkCancel(this, OKBtn, CancelBtn);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
        button->setFixedWidth(40);
        moves->addWidget(button);
    }
    moves->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("C,C++ Defines"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Create Help Topics for"), this), 0, 2);
    grid->addWidget(SrcListView, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(DstListView, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
    resize(600, 400);

    // Each move button runs one THeaderImport rule through Run, passed as a member-function
    // pointer.
    connect(IncludeBtn, &QPushButton::clicked, this,
            [this] { Run(&THeaderImport::IncludeBtnClick); });
    connect(IncAllBtn, &QPushButton::clicked, this,
            [this] { Run(&THeaderImport::IncAllBtnClick); });
    connect(ExcludeBtn, &QPushButton::clicked, this,
            [this] { Run(&THeaderImport::ExcludeBtnClick); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { Run(&THeaderImport::ExcAllBtnClick); });
    connect(OKBtn, &QPushButton::clicked, this, &TfrmImportCpp::OKBtnClick);
}

void TfrmImportCpp::LoadDefines(const std::string& fileName) {
    FModel.LoadDefines(fileName);
    ShowModel();
}

void TfrmImportCpp::TakeWidgets() {
    ReadList(SrcListView, FModel.SrcListView);
    ReadList(DstListView, FModel.DstListView);
    FModel.CheckBox1 = CheckBox1->isChecked();
    FModel.CheckBox2 = CheckBox2->isChecked();
}

void TfrmImportCpp::ShowModel() {
    ShowList(SrcListView, FModel.SrcListView);
    ShowList(DstListView, FModel.DstListView);
    IncludeBtn->setEnabled(FModel.IncludeBtnEnabled);
    IncAllBtn->setEnabled(FModel.IncAllBtnEnabled);
    ExcludeBtn->setEnabled(FModel.ExcludeBtnEnabled);
    ExAllBtn->setEnabled(FModel.ExAllBtnEnabled);
    // Focus goes to whichever list the model marks as focused. When it marks neither, focus stays
    // where it is.
    if (FModel.FocusedList == &FModel.SrcListView) SrcListView->setFocus();
    if (FModel.FocusedList == &FModel.DstListView) DstListView->setFocus();
}

// The order matters. The model must take the widgets' current edits and selection before the rule,
// or the rule acts on stale state. The widgets must be redrawn afterwards to show its result.
void TfrmImportCpp::Run(void (THeaderImport::*rule)()) {
    TakeWidgets();
    (FModel.*rule)();
    ShowModel();
}

void TfrmImportCpp::OKBtnClick() {
    // Edits and check-box changes made since the last move must reach the model before it creates
    // topics.
    TakeWidgets();
    // The dialog closes whatever happens: the topics made before a bad map
    // number stay, and the message says which one it was.
    RunCommand(FDialogs, [&] { FModel.OKBtnClick(FEditor); });
    accept();
}

// Escape with no modifier rejects the dialog on key release. Any other key, or Escape with a
// modifier, goes to the base handler.
void TfrmImportCpp::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace taldrin
