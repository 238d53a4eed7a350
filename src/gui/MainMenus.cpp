// The main menu and the editors' pop-up menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "gui/MainWindow.h"
#include "gui/MenuMnemonics.h"

namespace taldrin {

namespace {

using Slot = void (TfrmMain::*)();

// Gives the menu and its menu-bar action the same object name, so a lookup by name finds either
// one; the "&" in the title marks the letter that opens the menu with Alt.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Works like AddMenu but nests the menu in a parent menu. The new submenu goes to the end of the
// parent, so the order of calls in CreateMenus sets the order on screen.
QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& title) {
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Adds one command to a menu and wires it to a TfrmMain slot. The action is returned so callers
// can keep it in a member (Undo1, Compile1) or give it data (the Maps items).
QAction* AddItem(TfrmMain* form, QMenu* menu, const char* name, const QString& text, Slot slot,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    // The default empty QKeySequence leaves the item with no key at all.
    action->setShortcut(shortcut);
    // The form is the connection's context, so the link goes away with the window.
    // QAction::triggered carries a bool, which Qt drops because the slot takes no arguments.
    QObject::connect(action, &QAction::triggered, form, slot);
    return action;
}

} // namespace

// Builds the menu bar in left-to-right order and stores the actions that other methods switch on
// or off. Reopen1 is set here, and ReopenItems, SetReopenItems and ReadReopenList dereference it,
// so this must run before any of them.
void TfrmMain::CreateMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = AddMenu(bar, "File1", QStringLiteral("&File"));
    AddItem(this, file, "New1", QStringLiteral("&New"), &TfrmMain::New1Click);
    AddItem(this, file, "Open1", QStringLiteral("&Open"), &TfrmMain::Open1Click,
            QKeySequence(QStringLiteral("Ctrl+O")));
    AddItem(this, file, "Save1", QStringLiteral("&Save"), &TfrmMain::Save1Click,
            QKeySequence(QStringLiteral("Ctrl+S")));
    AddItem(this, file, "Saveas1", QStringLiteral("Save &as"), &TfrmMain::Saveas1Click);
    // The Reopen submenu starts empty. SetReopenItems fills it from paths and enables it only when
    // there is at least one path.
    Reopen1 = AddSubmenu(file, "Reopen1", QStringLiteral("Reopen"));
    file->addSeparator();
    QMenu* exportMenu = AddSubmenu(file, "Export1", QStringLiteral("&Export"));
    AddItem(this, exportMenu, "RTFfile1", QStringLiteral("RTF file"), &TfrmMain::RTFfile1Click);
    AddItem(this, exportMenu, "HelpProject1", QStringLiteral("Help Project"),
            &TfrmMain::HelpProject1Click);
    AddItem(this, exportMenu, "RTFHPJfiles1", QStringLiteral("RTF/HPJ files"),
            &TfrmMain::RTFHPJfiles1Click);
    // The three Maps items all go to the one slot, MapsClick, and their data is what tells them
    // apart.
    QMenu* maps = AddSubmenu(exportMenu, "Maps1", QStringLiteral("Maps"));
    // Names and texts pair up by index, so mapNames[1] "Pascal1" goes with mapTexts[1] "Pascal".
    // Both arrays must keep the same order and length as the loop's bound of 3.
    const char* mapNames[] = {"CC1", "Pascal1", "VBBasic1"};
    const QString mapTexts[] = {QStringLiteral("C, C++"), QStringLiteral("Pascal"),
                                QStringLiteral("VB, Basic")};
    // The item's data is its Tag: 1 C, C++, 2 Pascal, 3 VB, Basic.
    for (int language = 0; language < 3; ++language)
        AddItem(this, maps, mapNames[language], mapTexts[language], &TfrmMain::MapsClick)
            ->setData(language + 1);
    // Manual sits in Export after the Maps submenu, beside RTF file and the help-project exports.
    AddItem(this, exportMenu, "Manual1", QStringLiteral("Manual"), &TfrmMain::Manual1Click);
    QMenu* import = AddSubmenu(file, "Import1", QStringLiteral("Import"));
    AddItem(this, import, "RichTextFormatfile1", QStringLiteral("&Rich Text Format file ( *.RTF )"),
            &TfrmMain::RichTextFormatfile1Click);
    AddItem(this, import, "CCHeaderfile1", QStringLiteral("&C, C++ Header file"),
            &TfrmMain::CCHeaderfile1Click);
    file->addSeparator();
    AddItem(this, file, "Exit1", QStringLiteral("E&xit"), &TfrmMain::Exit1Click);

