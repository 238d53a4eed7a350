#pragma once
// A note in the main window's status bar (the hint panel) about the work
// going on or just done - "Writing ...", "Wrote ..." - shown at once, before
// the work starts.
#include <QString>

class QWidget;

namespace taldrin {

void ShowStatusNote(QWidget* mainWindow, const QString& text);

} // namespace taldrin
