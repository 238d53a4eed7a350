#pragma once
// The main window's progress bar, and a chance for pending events to run
// during long work.
namespace taldrin {

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Show(int max) = 0;       // range 0..max, position 0
    virtual void SetMax(int max) = 0;
    virtual int Max() const = 0;
    virtual void StepBy(int delta) = 0;
    virtual void Hide() = 0;
    virtual void ProcessEvents() = 0;     // let pending window events run
};

// Shows the progress bar for as long as it lives, and hides it however the
// work ends. A null progress shows nothing.
class TProgressShown {
public:
    TProgressShown(IProgress* progress, int max) : FProgress(progress) {
        if (FProgress) FProgress->Show(max);
    }
    ~TProgressShown() {
        if (FProgress) FProgress->Hide();
    }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    IProgress* FProgress;
};

} // namespace taldrin
