/*
 * An editor window for a help contents file. The contents are held in a TContentsTree model
 * (FTree) and mirrored in a QTreeWidget whose items each carry a pointer to their model node.
 * Every edit goes to the model first. The view is then either patched in place or rebuilt in full
 * by ShowTree, as after key commands and drops that the model reports as teChanged. Panels on the
 * right show the selected node: the title panel for the root, or a tab per entry kind. FUpdating
 * is set while the code itself changes widgets, so their change signals are not taken as user
 * edits. Each show of the window re-reads the contents file; OK and Save write it back.
 */
#include "gui/dialogs/Contents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "editor/HelpEditor.h"
#include "gui/CommandRunner.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/dialogs/DialogParts.h"
#include "macros/MacroChecker.h"
#include "output/ContentsFile.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// The item data role that holds the model node's address.
constexpr int NodeRole = Qt::UserRole;

TContentsNode* NodeOf(const QTreeWidgetItem* item) {
    // The node's address is stored as a quintptr; a null item gives a null node.
    return item ? reinterpret_cast<TContentsNode*>(item->data(0, NodeRole).value<quintptr>())
                : nullptr;
}

// The tree starts its drags by itself; a drop only tells where it went and
// leaves the move to the contents model.
class TContentsTreeWidget : public QTreeWidget {
  public:
    // Called, after a drop, with the item now showing the target node, or null.
    std::function<void(QTreeWidgetItem*)> OnDrop;

    explicit TContentsTreeWidget(QWidget* parent) : QTreeWidget(parent) {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        // Internal moves only; the actual move of the node is left to the model.
        setDragDropMode(QAbstractItemView::InternalMove);
    }

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Only entries dragged from this tree.
        if (event->source() == this)
            QTreeWidget::dragEnterEvent(event);
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override {
        // Read before the drop is accepted, since only the item under the cursor at the drop
        // counts.
        QTreeWidgetItem* target = itemAt(event->position().toPoint());
        // The drag itself moves nothing: the tree is shown anew from the
        // model once the drag has ended.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        // Queued, so the callback runs once the drag has fully ended. It looks the target up again
        // by node and does not keep the item pointer, which is used only to tell whether there was
        // a target.
        QMetaObject::invokeMethod(
            this,
            [this, node = NodeOf(target), target] {
                if (OnDrop) OnDrop(target ? FindItem(node) : nullptr);
            },
            Qt::QueuedConnection);
    }

  private:
    // A linear search over every item in tree order; null when no item shows `node`.
    QTreeWidgetItem* FindItem(const TContentsNode* node) const {
        for (QTreeWidgetItemIterator it(const_cast<TContentsTreeWidget*>(this)); *it; ++it)
            if (NodeOf(*it) == node) return *it;
        return nullptr;
    }
};

// Closed and open books use folder icons; every other image uses the file icon.
QIcon NodeIcon(int image) {
    QStyle* style = QApplication::style();
    switch (image) {
    case imgClosedBook:
        return style->standardIcon(QStyle::SP_DirClosedIcon);
    case imgOpenBook:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
}

} // namespace

TfrmContents::TfrmContents(THelpEditor& editor, TSession& session, IUserDialogs& dialogs,
                           IFileDialogs& files, ISettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), FEditor(editor), FSession(session), FDialogs(dialogs),
      FFiles(files), FSettings(settings) {
    setObjectName(QStringLiteral("frmContents"));
    setWindowTitle(QStringLiteral("Contents"));
    auto* tree = new TContentsTreeWidget(this);
    // Drops are routed to TreeViewDragDrop, which asks the model to move the selected node.
    tree->OnDrop = [this](QTreeWidgetItem* target) { TreeViewDragDrop(target); };
    TreeView = Named(static_cast<QTreeWidget*>(tree), "TreeView");
    TreeView->setHeaderHidden(true);
    // F2 or a click on the already selected item starts an in-place edit of an entry.
    TreeView->setEditTriggers(QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::SelectedClicked);
    // Lets eventFilter take the tree's editing keys before the tree handles them.
    TreeView->installEventFilter(this);
    CreatePanels();
    // The panels are built first because ShowTree ends with UpdateImages, and the later ShowEntry
    // calls need the panels.
    ShowTree();

    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { SelectionChanged(current); });
    connect(TreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // An in-place edit of an entry's text.
        if (FUpdating) return;
        TContentsNode* node = NodeOf(item);
        // The root is renamed only through the title field. A text equal to the node's own text is
        // no change.
        if (!node || node->IsTitle() || FromCp1252(node->Text) == item->text(0)) return;
        // SetEntryText works on the selected node, so the edited node is selected first.
        FTree.Select(node);
        SetEntryText(item->text(0));
        ShowEntry(node, true);
    });
    auto expanded = [this](QTreeWidgetItem* item, bool open) {
        // The node keeps its expansion so the next ShowTree can restore it.
        if (TContentsNode* node = NodeOf(item)) node->Expanded = open;
        UpdateImages();
    };
    connect(TreeView, &QTreeWidget::itemExpanded, this,
            [expanded](QTreeWidgetItem* item) { expanded(item, true); });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [expanded](QTreeWidgetItem* item) { expanded(item, false); });
}

