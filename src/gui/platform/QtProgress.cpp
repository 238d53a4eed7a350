#include "gui/platform/QtProgress.h"

#include <QApplication>
#include <QProgressBar>

namespace taldrin {

namespace {

// Often enough for the bar to move smoothly, seldom enough to cost nothing.
constexpr qint64 PumpIntervalMs = 40;

} // namespace

TQtProgress::~TQtProgress() {
    if (FBusyCursor) QApplication::restoreOverrideCursor();
}

void TQtProgress::Show(int max) {
    FBar->setRange(0, max < 0 ? 0 : max);
    FBar->setValue(0);
    FBar->show();
    if (!FBusyCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        FBusyCursor = true;
    }
    FBar->repaint();
    FSincePump.start();
}

void TQtProgress::SetMax(int max) {
    FBar->setMaximum(max < 0 ? 0 : max);
}

int TQtProgress::Max() const {
    return FBar->maximum();
}

void TQtProgress::StepBy(int delta) {
    // Held inside the range: QProgressBar ignores a value outside it.
    int value = FBar->value() + delta;
    if (value > FBar->maximum()) value = FBar->maximum();
    if (value < FBar->minimum()) value = FBar->minimum();
    FBar->setValue(value);
    ProcessEvents();
}

void TQtProgress::Hide() {
    FBar->hide();
    if (FBusyCursor) {
        QApplication::restoreOverrideCursor();
        FBusyCursor = false;
    }
}

void TQtProgress::ProcessEvents() {
    if (FSincePump.isValid() && FSincePump.elapsed() < PumpIntervalMs) return;
    FSincePump.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace taldrin
