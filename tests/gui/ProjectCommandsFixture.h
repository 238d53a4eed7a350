#pragma once
// Shared by the tests of the project commands: the sample project opened
// from a copy in a folder of its own, a step run on a modal dialog once it
// shows, and a picture of a window for a look at it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "tst_main_fixture.h"

namespace taldrin {

// Runs `step` on the next modal dialog of type T as soon as it shows.
template <typename T> void OnModal(std::function<void(T&)> step) {
    auto* timer = new QTimer(qApp); // goes with the application if never deleted before
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(*dialog);
    });
    timer->start();
}

// Saves a picture of `widget` as <name>.png in the tests' output folder.
inline bool Shot(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(TALDRIN_OUT_DIR));
    return widget.grab().save(QStringLiteral(TALDRIN_OUT_DIR "/%1.png").arg(QLatin1String(name)));
}

// The sample project (with its contents file) copied into `dir` and opened
// in a new window; the copy's path.
inline QString OpenSample(TMainWindowFixture& f, const QTemporaryDir& dir) {
    const QString examples = QStringLiteral(TALDRIN_FIXTURES "/../../examples/");
    for (const char* name : {"Guide.qel", "Guide.CNT", "Guide.bmp"}) {
        const QString target = dir.filePath(QLatin1String(name));
        QFile::remove(target);
        QFile::copy(examples + QLatin1String(name), target);
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    f.Destroy();
    f.Create();
    const QString path = dir.filePath(QStringLiteral("Guide.qel"));
    f.Form->SetStartupFile(path);
    f.Show();
    return path;
}

// The codes of the current topic of `editor` as text.
inline std::string TopicCodes(const THelpEditor& editor) {
    const std::vector<uint8_t>* text = editor.Buffer();
    return text ? std::string(text->begin(), text->begin() + editor.TextLen()) : std::string();
}

} // namespace taldrin