void TfrmContents::CreatePanels() {
    // The title panel: what the :Base and :Title lines hold.
    TitlePanel = Named(new QWidget, "TitlePanel");
    // The :Base and :Title values, shown only while the root is selected.
    Edit2 = ProjectLineEdit(TitlePanel, "Edit2");
    ComboBox3 = Named(new QComboBox(TitlePanel), "ComboBox3");
    auto* titleLayout = new QFormLayout(TitlePanel);
    titleLayout->addRow(QStringLiteral("Contents title"), Edit2);
    titleLayout->addRow(QStringLiteral("Default window"), ComboBox3);

    // The entry pages.
    PageControl1 = Named(new QTabWidget, "PageControl1");
    auto* header = new QWidget;
    Edit1 = ProjectLineEdit(header, "Edit1");
    auto* headerLayout = new QFormLayout(header);
    headerLayout->addRow(QStringLiteral("Title"), Edit1);
    // Tabs are added in the order header, topic, macro; their indices are cast to and from
    // TEntryKind, so this order must match that enum.
    PageControl1->addTab(header, QStringLiteral("Header"));

    auto* topic = new QWidget;
    ComboBox1 = Named(new QComboBox(topic), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setValidator(new TCp1252Validator(ComboBox1));
    // Typed text is never added to the list; it is only kept as the entry's context.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    Edit5 = ProjectLineEdit(topic, "Edit5");
    btnHelpFile = Named(new QToolButton(topic), "btnHelpFile");
    btnHelpFile->setText(QStringLiteral("..."));
    Edit4 = ProjectLineEdit(topic, "Edit4");
    Edit7 = ProjectLineEdit(topic, "Edit7");
    Label7 = Named(new QLabel(QStringLiteral("Window"), topic), "Label7");
    // The window field stays disabled until a help file has been given.
    Edit7->setEnabled(false);
    Label7->setEnabled(false);
    auto* helpFile = new QHBoxLayout;
    helpFile->addWidget(Edit5, 1);
    helpFile->addWidget(btnHelpFile);
    auto* topicLayout = new QFormLayout(topic);
    topicLayout->addRow(QStringLiteral("Title"), Edit4);
    topicLayout->addRow(QStringLiteral("Topic ID"), ComboBox1);
    topicLayout->addRow(QStringLiteral("Help file"), helpFile);
    topicLayout->addRow(Label7, Edit7);
    PageControl1->addTab(topic, QStringLiteral("Topic"));

    auto* macro = new QWidget;
    Edit6 = ProjectLineEdit(macro, "Edit6");
    Edit3 = ProjectLineEdit(macro, "Edit3");
    auto* macroLayout = new QFormLayout(macro);
    macroLayout->addRow(QStringLiteral("Title"), Edit3);
    macroLayout->addRow(QStringLiteral("Macro"), Edit6);
    PageControl1->addTab(macro, QStringLiteral("Macro"));

    // Index 0 is the title panel and index 1 the entry tabs; ShowEntry switches between them.
    Pages = Named(new QStackedWidget(this), "Pages");
    Pages->addWidget(TitlePanel);
    Pages->addWidget(PageControl1);

    CheckBox1 =
        Named(new QCheckBox(QStringLiteral("On Contents change Display topic"), this), "CheckBox1");
    CheckBox1->setToolTip(QStringLiteral(
        "Display the topic in the main window when the entry jumps to a topic of this project"));
    OKBtn = Named(new QPushButton(QStringLiteral("&OK"), this), "OKBtn");
    CancelBtn = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CancelBtn");
    ImportBtn = Named(new QPushButton(QStringLiteral("&Import"), this), "ImportBtn");
    SaveBtn = Named(new QPushButton(QStringLiteral("&Save"), this), "SaveBtn");

    auto* right = new QVBoxLayout;
    right->addWidget(Pages);
    right->addWidget(CheckBox1);
    right->addStretch();
    right->addLayout(ButtonRow({OKBtn, CancelBtn}));
    right->addLayout(ButtonRow({ImportBtn, SaveBtn}));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TreeView, 1);
    layout->addLayout(right, 1);
    resize(640, 420);

    // Field edits take effect at once.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The model builds the root's text from the contents title; the tree item is updated under
        // FUpdating so the itemChanged handler ignores it.
        FTree.SetContentsTitle(ProjectText(text));
        if (QTreeWidgetItem* item = ItemOf(&FTree.Title())) {
            FUpdating = true;
            item->setText(0, FromCp1252(FTree.Title().Text));
            FUpdating = false;
        }
    });
    connect(ComboBox3, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // FillLists and ShowEntry also change this combo; only the user's choice reaches the
        // model.
        if (!FUpdating) FTree.BaseWindow = ProjectText(text);
    });
    for (QLineEdit* title : {Edit1, Edit4, Edit3})
        connect(title, &QLineEdit::textEdited, this, &TfrmContents::SetEntryText);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Editable, so this also fires on every keystroke.
        if (!FUpdating) FTree.SetContext(ProjectText(text));
    });
    connect(Edit5, &QLineEdit::textEdited, this,
            [this](const QString& text) { FTree.SetHelpFile(ProjectText(text)); });
    connect(Edit5, &QLineEdit::editingFinished, this, [this] {
        // An emptied help file never disables the window field again here.
        if (!Edit5->text().isEmpty()) {
            Edit7->setEnabled(true);
            Label7->setEnabled(true);
        }
    });
    connect(Edit7, &QLineEdit::textEdited, this,
            [this](const QString& text) { FTree.SetWindow(ProjectText(text)); });
    connect(Edit6, &QLineEdit::textEdited, this,
            [this](const QString& text) { FTree.SetMacro(ProjectText(text)); });
    connect(Edit6, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the field loses focus by being hidden, for example on a
        // change of tab; such a case, or an empty macro, is not checked.
        if (Edit6->text().isEmpty() || !Edit6->isVisible()) return;
        // Only checks the macro through RunCommand; the field and the model are left as typed.
        RunCommand(FDialogs, [&] { CheckMacro(FSettings, ProjectText(Edit6->text())); });
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        // Changing the tab changes the kind of the entry.
        if (FUpdating || !FTree.CurrentEntry()) return;
        FTree.SetEntryKind(static_cast<TEntryKind>(tab));
        // switchTab is false so the tab just picked stays in front.
        ShowEntry(FTree.Selected(), false);
        UpdateImages();
    });
    connect(btnHelpFile, &QToolButton::clicked, this, &TfrmContents::HelpFileClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // The window closes only when the write succeeds.
        if (WriteCNT()) close();
    });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { WriteCNT(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ImportBtn, &QPushButton::clicked, this, &TfrmContents::ImportBtnClick);
}

