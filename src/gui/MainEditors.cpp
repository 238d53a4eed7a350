// The two editors in the window: the scrolling-region editor fills the
// central area, the non-scrolling-region editor sits docked above it and
// shows only for topics with a non-scrolling region. The editor that last
// had the focus is the active editor, on which the Edit menu, the pop-up
// menu and the text-attribute bar act.
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>

#include "app/HelpContexts.h"
#include "app/TopicCommands.h"
#include "editor/StaticEditor.h"
#include "gui/MainWindow.h"
#include "gui/StatusNote.h"
#include "gui/TextCodec.h"
#include "gui/editor/EditorWidget.h"
#include "gui/editor/QtClipboard.h"
#include "project/Session.h"

namespace taldrin {

namespace {

// Calls back when the watched widget is hidden.
class THideWatcher : public QObject {
  public:
    // The watcher is a child of the watched widget, so it is deleted together with it.
    THideWatcher(QWidget* watched, std::function<void()> onHide)
        : QObject(watched), FOnHide(std::move(onHide)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is passed on unchanged; the watcher only observes it.
        if (event->type() == QEvent::Hide) FOnHide();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> FOnHide;
};

// The element at the selection anchor, or null.
const TChar* AnchorElement(const THelpEditor& editor) {
    // Null when no element sits at that position.
    return editor.ElementAt(editor.SelStart());
}

} // namespace

void TfrmMain::CreateEditors() {
    EditorArea = new QWidget(this);
    EditorArea->setObjectName(QStringLiteral("EditorArea"));
    auto* layout = new QVBoxLayout(EditorArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The clipboard is owned by the window, and the engines hold only its pointer through their
    // services.
    FClipboard = std::make_unique<TQtClipboard>();
    TEditorServices services;
    services.Bar = this;
    services.View = this;
    services.Dialogs = &FDialogs;
    services.Clipboard = FClipboard.get();
    // The non-scrolling engine is built from the main engine, and TTopicCommands from both, so
    // this order is required. The active editor is stored in TTopicCommands.
    FMainEngine = std::make_unique<THelpEditor>(FSession, services);
    FNonScrollEngine = std::make_unique<TStaticEditor>(*FMainEngine);
    FTopicCommands = std::make_unique<TTopicCommands>(*FMainEngine, *FNonScrollEngine);

    NonScrollEditor = new TEditorWidget(EditorArea);
    NonScrollEditor->setObjectName(QStringLiteral("NonScrollEditor"));
    // The region has no scroll bars and starts hidden. Added with stretch 0, it takes only its own
    // height, while the main editor, with stretch 1, fills the rest.
    NonScrollEditor->SetScrollBarsShown(false);
    NonScrollEditor->hide();
    layout->addWidget(NonScrollEditor, 0);

    MainEditor = new TEditorWidget(EditorArea);
    MainEditor->setObjectName(QStringLiteral("MainEditor"));
    layout->addWidget(MainEditor, 1);
    setCentralWidget(EditorArea);

    NonScrollEditor->SetEditor(FNonScrollEngine.get());
    MainEditor->SetEditor(FMainEngine.get());
    AddHelpKey(NonScrollEditor, hcEditor);
    AddHelpKey(MainEditor, hcEditor);
    // The engine decides whether the non-scrolling region shows.
    NonScrollEditor->setVisible(FNonScrollEngine->Visible());

    // A hidden region cannot be the editor the commands act on.
    FHideWatcher = new THideWatcher(NonScrollEditor, [this] {
        // Only when the region itself was hidden, not the whole window.
        if (NonScrollEditor->isHidden() && FTopicCommands->ActiveEditor != FMainEngine.get())
            SetActiveEditor(FMainEngine.get());
    });

    for (TEditorWidget* widget : {MainEditor, NonScrollEditor}) {
        connect(widget, &TEditorWidget::popupRequested, this, &TfrmMain::PopupMenu1Popup);
        // Focus entering an editor makes its engine the active one, so the commands act on the
        // editor that was last focused.
        connect(widget, &TEditorWidget::focusEntered, this, [this, widget] {
            SetActiveEditor(widget == MainEditor
                                ? FMainEngine.get()
                                : static_cast<THelpEditor*>(FNonScrollEngine.get()));
        });
    }
}

THelpEditor& TfrmMain::ActiveEditor() const {
    // The pointer is kept up to date by the focus handler and the hide watcher.
    return *FTopicCommands->ActiveEditor;
}

void TfrmMain::SetActiveEditor(THelpEditor* editor) {
    FTopicCommands->ActiveEditor = editor;
}

TEditorWidget* TfrmMain::ActiveEditorWidget() const {
    // Any active editor other than the main engine maps to the non-scrolling widget.
    return FTopicCommands->ActiveEditor == FMainEngine.get() ? MainEditor : NonScrollEditor;
}

bool TfrmMain::ActiveEditorHasSelection() const {
    return ActiveEditor().HasSelection();
}

bool TfrmMain::ClipboardHasContent() const {
    // Plain text, the private format or RTF each count as something to paste.
    return FClipboard->HasText() || FClipboard->HasPrivate() || FClipboard->HasRtf();
}

void TfrmMain::RepaintEditors() {
    FMainEngine->Repaint();
    // The non-scrolling engine is repainted only while visible.
    if (FNonScrollEngine->Visible()) FNonScrollEngine->Repaint();
}

void TfrmMain::ApplyTextAttributes(bool focusEditor) {
    THelpEditor& editor = ActiveEditor();
    // Without a selection, the toolbar's format is not applied and the focus stays where it is.
    if (!editor.HasSelection()) return;
    editor.ApplyToolbarFormat();
    if (focusEditor) ActiveEditorWidget()->setFocus(Qt::OtherFocusReason);
}

// --- Edit ------------------------------------------------------------------

void TfrmMain::Edit1Click() {
    // The step each command would take, by name ("Undo Typing").
    THelpEditor& active = ActiveEditor();
    // Each item's state and text come from the active editor. The step name is converted from
    // Windows-1252 and appended to the caption.
    Undo1->setEnabled(active.CanUndo());
    Undo1->setText(active.CanUndo() ? QStringLiteral("&Undo ") + FromCp1252(active.UndoName())
                                    : QStringLiteral("&Undo"));
    Redo1->setEnabled(active.CanRedo());
    Redo1->setText(active.CanRedo() ? QStringLiteral("&Redo ") + FromCp1252(active.RedoName())
                                    : QStringLiteral("&Redo"));
    bool selection = ActiveEditorHasSelection();
    Cut1->setEnabled(selection);
    Copy1->setEnabled(selection);
    Formatchars1->setEnabled(selection);
    Paste1->setEnabled(ClipboardHasContent());
}

void TfrmMain::Undo1Click() {
    // The editor repaints what changed and places the caret itself.
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        // Returns the status note's void result, so nothing on the stack gives a note instead of
        // silence.
        if (!editor.CanUndo()) return ShowStatusNote(this, QStringLiteral("Nothing to undo"));
        editor.Undo();
    });
}

void TfrmMain::Redo1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        if (!editor.CanRedo()) return ShowStatusNote(this, QStringLiteral("Nothing to redo"));
        editor.Redo();
    });
}

