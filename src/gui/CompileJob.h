#pragma once
// TCompileJob: one help compiler run on a thread of its own, so that the
// window stays responsive while the compiler works. The log lines and the
// end of the run are handed to the user-interface thread as queued calls and
// reported there, in the order of the log file.
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <thread>

#include "output/CompilerLog.h"

namespace taldrin {

class IProcessRunner;

class TCompileJob : public QObject {
    Q_OBJECT
  public:
    // `projectFileName`: the project whose ".HPJ" and ".RTF" are written;
    // `helpCompiler`: the compiler command (empty: HCRTF.EXE).
    TCompileJob(IProcessRunner& runner, std::string projectFileName, std::string helpCompiler,
                QObject* parent = nullptr);
    // Waits for a run still going on.
    ~TCompileJob() override;

    void Start();
    bool Running() const { return FRunning; }
    // The lines reported so far.
    const TCompilerLog& Log() const { return FLog; }

  signals:
    void lineAdded(const QString& line);
    // `failure`: the message when the compiler could not be started.
    void finished(int exitCode, const QString& failure);

  private:
    class TQueuedOutput;
    void Run();
    // On the user-interface thread.
    void AddLogByte(uint8_t byte);
    void AddOwnLine(const std::string& line);
    void FinishLog();
    void Done(int exitCode, const QString& failure);
    void ReportNewLines(size_t from);

    IProcessRunner& FRunner;
    std::string FProjectFileName;
    std::string FHelpCompiler;
    std::unique_ptr<TQueuedOutput> FOutput;
    TCompilerLog FLog;
    std::thread FThread;
    bool FRunning = false;
};

} // namespace taldrin
