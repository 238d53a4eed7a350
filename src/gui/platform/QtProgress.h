#pragma once
// The status bar's progress bar (ProgressBar1) for long reads and writes.
#include "platform/Progress.h"

class QProgressBar;

namespace taldrin {

class TQtProgress : public IProgress {
  public:
    explicit TQtProgress(QProgressBar* bar) : FBar(bar) {}
    void Show(int max) override;
    void SetMax(int max) override;
    int Max() const override;
    void StepBy(int delta) override;
    void Hide() override;
    // Lets pending paint and timer events run; the user's input waits, so
    // no command can start in the middle of a read or write.
    void ProcessEvents() override;

  private:
    QProgressBar* FBar;
};

} // namespace taldrin
