#pragma once
// Drives the modal dialogs a command opens: the action given runs as soon
// as a dialog of the asked class is the active modal window, so that a test
// fills it and presses a button while the command waits in exec().
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace taldrin {

template <class TDialog> void OnDialog(std::function<void(TDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> guard(dialog);
        act(dialog);
        // A check that failed inside `act` left the dialog open: close it,
        // so that the command returns and the test reports the failure.
        if (guard && guard->isVisible()) guard->close();
    });
    timer->start();
}

// Saves a picture of `widget` under the test output folder, to look at.
inline void SaveLook(QWidget* widget, const QString& name) {
#ifdef TALDRIN_OUT_DIR
    const QString folder = QStringLiteral(TALDRIN_OUT_DIR "/dialogs");
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
#else
    (void)widget;
    (void)name;
#endif
}

} // namespace taldrin