void TfrmContents::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shows from the window system are skipped; each show made by the program re-reads the file,
    // so unsaved edits are dropped.
    if (!event->spontaneous()) FormShow();
}

void TfrmContents::FormShow() {
    FillLists();
    // The contents file is derived from the project file; Import does not change it.
    FContentsFile = ContentsFileName(FProjectFile);
    ReadCNT(FContentsFile);
}

void TfrmContents::FillLists() {
    // The previous guard is restored, not cleared, so a caller that set FUpdating keeps it.
    const bool updating = FUpdating;
    FUpdating = true;
    ComboBox1->clear();
    for (int i = 0; i < FEditor.Topics.Count(); ++i)
        ComboBox1->addItem(FromCp1252(FEditor.Topics.Items(i).GetContext()));
    ComboBox3->clear();
    for (const TWindows& window : FSession.Windows)
        ComboBox3->addItem(FromCp1252(window.WindowType));
    FUpdating = updating;
}

void TfrmContents::RefreshLists() {
    FillLists();
    // Shows the selection again so the rebuilt combos match the entry.
    if (TContentsNode* node = FTree.Selected()) ShowEntry(node, true);
}

void TfrmContents::ReadCNT(const std::string& fileName) {
    struct TShowAtEnd {
        TfrmContents& Form;
        // The destructor runs whether the read returns or throws, so the tree is shown with the
        // root selected even after a failed read.
        ~TShowAtEnd() {
            Form.FTree.Select(&Form.FTree.Title());
            Form.ShowTree();
            Form.ShowEntry(&Form.FTree.Title(), true);
        }
    } showAtEnd{*this};
    // The qualified name calls the free ReadCNT, not this member.
    RunCommand(FDialogs, [&] { taldrin::ReadCNT(FTree, fileName); });
}

