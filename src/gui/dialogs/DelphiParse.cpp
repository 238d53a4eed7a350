/*
 * Drives the "Parse Delphi Source" dialog. The user picks a .pas file, and Parse hands its path to
 * the parser library, which fills the declaration tree FTree. ShowTree then rebuilds the tree
 * widget from FTree. Delete on the tree removes a node and everything below it from FTree and
 * redraws the widget. OK passes the pruned tree to the topic generator and closes the dialog only
 * when that command succeeds; FTree is a member, so every parse fills the same object.
 */
#include "gui/dialogs/DelphiParse.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/StaticEditor.h"
#include "gui/CommandRunner.h"
#include "gui/FileDialogs.h"
#include "gui/FilePaths.h"
#include "gui/dialogs/DialogParts.h"
#include "import/DelphiParser.h"
#include "import/DelphiTopics.h"
#include "import/DelphiTopicsPrune.h"

namespace taldrin {

namespace {
// The item data role under which each tree item stores the index of its node in FTree, so a key
// press can map the current item back to the model.
constexpr int NodeRole = Qt::UserRole;
}

TfrmDelphiParse::TfrmDelphiParse(const TDelphiParserLibrary& library, THelpEditor& editor,
                                 TStaticEditor& regions, IUserDialogs& dialogs, IFileDialogs& files,
                                 QWidget* parent)
    : QDialog(parent), FLibrary(library), FEditor(editor), FRegions(regions), FDialogs(dialogs),
      FFiles(files) {
    setObjectName(QStringLiteral("frmDelphiParse"));
    setWindowTitle(QStringLiteral("Parse Delphi Source"));
    Edit1 = Named(new QLineEdit(this), "Edit1");
    btnLoad = Named(new QToolButton(this), "btnLoad");
    btnLoad->setText(QStringLiteral("..."));
    btnLoad->setToolTip(QStringLiteral("Load Help Project"));
    TreeView = Named(new QTreeWidget(this), "TreeView");
    TreeView->setHeaderHidden(true);
    // The filter sees the tree's key releases, and eventFilter handles Delete there.
    TreeView->installEventFilter(this);
    Button1 = Named(new QPushButton(QStringLiteral("&Parse"), this), "Button1");
    btnOK = Named(new QPushButton(QStringLiteral("&OK"), this), "btnOK");
    btnCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "btnCancel");
    // Parse is the default button, so Enter starts a parse rather than closing the dialog with OK.
    Button1->setDefault(true);

    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("FileName"), this));
    file->addWidget(Edit1, 1);
    file->addWidget(btnLoad);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(TreeView, 1);
    layout->addLayout(ButtonRow({Button1, btnOK, btnCancel}));
    resize(520, 460);

    connect(btnLoad, &QToolButton::clicked, this, &TfrmDelphiParse::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmDelphiParse::Button1Click);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDelphiParse::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDelphiParse::Button2Click() {
    // The chosen path only fills the edit; nothing is parsed until Parse is clicked.
    std::optional<QString> chosen =
        FFiles.OpenFileName({QStringLiteral("Open"), QStringLiteral("Delphi Source (*.pas)|*.pas"),
                             QStringLiteral("pas")});
    if (chosen) Edit1->setText(*chosen);
}

void TfrmDelphiParse::Button1Click() {
    RunCommand(FDialogs, [&] {
        // Whatever the parse keeps of the tree (a bad level keeps the nodes
        // before it) is shown, also when it fails.
        struct TShowAtEnd {
            // ShowTree runs from the destructor, so it runs both when ParseDelphiUnit returns and
            // when it leaves by an exception.
            TfrmDelphiParse& Form;
            ~TShowAtEnd() { Form.ShowTree(); }
        } showAtEnd{*this};
        ParseDelphiUnit(FLibrary, PathToProgram(Edit1->text()), DelphiTreeFileName, FTree);
    });
}

// accept() follows only when RunCommand reports success; otherwise the dialog stays open.
void TfrmDelphiParse::btnOKClick() {
    // The generator tells the contents window itself.
    if (RunCommand(FDialogs, [&] { GenerateDelphiTopics(FEditor, FRegions, FTree); })) accept();
}

void TfrmDelphiParse::ShowTree() {
    TreeView->clear();
    // Items are made in index order, and a child's parent item is looked up in `items`. Each
    // node's parent must therefore come earlier in FTree than the node, so that its slot is
    // already filled when a child needs it.
    std::vector<QTreeWidgetItem*> items(FTree.Count(), nullptr);
    for (size_t node = 0; node < FTree.Count(); ++node) {
        size_t parent = FTree.Parent(node);
        auto* item = parent == TDeclTree::NoNode ? new QTreeWidgetItem(TreeView)
                                                 : new QTreeWidgetItem(items[parent]);
        // Node texts are cp1252 bytes and are converted for display.
        item->setText(0, FromCp1252(FTree.Text(node)));
        // The index is stored as qulonglong and is read back with toULongLong in eventFilter.
        item->setData(0, NodeRole, static_cast<qulonglong>(node));
        items[node] = item;
    }
    // clear() dropped every item, so the whole tree is expanded again after each rebuild.
    TreeView->expandAll();
}

bool TfrmDelphiParse::eventFilter(QObject* watched, QEvent* event) {
    // Delete, released with no shift key, leaves the selected node and all
    // below it out of the help; the root stays.
    if (watched == TreeView && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            QTreeWidgetItem* current = TreeView->currentItem();
            if (current && current->isSelected()) {
                size_t node = current->data(0, NodeRole).toULongLong();
                QTreeWidgetItem* above = TreeView->itemAbove(current);
                // With no item above, as for the topmost item, the index falls back to 0.
                size_t aboveNode = above ? above->data(0, NodeRole).toULongLong() : 0;
                // DeleteDeclNode decides what may be removed. When it returns false, the widget
                // and the current item are left as they are.
                if (DeleteDeclNode(FTree, node)) {
                    ShowTree();
                    // The node above the deleted one stays where it was.
                    QTreeWidgetItemIterator it(TreeView);
                    // ShowTree made new items, so the old `above` pointer no longer points into
                    // the tree. The node is found again by its stored index.
                    for (; *it; ++it)
                        if ((*it)->data(0, NodeRole).toULongLong() == aboveNode) {
                            TreeView->setCurrentItem(*it);
                            break;
                        }
                }
            }
            // The Delete release is consumed whether or not anything was deleted, so the tree
            // widget never receives it.
            return true;
        }
    }
    // Every other event, on any watched object, gets the default handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace taldrin
