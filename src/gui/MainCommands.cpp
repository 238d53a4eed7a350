// The main window's commands. Those whose work belongs to parts of the
// program that are not connected yet run an empty command; the comment in
// each says what it will do.
#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include "gui/MainWindow.h"
#include "gui/Splash.h"

namespace taldrin {

// --- File ------------------------------------------------------------------

void TfrmMain::Exit1Click() {
    close();
}

// --- Edit ------------------------------------------------------------------

void TfrmMain::Bitmap1Click() {
    RunCommand([&] {
        // OpenDialog2, then a bitmap element at the caret.
    });
}

void TfrmMain::Button1Click() {
    RunCommand([&] {
        // The button dialog, then a button element at the caret.
    });
}

void TfrmMain::Formatchars1Click() {
    RunCommand([&] {
        if (!ActiveEditorHasSelection()) return;
        // FontDialog1, then the chosen font onto the selection.
    });
}

// --- Search and Project ------------------------------------------------------

void TfrmMain::Windows1Click() {
    RunCommand([&] { /* The window definitions dialog. */ });
}

void TfrmMain::Macros1Click() {
    RunCommand([&] { /* The help macros dialog on the project's macros. */ });
}

// --- Topics and Jump (the rest is in MainTopicCommands.cpp) -------------------

void TfrmMain::TopicProperties1Click() {
    RunCommand([&] { /* The topic properties dialog. */ });
}

void TfrmMain::Properties1Click() {
    RunCommand([&] { /* The jump properties of the hotspot at the caret. */ });
}

void TfrmMain::TableInsert1Click() {
    RunCommand([&] { /* The insert-table dialog. */ });
}

void TfrmMain::TableDelete1Click() {
    RunCommand([&] {});
}

// --- View, Help, Add-Ons -------------------------------------------------------

void TfrmMain::Controlbar1Click() {
    Panel3->setVisible(Controlbar1->isChecked());
}

void TfrmMain::Textattributes1Click() {
    Panel1->setVisible(Textattributes1->isChecked());
}

void TfrmMain::Colortable1Click() {
    Panel2->setVisible(Colortable1->isChecked());
}

void TfrmMain::About1Click() {
    RunCommand([&] {
        TfrmSplash own(this);
        TfrmSplash* box = FSplash ? FSplash : &own;
        box->OKButton->setVisible(true);
        box->exec();
    });
}

// --- The editors' pop-up menu ------------------------------------------------

void TfrmMain::ButtonProperties1Click() {
    RunCommand([&] { /* The button dialog for the selected button. */ });
}

void TfrmMain::Clear1Click() {
    RunCommand([&] { /* Removes the hotspot from the selection. */ });
}

} // namespace taldrin
