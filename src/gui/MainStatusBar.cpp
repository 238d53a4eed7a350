// The status bar: panel 0 the caret ("%3d:%3d"), panel 1 the topic
// ("#%d %s"), panel 2 hotspot hints, and the progress bar of long reads and
// writes.
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "gui/MainWindow.h"
#include "gui/StatusNote.h"

namespace taldrin {

void TfrmMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    const char* names[3] = {"StatusPanel0", "StatusPanel1", "StatusPanel2"};
    const int widths[3] = {70, 220, 0}; // the hint panel takes the rest
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QLatin1String(names[i]));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        panel->setTextFormat(Qt::PlainText);
        if (widths[i] > 0) panel->setMinimumWidth(widths[i]);
        bar->addWidget(panel, widths[i] > 0 ? 0 : 1);
        FStatusPanels[i] = panel;
    }
    // The caret panel keeps its columns aligned.
    QFont fixed = FStatusPanels[0]->font();
    fixed.setFamily(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    FStatusPanels[0]->setFont(fixed);

    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setMaximumWidth(200);
    ProgressBar1->setTextVisible(false);
    bar->addPermanentWidget(ProgressBar1);
    ProgressBar1->hide();
}

void ShowStatusNote(QWidget* mainWindow, const QString& text) {
    auto* panel =
        mainWindow ? mainWindow->findChild<QLabel*>(QStringLiteral("StatusPanel2")) : nullptr;
    if (!panel) return;
    panel->setText(text);
    // Painted now: the work that follows may keep the event loop waiting.
    panel->repaint();
}

} // namespace taldrin
