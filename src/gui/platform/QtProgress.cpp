#include "gui/platform/QtProgress.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace taldrin {

void TQtProgress::Show(int max) {
    FBar->setRange(0, max < 0 ? 0 : max);
    FBar->setValue(0);
    FBar->show();
    FBar->repaint();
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
}

void TQtProgress::Hide() {
    FBar->hide();
}

void TQtProgress::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace taldrin
