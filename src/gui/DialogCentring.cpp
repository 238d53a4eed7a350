/*
 * An application-wide event filter that moves each dialog as it is shown: over its owner window
 * when that is visible, otherwise to the middle of its screen's available area. The filter never
 * consumes an event.
 */
#include "gui/DialogCentring.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>

#include "gui/WindowPlacement.h"

namespace taldrin {

namespace {

const QWidget* VisibleMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return window;
    return nullptr;
}

} // namespace

void TDialogCentring::Install(QObject* application) {
    application->installEventFilter(new TDialogCentring(application));
}

bool TDialogCentring::eventFilter(QObject* watched, QEvent* event) {
    // Show arrives before the window is mapped: the move costs no flicker.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow()) return false;
    const QWidget* owner =
        dialog->parentWidget() ? dialog->parentWidget()->window() : VisibleMainWindow();
    if (owner && owner->isVisible()) {
        CentreOver(dialog, owner);
    } else {
        const QRect r = CentredFit(AvailableArea(dialog), dialog->size());
        dialog->move(r.topLeft() - QPoint(FrameAllowanceSides, FrameAllowanceTitle));
    }
    // Returning false lets the dialog go on to show as usual.
    return false;
}

} // namespace taldrin
