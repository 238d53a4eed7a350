#pragma once
// The status bar's progress bar (ProgressBar1) for long reads and writes.
// While it shows, the window keeps repainting and the mouse pointer says
// the program is busy.
#include <QElapsedTimer>

#include "platform/Progress.h"

class QProgressBar;

namespace taldrin {

class TQtProgress : public IProgress {
  public:
    explicit TQtProgress(QProgressBar* bar) : FBar(bar) {}
    ~TQtProgress() override;
    void Show(int max) override;
    void SetMax(int max) override;
    int Max() const override;
    // Lets pending paint events run now and then, so that the bar moves
    // even where the work itself never asks for it.
    void StepBy(int delta) override;
    void Hide() override;
    // Lets pending paint and timer events run; the user's input waits, so
    // no command can start in the middle of a read or write. At most every
    // few hundredths of a second: a long list of small steps stays fast.
    void ProcessEvents() override;

  private:
    QProgressBar* FBar;
    QElapsedTimer FSincePump;
    bool FBusyCursor = false;
};

} // namespace taldrin
