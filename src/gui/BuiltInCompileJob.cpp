#include "gui/BuiltInCompileJob.h"

#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>
#include <atomic>
#include <filesystem>

#include "gui/TextCodec.h"
#include "helpfile/HelpCompiler.h"
#include "output/HelpSource.h"
#include "platform/Progress.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin {

namespace {

// A topic without the editor's undo history, which stays with the editor.
std::unique_ptr<TTopicItem> CopyTopic(const TTopicItem& from, const THelpProject& project) {
    auto to = std::make_unique<TTopicItem>(project);
    to->Props = from.Props;
    to->Title = from.Title;
    to->Keywords = from.Keywords;
    to->Chars = from.Chars;
    to->Text = from.Text;
    to->ContextNumber = from.ContextNumber;
    to->WindowType = from.WindowType;
    to->NonScroll = from.NonScroll;
    to->Macros = from.Macros;
    to->Footnotes = from.Footnotes;
    return to;
}

void CopyTopics(const TTopics& from, TTopics& to, const THelpProject& project) {
    for (int i = 0; i < from.Count(); ++i)
        to.Insert(i, CopyTopic(from.Items(i), project));
}

} // namespace

// What the compiler reads, copied so that the editors may change meanwhile.
struct TBuiltInCompileJob::TSnapshot {
    TTopics Topics;
    TTopics NonScroll;
    TSession Session;
};

// Moves the status bar's progress bar from the compiling thread: each call
// is queued to the bar's (user-interface) thread. Steps that come faster
// than the window takes them are added up into one call.
class TBuiltInCompileJob::TQueuedProgress : public IProgress {
  public:
    explicit TQueuedProgress(QProgressBar* bar) : FBar(bar) {}

    void Show(int max) override {
        FMax = max < 0 ? 0 : max;
        Post([max = FMax.load()](QProgressBar* bar) {
            bar->setRange(0, max);
            bar->setValue(0);
            bar->show();
        });
    }
    void SetMax(int max) override {
        FMax = max < 0 ? 0 : max;
        Post([max = FMax.load()](QProgressBar* bar) { bar->setMaximum(max); });
    }
    int Max() const override { return FMax; }
    void StepBy(int delta) override {
        if (FPendingSteps->fetch_add(delta) != 0) return; // a call is on its way
        Post([pending = FPendingSteps](QProgressBar* bar) {
            int value = bar->value() + pending->exchange(0);
            bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
        });
    }
    void Hide() override {
        Post([](QProgressBar* bar) { bar->hide(); });
    }
    // The window's own event loop runs meanwhile: nothing to do.
    void ProcessEvents() override {}

  private:
    template <class F> void Post(F action) {
        if (!FBar) return;
        QMetaObject::invokeMethod(
            FBar.data(),
            [bar = FBar, action] {
                if (bar) action(bar.data());
            },
            Qt::QueuedConnection);
    }

    QPointer<QProgressBar> FBar;
    std::atomic<int> FMax{0};
    // Shared with the calls on their way, which may outlive the job.
    std::shared_ptr<std::atomic<int>> FPendingSteps = std::make_shared<std::atomic<int>>(0);
};

TBuiltInCompileJob::TBuiltInCompileJob(const TTopics& topics, const TTopics& nonScroll,
                                       const TSession& session, std::string hlpPath,
                                       ISettingsStore* macroTable, QProgressBar* bar,
                                       QObject* parent)
    : QObject(parent), FSnapshot(std::make_unique<TSnapshot>()), FHlpPath(std::move(hlpPath)),
      FMacroTable(macroTable), FProgress(std::make_unique<TQueuedProgress>(bar)) {
    TSession& copy = FSnapshot->Session;
    copy.Project = session.Project;
    copy.Windows = session.Windows;
    copy.FontList = session.FontList;
    copy.DefaultFontIndex = session.DefaultFontIndex;
    copy.DefaultFontSizeIndex = session.DefaultFontSizeIndex;
    copy.NextTopicNumber = session.NextTopicNumber;
    copy.Prefs = session.Prefs;
    CopyTopics(topics, FSnapshot->Topics, session.Project);
    CopyTopics(nonScroll, FSnapshot->NonScroll, session.Project);
}

TBuiltInCompileJob::~TBuiltInCompileJob() {
    if (FThread.joinable()) FThread.join();
}

void TBuiltInCompileJob::Start() {
    if (FRunning || !FSnapshot) return;
    FRunning = true;
    FThread = std::thread([this] { Run(); });
}

void TBuiltInCompileJob::Run() {
    hlp::TMessages messages([this](const hlp::TMessage& m) {
        QString line = FromCp1252(m.Text);
        bool summary = m.Kind == hlp::TMessageKind::Summary;
        QMetaObject::invokeMethod(
            this, [this, line, summary] { AddLine(line, summary); }, Qt::QueuedConnection);
    });
    bool written = false;
    try {
        hlp::TCompileOptions options;
        options.ProjectFolder = std::filesystem::path(FHlpPath).parent_path().string();
        options.MacroTable = FMacroTable;
        options.Progress = FProgress.get();
        THelpSource source{FSnapshot->Topics, FSnapshot->NonScroll, FSnapshot->Session};
        written = hlp::CompileHelpFile(source, FHlpPath, options, messages).Written;
    } catch (const std::exception& e) {
        // Whatever the compiler could not report itself ends the run here.
        QString line = QStringLiteral("Error: ") + FromProgramText(e.what());
        QMetaObject::invokeMethod(
            this, [this, line] { AddLine(line, false); }, Qt::QueuedConnection);
        written = false;
    }
    // Queued behind every message of the run.
    QMetaObject::invokeMethod(
        this, [this, written] { Done(written); }, Qt::QueuedConnection);
}

void TBuiltInCompileJob::AddLine(const QString& line, bool summary) {
    if (summary) FSummary = line;
    emit lineAdded(line);
}

void TBuiltInCompileJob::Done(bool written) {
    // The thread's last act was to queue this call: it ends at once.
    if (FThread.joinable()) FThread.join();
    FRunning = false;
    FSnapshot.reset(); // one run per job: the copy is not needed any more
    emit finished(written, FSummary);
}

} // namespace taldrin