    // Edit's items are kept in members because Edit1Click and the aboutToHide handler change their
    // enabled state.
    QMenu* edit = AddMenu(bar, "Edit1", QStringLiteral("&Edit"));
    // Ctrl+Y stays the editor's delete-line key: Redo is Ctrl+Shift+Z.
    Undo1 = AddItem(this, edit, "Undo1", QStringLiteral("&Undo"), &TfrmMain::Undo1Click,
                    QKeySequence(QStringLiteral("Ctrl+Z")));
    Redo1 = AddItem(this, edit, "Redo1", QStringLiteral("&Redo"), &TfrmMain::Redo1Click,
                    QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    edit->addSeparator();
    Cut1 = AddItem(this, edit, "Cut1", QStringLiteral("Cu&t"), &TfrmMain::Cut1Click,
                   QKeySequence(QStringLiteral("Ctrl+X")));
    Copy1 = AddItem(this, edit, "Copy1", QStringLiteral("&Copy"), &TfrmMain::Copy1Click,
                    QKeySequence(QStringLiteral("Ctrl+C")));
    Paste1 = AddItem(this, edit, "Paste1", QStringLiteral("&Paste"), &TfrmMain::Paste1Click,
                     QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addSeparator();
    QMenu* insert = AddSubmenu(edit, "Insert1", QStringLiteral("Insert"));
    AddItem(this, insert, "Bitmap1", QStringLiteral("&Bitmap"), &TfrmMain::Bitmap1Click);
    AddItem(this, insert, "Button1", QStringLiteral("B&utton"), &TfrmMain::Button1Click);
    Formatchars1 = AddItem(this, edit, "Formatchars1", QStringLiteral("Format chars"),
                           &TfrmMain::Formatchars1Click);
    // Edit1Click runs each time the Edit menu is about to open, before the user sees its items.
    connect(edit, &QMenu::aboutToShow, this, &TfrmMain::Edit1Click);
    // The enabling above is for the open menu only: the short-cuts stay
    // live, and the commands check for a selection themselves.
    connect(edit, &QMenu::aboutToHide, this, [this] {
        // Exactly these six are turned back on. The Insert submenu's items are never switched
        // here, so they need no reset.
        for (QAction* action : {Undo1, Redo1, Cut1, Copy1, Paste1, Formatchars1})
            action->setEnabled(true);
    });

    // Search holds Find (Ctrl+F) and Replace (Ctrl+R), which the Topics menu below works around.
    QMenu* search = AddMenu(bar, "Search1", QStringLiteral("&Search"));
    AddItem(this, search, "Find1", QStringLiteral("&Find"), &TfrmMain::Find1Click,
            QKeySequence(QStringLiteral("Ctrl+F")));
    AddItem(this, search, "Replace1", QStringLiteral("&Replace"), &TfrmMain::Replace1Click,
            QKeySequence(QStringLiteral("Ctrl+R")));

    // Compile, Ctrl+F9, and Run, F9, end the Project menu after a separator from the setup
    // commands.
    QMenu* project = AddMenu(bar, "Project1", QStringLiteral("&Project"));
    AddItem(this, project, "Windows1", QStringLiteral("&Windows"), &TfrmMain::Windows1Click);
    AddItem(this, project, "Macros1", QStringLiteral("&Macros"), &TfrmMain::Macros1Click);
    AddItem(this, project, "Options1", QStringLiteral("&Options"), &TfrmMain::Options1Click);
    AddItem(this, project, "Contents1", QStringLiteral("Co&ntents"), &TfrmMain::Contents1Click);
    project->addSeparator();
    Compile1 = AddItem(this, project, "Compile1", QStringLiteral("&Compile"),
                       &TfrmMain::Compile1Click, QKeySequence(QStringLiteral("Ctrl+F9")));
    AddItem(this, project, "Run1", QStringLiteral("&Run ( View Help )"), &TfrmMain::Run1Click,
            QKeySequence(QStringLiteral("F9")));

    // Ctrl+N belongs to Topics > New. File > New has no key, so starting a new project always goes
    // through the menu.
    QMenu* topics = AddMenu(bar, "Topics1", QStringLiteral("&Topics"));
    AddItem(this, topics, "NewTopic1", QStringLiteral("&New"), &TfrmMain::NewTopic1Click,
            QKeySequence(QStringLiteral("Ctrl+N")));
    AddItem(this, topics, "Next1", QStringLiteral("N&ext"), &TfrmMain::Next1Click,
            QKeySequence(QStringLiteral("F3")));
    AddItem(this, topics, "Previous1", QStringLiteral("P&revious"), &TfrmMain::Previous1Click,
            QKeySequence(QStringLiteral("F4")));
    AddItem(this, topics, "DeleteTopic1", QStringLiteral("&Delete"), &TfrmMain::DeleteTopic1Click);
    topics->addSeparator();
    // Ctrl+F is Search > Find; Find Topic has a key of its own.
    AddItem(this, topics, "FindTopic1", QStringLiteral("&Find Topic"), &TfrmMain::FindTopic1Click,
            QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    AddItem(this, topics, "GotoTopic1", QStringLiteral("Goto Topic"), &TfrmMain::GotoTopic1Click,
            QKeySequence(QStringLiteral("Ctrl+G")));
    // Back to topic is kept in a member and starts disabled; any enabling happens outside this
    // method.
    Backtotopic1 =
        AddItem(this, topics, "Backtotopic1", QStringLiteral("Back to topic"),
                &TfrmMain::Backtotopic1Click, QKeySequence(QStringLiteral("Alt+Backspace")));
    Backtotopic1->setEnabled(false);
    topics->addSeparator();
    AddItem(this, topics, "TopicProperties1", QStringLiteral("&Properties"),
            &TfrmMain::TopicProperties1Click, QKeySequence(QStringLiteral("Ctrl+T")));
    AddItem(this, topics, "Duplicate1", QStringLiteral("&Duplicate"), &TfrmMain::Duplicate1Click,
            QKeySequence(QStringLiteral("Ctrl+D")));

    QMenu* jump = AddMenu(bar, "Jump1", QStringLiteral("&Jump"));
    // Jump1 is the Jump menu's own action rather than an item in it, so the whole menu can be
    // switched as one entry of the bar.
    Jump1 = jump->menuAction();
    To1 = AddItem(this, jump, "To1", QStringLiteral("&To"), &TfrmMain::To1Click,
                  QKeySequence(QStringLiteral("Ctrl+J")));
    Properties1 = AddItem(this, jump, "Properties1", QStringLiteral("&Properties"),
                          &TfrmMain::Properties1Click, QKeySequence(QStringLiteral("Ctrl+P")));
    QMenu* table = AddSubmenu(jump, "Table1", QStringLiteral("Table"));
    // Table1 likewise holds the Table submenu's action, not one of its Insert or Delete items.
    Table1 = table->menuAction();
    AddItem(this, table, "TableInsert1", QStringLiteral("Insert"), &TfrmMain::TableInsert1Click);
    AddItem(this, table, "TableDelete1", QStringLiteral("Delete"), &TfrmMain::TableDelete1Click);
    // A disabled menu does not stop its items' short-cuts, so the items go
    // off with it.
    SetJumpMenuEnabled(false);
    // To and Jump Properties start disabled as well. They have Ctrl+J and Ctrl+P, which stay off
    // until they are enabled again.
    SetJumpToEnabled(false);
    SetJumpPropertiesEnabled(false);

    QMenu* view = AddMenu(bar, "View1", QStringLiteral("&View"));
    Controlbar1 = AddItem(this, view, "Controlbar1", QStringLiteral("&Control bar"),
                          &TfrmMain::Controlbar1Click);
    Textattributes1 = AddItem(this, view, "Textattributes1", QStringLiteral("&Text attributes"),
                              &TfrmMain::Textattributes1Click);
    Colortable1 = AddItem(this, view, "Colortable1", QStringLiteral("C&olor table"),
                          &TfrmMain::Colortable1Click);
    // The three View entries are on/off toggles. They start checked to match a window that shows
    // all three bars at start.
    for (QAction* toggle : {Controlbar1, Textattributes1, Colortable1}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    view->addSeparator();
    AddItem(this, view, "ViewOptions1", QStringLiteral("&Options"), &TfrmMain::ViewOptions1Click);

    QMenu* help = AddMenu(bar, "Help1", QStringLiteral("&Help"));
    AddItem(this, help, "HelpTopics1", QStringLiteral("Help Topics"), &TfrmMain::HelpTopics1Click);
    help->addSeparator();
    AddItem(this, help, "About1", QStringLiteral("About..."), &TfrmMain::About1Click);

    QMenu* addOns = AddMenu(bar, "AddOns1", QStringLiteral("&Add-Ons"));
    // The parser item is kept in a member so it can be enabled later; until then its slot cannot
    // be reached from the menu.
    DelphiParser1 = AddItem(this, addOns, "DelphiParser1", QStringLiteral("&Delphi Parser"),
                            &TfrmMain::DelphiParser1Click);
    // Enabled once the parser library has been found.
    DelphiParser1->setEnabled(false);

    // Every item reachable by its own letter (the reopen items are file
    // names and stay as they are).
    GiveUniqueMnemonics(bar, Reopen1);
}

// Builds the editors' right-click menu, owned by the window and destroyed with it. Its items reuse
// the main menu's slots, so a command runs the same code from either place. They carry no
// shortcuts, which avoids a second binding for keys the menu bar already owns, and their names end
// in 2 or differ so object names stay unique.
void TfrmMain::CreateEditorPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* menu = PopupMenu1;
    // Topic properties and Jump Properties call the same slots as Topics > Properties and Jump >
    // Properties.
    AddItem(this, menu, "TopicProperties2", QStringLiteral("Topic p&roperties"),
            &TfrmMain::TopicProperties1Click);
    AddItem(this, menu, "JumpProperties1", QStringLiteral("&Jump Properties"),
            &TfrmMain::Properties1Click);
    AddItem(this, menu, "JumptoTopic1", QStringLiteral("Jump t&o Topic"),
            &TfrmMain::JumptoTopic1Click);
    AddItem(this, menu, "ButtonProperties1", QStringLiteral("&Button properties"),
            &TfrmMain::ButtonProperties1Click);
    AddItem(this, menu, "Clear1", QStringLiteral("C&lear"), &TfrmMain::Clear1Click);
    menu->addSeparator();
    // The pop-up's Insert submenu repeats Edit > Insert, with Bitmap and Button on the same two
    // slots.
    QMenu* insert = AddSubmenu(menu, "Insert2", QStringLiteral("&Insert"));
    AddItem(this, insert, "Bitmap2", QStringLiteral("&Bitmap"), &TfrmMain::Bitmap1Click);
    AddItem(this, insert, "Button2", QStringLiteral("B&utton"), &TfrmMain::Button1Click);
    menu->addSeparator();
    // Cut, Copy and Paste here are not kept in members, so the Edit menu's enabling never touches
    // them. The slots themselves check for a selection.
    AddItem(this, menu, "Cut2", QStringLiteral("Cu&t"), &TfrmMain::Cut1Click);
    AddItem(this, menu, "Copy2", QStringLiteral("&Copy"), &TfrmMain::Copy1Click);
    AddItem(this, menu, "Paste2", QStringLiteral("&Paste"), &TfrmMain::Paste1Click);
    menu->addSeparator();
    AddItem(this, menu, "Formatchars2", QStringLiteral("&Format chars"),
            &TfrmMain::Formatchars1Click);
    // Mnemonics are made unique within the pop-up by itself; the letters of the menu bar play no
    // part here.
    GiveUniqueMnemonics(menu);
}

} // namespace taldrin
