#pragma once
// Centres every dialog on the window it belongs to each time it opens: on
// its parent's window, a dialog without a parent on the main window, and on
// the screen while no main window is shown (the start-up box). The dialogs
// are created once and reused, so the place they were last shown at says
// nothing about where the main window is now.
#include <QObject>

class QMainWindow;

namespace taldrin {

class TDialogCentring : public QObject {
  public:
    explicit TDialogCentring(QObject* parent = nullptr) : QObject(parent) {}
    // Watches every dialog of the application.
    static void Install(QObject* application);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace taldrin
