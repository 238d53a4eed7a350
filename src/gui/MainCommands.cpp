// The main window's small commands: Exit, the View toggles and About. The
// others live with their subject: MainFileCommands.cpp, MainEditCommands.cpp,
// MainProjectCommands.cpp, MainTopicCommands.cpp, MainBuildCommands.cpp.
#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include "gui/MainWindow.h"
#include "gui/Splash.h"

namespace taldrin {

void TfrmMain::Exit1Click() {
    close();
}

// --- View, Help ------------------------------------------------------------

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

} // namespace taldrin
