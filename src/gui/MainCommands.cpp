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

void TfrmMain::Manual1Click() {
    RunCommand([&] {
        // Manual generation.
    });
}

void TfrmMain::RichTextFormatfile1Click() {
    RunCommand([&] {
        // OpenDialog3 with "Rich Text Format files (*.RTF)|*.RTF", then the RTF import.
    });
}

void TfrmMain::CCHeaderfile1Click() {
    RunCommand([&] {
        // OpenDialog3 with "C,C++ Header files (*.h)|*.h", then the header import dialog.
    });
}

void TfrmMain::Exit1Click() {
    close();
}

// --- Search and Project ------------------------------------------------------

void TfrmMain::Find1Click() {
    RunCommand([&] { /* The find dialog. */ });
}

void TfrmMain::Replace1Click() {
    RunCommand([&] { /* The replace dialog. */ });
}

void TfrmMain::Options1Click() {
    RunCommand([&] { /* The project options dialog. */ });
}

void TfrmMain::Contents1Click() {
    RunCommand([&] { /* Saves a modified project, then the contents editor. */ });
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

void TfrmMain::ViewOptions1Click() {
    RunCommand([&] { /* The preferences dialog. */ });
}

void TfrmMain::About1Click() {
    RunCommand([&] {
        TfrmSplash own(this);
        TfrmSplash* box = FSplash ? FSplash : &own;
        box->OKButton->setVisible(true);
        box->exec();
    });
}

void TfrmMain::DelphiParser1Click() {
    RunCommand([&] { /* The Delphi parser dialog, then the topic box. */ });
}

} // namespace taldrin