void TfrmMain::Cut1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        if (!editor.HasSelection()) return;
        editor.CutToClipboard();
        // Cutting changes the text, so the editor is repainted; Copy changes nothing and skips
        // this.
        editor.Repaint();
    });
}

void TfrmMain::Copy1Click() {
    RunCommand([&] {
        THelpEditor& editor = ActiveEditor();
        if (!editor.HasSelection()) return;
        editor.CopyToClipboard();
    });
}

void TfrmMain::Paste1Click() {
    RunCommand([&] {
        if (!ClipboardHasContent()) return;
        THelpEditor& editor = ActiveEditor();
        editor.PasteFromClipboard();
        // Pasting changes the text, so the editor is repainted afterwards.
        editor.Repaint();
    });
}

// --- The editors' pop-up menu ------------------------------------------------

void TfrmMain::PopupMenu1Popup(const QPoint& globalPos) {
    const THelpEditor& editor = ActiveEditor();
    const bool selection = editor.HasSelection();
    // The anchor element is looked up only when there is a selection; without one, every item that
    // depends on the anchor is disabled.
    const TChar* anchor = selection ? AnchorElement(editor) : nullptr;
    auto item = [this](const char* name) {
        // Items are found by object name each time the menu opens. Each name must exist in
        // PopupMenu1, because the result is used without a check.
        return PopupMenu1->findChild<QAction*>(QLatin1String(name));
    };
    item("JumptoTopic1")->setEnabled(anchor && anchor->JumpType == jtContext);
    item("ButtonProperties1")
        ->setEnabled(anchor && anchor->Kind == ckButton && editor.SelHigh() - editor.SelLow() == 1);
    item("JumpProperties1")->setEnabled(selection);
    item("Clear1")->setEnabled(selection);
    item("Bitmap2")->setEnabled(!selection);
    item("Button2")->setEnabled(!selection);
    item("Cut2")->setEnabled(selection);
    item("Copy2")->setEnabled(selection);
    // Pasting is offered only without a selection and with something on the clipboard.
    item("Paste2")->setEnabled(!selection && ClipboardHasContent());
    PopupMenu1->popup(globalPos);
}

} // namespace taldrin
