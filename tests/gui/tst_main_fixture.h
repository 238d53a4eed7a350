#pragma once
// Shared by the main window tests: a window on a session of its own, with
// recording dialogs, settings in memory and a help compiler that only
// pretends; and small project files written through the editors.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RecordingDialogs.h"
#include "app/MemorySettingsStore.h"
#include "editor/StaticEditor.h"
#include "gui/MainWindow.h"
#include "gui/platform/QtPictureLoader.h"
#include "macros/MacroTable.h"
#include "platform/ProcessRunner.h"
#include "project/Session.h"

namespace taldrin {

inline std::vector<std::string> TestFonts() {
    return {"Arial", "Courier New", "MS Sans Serif", "Times New Roman"};
}

// A stand-in for the help compiler and the help viewer. A compiler run
// writes `LogText` into the project's log file; while `Hold` is set, the run
// does not end before Release().
class TFakeRunner : public IProcessRunner {
  public:
    struct TStarted {
        TProcessCommand Command;
        bool HpjExisted = false;
        bool RtfExisted = false;
    };

    TProcessStart Start(const TProcessCommand& command) override {
        std::lock_guard<std::mutex> lock(FMutex);
        TStarted started{command};
        if (!command.Arguments.empty()) {
            QString hpj = QString::fromStdString(command.Arguments[0]);
            hpj.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString path = QDir(QString::fromStdString(command.Folder)).filePath(hpj);
            started.HpjExisted = QFile::exists(path);
            QString base = path;
            base.chop(4);
            started.RtfExisted = QFile::exists(base + QStringLiteral(".RTF"));
            if (!FailWith && command.CommandLine.find("/x") != std::string::npos) {
                QFile log(base + QStringLiteral(".LOG"));
                if (log.open(QIODevice::WriteOnly | QIODevice::Append))
                    log.write(LogText.data(), static_cast<qint64>(LogText.size()));
            }
        }
        Started.push_back(started);
        if (FailWith) return {nullptr, FailWith};
        return {std::make_unique<TProcess>(*this), 0};
    }

    // Back to a compiler that ends at once with an empty history.
    void Reset() {
        std::lock_guard<std::mutex> lock(FMutex);
        Started.clear();
        LogText = DefaultLog;
        FailWith = 0;
        Hold = false;
        ExitCode = 0;
    }

    void Release() {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            Hold = false;
        }
        FReleased.notify_all();
    }

    std::vector<TStarted> Started;
    static constexpr const char* DefaultLog = "Compiling\tGuide.RTF\r\nDone.\r\nlast line";
    std::string LogText = DefaultLog;
    int FailWith = 0; // a system error number: the start fails
    bool Hold = false;
    int ExitCode = 0;

  private:
    class TProcess : public IRunningProcess {
      public:
        explicit TProcess(TFakeRunner& runner) : FRunner(runner) {}
        int Wait() override {
            std::unique_lock<std::mutex> lock(FRunner.FMutex);
            FRunner.FReleased.wait(lock, [this] { return !FRunner.Hold; });
            return FRunner.ExitCode;
        }
        void Detach() override {}

      private:
        TFakeRunner& FRunner;
    };

    std::mutex FMutex;
    std::condition_variable FReleased;
};

// A project file with one topic per context, each holding its context as
// text; `nonScrollOf` names the topic that gets a non-scrolling region.
inline void WriteTestProject(const QString& path, const std::vector<std::string>& contexts,
                             const std::string& defaultTopic = {}, int nonScrollOf = -1) {
    TSession session(TestFonts(), "Arial");
    session.Project.DefaultTopic = defaultTopic;
    THelpEditor main(session);
    TStaticEditor regions(main);
    for (size_t i = 0; i < contexts.size(); ++i) {
        if (i > 0) {
            main.NewTopic();
            regions.NewTopic();
        }
        main.CurrentTopic().SetContext(contexts[i]);
        main.InsertText("Text of " + contexts[i], 0);
        if (static_cast<int>(i) == nonScrollOf) {
            main.CurrentTopic().NonScroll = true;
            regions.InsertText("Heading of " + contexts[i], 0);
        }
    }
    main.SaveProject(QFile::encodeName(path).toStdString());
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window on its own session and services.
struct TMainWindowFixture {
    std::unique_ptr<TSession> Session;
    TRecordingDialogs Dialogs;
    TMemorySettingsStore Settings;
    TFakeRunner Runner;
    TQtPictureLoader Pictures;
    std::unique_ptr<TfrmMain> Form;

    void Create(TPreferences prefs = {}) {
        Dialogs = TRecordingDialogs();
        Runner.Reset();
        Session = std::make_unique<TSession>(TestFonts(), "Arial", std::move(prefs));
        Session->PictureLoader = &Pictures;
        Pictures.SetBaseFolder(QString());
        TMainServices services;
        services.Dialogs = &Dialogs;
        services.Files = &Dialogs;
        services.Settings = &Settings;
        services.Runner = &Runner;
        services.Pictures = &Pictures;
        services.Choosers = &Dialogs;
        SeedMacroTable(Settings);
        Form = std::make_unique<TfrmMain>(*Session, services);
    }

    bool Show() {
        Form->show();
        return QTest::qWaitForWindowExposed(Form.get());
    }

    // Writes the three-topic project "Guide.qel" (Intro, Shapes, Colours,
    // each with a jump to the next) into `dir`, a new temporary folder, and
    // shows the window on it.
    bool OpenThreeTopics(std::unique_ptr<QTemporaryDir>& dir) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid()) return false;
        const QString path = dir->filePath(QStringLiteral("Guide.qel"));
        WriteTestProject(path, {"Intro", "Shapes", "Colours"}, {}, 1);
        Create();
        Form->SetStartupFile(path);
        return Show();
    }

    void Destroy() {
        if (Session) Session->Modified = false; // nothing to ask when the window goes
        Form.reset();
        Session.reset();
    }

    THelpEditor& Main() { return Form->MainEngine(); }
    TStaticEditor& NonScroll() { return Form->NonScrollEngine(); }
    std::string CurrentContext() { return Main().CurrentTopic().GetContext(); }
};

} // namespace taldrin