bool TfrmContents::WriteCNT() {
    // The result is RunCommand's; the OK button closes the window only on true.
    return RunCommand(FDialogs, [&] { taldrin::WriteCNT(FTree, FContentsFile, FProjectFile); });
}

QTreeWidgetItem* TfrmContents::ItemOf(const TContentsNode* node) const {
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        if (NodeOf(*it) == node) return *it;
    return nullptr;
}

void TfrmContents::ShowTree() {
    FUpdating = true;
    TreeView->clear();
    auto* title = new QTreeWidgetItem(TreeView, {FromCp1252(FTree.Title().Text)});
    // The root item gets no editable flag, so it cannot be renamed in place.
    title->setData(0, NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&FTree.Title())));
    // Built in tree order without recursion, however deep the file nests.
    std::vector<QTreeWidgetItem*> path{title};
    std::vector<std::pair<QTreeWidgetItem*, bool>> expanded{{title, FTree.Title().Expanded}};
    for (const TContentsEntry& entry : FTree.Entries()) {
        path.resize(static_cast<size_t>(entry.Level));
        auto* item = new QTreeWidgetItem(path.back(), {FromCp1252(entry.Node->Text)});
        item->setData(0, NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(entry.Node)));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        path.push_back(item);
        expanded.push_back({item, entry.Node->Expanded});
    }
    // Expansion is applied only after every item exists.
    for (auto [item, open] : expanded)
        item->setExpanded(open);
    // The model's selection is carried over to the new items.
    if (QTreeWidgetItem* selected = ItemOf(FTree.Selected())) TreeView->setCurrentItem(selected);
    FUpdating = false;
    UpdateImages();
}

void TfrmContents::UpdateImages() {
    // The selected node shows its selected image; the others their own.
    const bool updating = FUpdating;
    // setIcon raises itemChanged, which FUpdating screens out.
    FUpdating = true;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        const TContentsNode* node = NodeOf(*it);
        if (!node) continue;
        // The title node is the book that holds everything.
        int image = node->IsTitle()            ? imgOpenBook
                    : node == FTree.Selected() ? TContentsTree::SelectedImage(*node)
                                               : node->ImageIndex;
        (*it)->setIcon(0, NodeIcon(image));
    }
    FUpdating = updating;
}

void TfrmContents::SelectionChanged(QTreeWidgetItem* current) {
    // Selection changes made by ShowTree are not passed back to the model.
    if (FUpdating) return;
    TContentsNode* node = NodeOf(current);
    FTree.Select(node);
    if (node) ShowEntry(node, true);
    UpdateImages();
}

void TfrmContents::ShowEntry(TContentsNode* node, bool switchTab) {
    // A null node leaves the panels as they are.
    if (!node) return;
    TEntryDisplay display = FTree.Display(*node);
    FUpdating = true;
    if (display.TitlePanel) {
        Pages->setCurrentWidget(TitlePanel);
        ComboBox3->setCurrentIndex(
            ComboBox3->findText(FromCp1252(display.BaseWindow), Qt::MatchExactly));
        Edit2->setText(FromCp1252(display.ContentsTitle));
        // FUpdating is cleared before returning, because the root shows no entry fields.
        FUpdating = false;
        return;
    }
    Pages->setCurrentWidget(PageControl1);
    const QString text = FromCp1252(display.Text);
    for (QLineEdit* title : {Edit1, Edit4, Edit3})
        title->setText(text);
    if (switchTab) PageControl1->setCurrentIndex(static_cast<int>(display.Tab));
    const TContentsItem& item = display.Item;
    const QString context = FromCp1252(item.Context);
    const int listed = ComboBox1->findText(context, Qt::MatchExactly);
    ComboBox1->setCurrentIndex(listed);
    // A context that is not in the topic list clears the selection and is shown as edit text
    // instead.
    if (listed < 0) ComboBox1->setEditText(context);
    Edit5->setText(FromCp1252(item.HelpFile));
    Edit7->setText(FromCp1252(item.Window));
    Edit7->setEnabled(display.WindowEnabled);
    Label7->setEnabled(display.WindowEnabled);
    Edit6->setText(FromCp1252(item.Macro));
    // The guard ends before the topic is shown in the editor.
    FUpdating = false;
    if (display.Tab == ekTopic && CheckBox1->isChecked()) {
        if (std::optional<std::string> shown = TContentsTree::TopicToDisplay(*node)) {
            // Jumps only when the topic's name is found among this project's topics.
            int32_t index = FEditor.FindTopic(*shown);
            if (index >= 0) FEditor.GotoTopicInBoth(index);
        }
    }
}

