#include "gui/CompileJob.h"

#include <QMetaObject>

#include "output/CompilerRun.h"
#include "gui/TextCodec.h"

namespace taldrin {

// Hands every report of the run, from whichever thread it comes, to the
// job's own (user-interface) thread. Nothing waits for the call: the run
// goes on while the window shows the lines.
class TCompileJob::TQueuedOutput : public ICompilerOutput {
  public:
    explicit TQueuedOutput(TCompileJob& job) : FJob(job) {}
    void AddLine(const std::string& line) override {
        QMetaObject::invokeMethod(
            &FJob, [job = &FJob, line] { job->AddOwnLine(line); }, Qt::QueuedConnection);
    }
    void LogByte(uint8_t byte) override {
        QMetaObject::invokeMethod(
            &FJob, [job = &FJob, byte] { job->AddLogByte(byte); }, Qt::QueuedConnection);
    }
    void Finish() override {
        QMetaObject::invokeMethod(
            &FJob, [job = &FJob] { job->FinishLog(); }, Qt::QueuedConnection);
    }

  private:
    TCompileJob& FJob;
};

TCompileJob::TCompileJob(IProcessRunner& runner, std::string projectFileName,
                         std::string helpCompiler, QObject* parent)
    : QObject(parent), FRunner(runner), FProjectFileName(std::move(projectFileName)),
      FHelpCompiler(std::move(helpCompiler)), FOutput(std::make_unique<TQueuedOutput>(*this)) {}

TCompileJob::~TCompileJob() {
    if (FThread.joinable()) FThread.join();
}

void TCompileJob::Start() {
    if (FRunning) return;
    if (FThread.joinable()) FThread.join();
    FLog.Clear();
    FRunning = true;
    FThread = std::thread([this] { Run(); });
}

void TCompileJob::Run() {
    int exitCode = -1;
    QString failure;
    try {
        exitCode = RunCompiler(FRunner, *FOutput, FProjectFileName, FHelpCompiler);
    } catch (const std::exception& e) {
        failure = FromProgramText(e.what());
    }
    // Queued behind every line of the run.
    QMetaObject::invokeMethod(
        this, [this, exitCode, failure] { Done(exitCode, failure); }, Qt::QueuedConnection);
}

void TCompileJob::ReportNewLines(size_t from) {
    for (size_t i = from; i < FLog.Lines.size(); ++i)
        emit lineAdded(FromCp1252(FLog.Lines[i]));
}

void TCompileJob::AddLogByte(uint8_t byte) {
    size_t before = FLog.Lines.size();
    FLog.AppendLogChar(byte);
    ReportNewLines(before);
}

void TCompileJob::AddOwnLine(const std::string& line) {
    size_t before = FLog.Lines.size();
    FLog.AddLine(line);
    ReportNewLines(before);
}

void TCompileJob::FinishLog() {
    size_t before = FLog.Lines.size();
    FLog.Finish();
    ReportNewLines(before);
}

void TCompileJob::Done(int exitCode, const QString& failure) {
    // The thread's last act was to queue this call: it ends at once.
    if (FThread.joinable()) FThread.join();
    FRunning = false;
    emit finished(exitCode, failure);
}

} // namespace taldrin
