/*
 * Drives the caret's blink timer and reports every change to its drawn area through the changed
 * signal. Each state change (create, destroy, show, hide, move, focus) first sets the new state,
 * then calls Restart, which puts the blink back in its visible phase and starts or stops the
 * timer. Only then does it emit the rectangle to repaint. A move or resize also repaints the old
 * rectangle through Update.
 */
#include "gui/editor/EditorCaret.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace taldrin {

TEditorCaret::TEditorCaret(QObject* parent) : QObject(parent) {
    connect(&FTimer, &QTimer::timeout, this, &TEditorCaret::Blink);
}

void TEditorCaret::Update(const QRect& old) {
    if (old != Rect()) emit changed(old);
    emit changed(Rect());
}

void TEditorCaret::Restart() {
    FBlinkOn = true;
    // The desktop's flash time is one whole on-off cycle; 0 means a steady caret.
    const int cycle = QGuiApplication::styleHints()->cursorFlashTime();
    // The timer toggles the phase every half cycle: a flash time of 1000 ms gives a toggle every
    // 500 ms.
    if (Showing() && FActive && cycle > 0)
        FTimer.start(cycle / 2);
    else
        FTimer.stop();
}

void TEditorCaret::Blink() {
    FBlinkOn = !FBlinkOn;
    emit changed(Rect());
}

void TEditorCaret::Create(int width, int height) {
    const QRect old = Rect();
    FSize = QSize(width, height);
    FCreated = true;
    FShown = false;
    Restart();
    Update(old);
}

void TEditorCaret::Destroy() {
    FCreated = false;
    FShown = false;
    Restart();
    emit changed(Rect());
}

void TEditorCaret::Show() {
    if (FShown) return;
    FShown = true;
    Restart();
    emit changed(Rect());
}

void TEditorCaret::Hide() {
    if (!FShown) return;
    FShown = false;
    Restart();
    emit changed(Rect());
}

void TEditorCaret::SetPos(int x, int y) {
    const QRect old = Rect();
    FPos = QPoint(x, y);
    Restart();
    Update(old);
}

void TEditorCaret::SetActive(bool active) {
    if (FActive == active) return;
    FActive = active;
    Restart();
    emit changed(Rect());
}

} // namespace taldrin