void TfrmContents::SetEntryText(const QString& text) {
    TContentsNode* node = FTree.Selected();
    // The root's text comes only from the contents title.
    if (!node || node->IsTitle()) return;
    FTree.SetEntryText(ProjectText(text));
    FUpdating = true;
    if (QTreeWidgetItem* item = ItemOf(node)) item->setText(0, text);
    for (QLineEdit* title : {Edit1, Edit4, Edit3})
        if (title->text() != text) title->setText(text);
    FUpdating = false;
}

void TfrmContents::TreeViewKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    TTreeKey treeKey = key == Qt::Key_Insert   ? tkInsert
                       : key == Qt::Key_Delete ? tkDelete
                       : key == Qt::Key_Left   ? tkLeft
                       : key == Qt::Key_Right  ? tkRight
                                               : tkOther;
    // The keypad flag is ignored, so Ctrl with a keypad arrow counts as Ctrl alone.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (FTree.KeyUp(treeKey, ctrlOnly)) {
    case teBeep:
        QApplication::beep();
        break;
    case teChanged:
        ShowTree();
        // The model may have moved or added the selection, so the tree is rebuilt and the panels
        // are shown again.
        ShowEntry(FTree.Selected(), true);
        TreeView->setFocus();
        break;
    case teNone:
        break;
    }
}

void TfrmContents::TreeViewDragDrop(QTreeWidgetItem* target) {
    // A null target is passed on as a null node; any result other than teChanged leaves the view
    // as it is.
    if (FTree.Drop(NodeOf(target)) != teChanged) return;
    ShowTree();
    ShowEntry(FTree.Selected(), true);
}

bool TfrmContents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != TreeView ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrlOnly = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // Plain Left and Right are not editing keys, so the tree still collapses and expands with
    // them.
    const bool editing = key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete ||
                         (ctrlOnly && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right));
    if (!editing) return QWidget::eventFilter(watched, event);
    // The rules act when the key is released; the tree's own handling of
    // the press (collapsing, moving the selection) would get in their way.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        TreeViewKeyUp(key->key(), key->modifiers());
    // Both the press and the release are swallowed. Auto-repeat releases do nothing, so holding a
    // key acts only once.
    return true;
}

void TfrmContents::ImportBtnClick() {
    std::optional<QString> chosen =
        FFiles.OpenFileName({QStringLiteral("Import"),
                             QStringLiteral("Contents file (*.CNT)|*.cnt"), QStringLiteral("cnt")});
    // The imported file replaces the tree, but Save and OK still write to the project's own
    // contents file.
    if (chosen) ReadCNT(PathToProgram(*chosen));
}

void TfrmContents::HelpFileClick() {
    // A help file is named without its folder: the help viewer finds it
    // beside the other help files.
    std::optional<QString> chosen =
        FFiles.OpenFileName({QStringLiteral("Help file"),
                             QStringLiteral("Help files (*.HLP)|*.HLP"), QStringLiteral("HLP")});
    // With the root selected there is no entry to give a help file, so the choice is dropped.
    if (!chosen || !FTree.CurrentEntry()) return;
    const QString name = QFileInfo(*chosen).fileName();
    Edit5->setText(name);
    FTree.SetHelpFile(ProjectText(name));
    // A chosen help file makes the window field usable at once.
    Edit7->setEnabled(true);
    Label7->setEnabled(true);
}

} // namespace taldrin
