#pragma once
// TBuiltInCompileJob: the built-in help compiler on a thread of its own, so
// that the window stays responsive while the help file is made.
//
// The job works on a copy of the project taken when it is made (the topics
// of both editors and the project settings, windows and fonts), so the
// author can go on editing while it runs. Its messages and the progress are
// handed to the user-interface thread as queued calls; the progress bar is
// only ever touched there.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <thread>

class QProgressBar;

namespace taldrin {

class ISettingsStore;
class TTopics;
struct TSession;

class TBuiltInCompileJob : public QObject {
    Q_OBJECT
  public:
    // Copies the project; `hlpPath`: the help file to write; `macroTable`:
    // the table macros are checked against (may be null; read on the job's
    // thread, so it must allow that); `bar`: the status bar's progress bar
    // (may be null).
    TBuiltInCompileJob(const TTopics& topics, const TTopics& nonScroll, const TSession& session,
                       std::string hlpPath, ISettingsStore* macroTable, QProgressBar* bar,
                       QObject* parent = nullptr);
    // Waits for a run still going on.
    ~TBuiltInCompileJob() override;

    // Starts the one run of the job.
    void Start();
    bool Running() const { return FRunning; }
    const std::string& HelpFile() const { return FHlpPath; }

  signals:
    // One message line, as it comes: warnings, errors, and last the summary.
    void lineAdded(const QString& line);
    // `written`: the help file was written; `summary`: the summary line
    // (empty when none came).
    void finished(bool written, const QString& summary);

  private:
    struct TSnapshot;
    class TQueuedProgress;
    void Run();
    // On the user-interface thread.
    void AddLine(const QString& line, bool summary);
    void Done(bool written);

    std::unique_ptr<TSnapshot> FSnapshot;
    std::string FHlpPath;
    ISettingsStore* FMacroTable;
    std::unique_ptr<TQueuedProgress> FProgress;
    QString FSummary;
    std::thread FThread;
    bool FRunning = false;
};

} // namespace taldrin
