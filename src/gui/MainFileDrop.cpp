// Files dropped on the window: the first one is opened when it is a
// project file.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "gui/AppInfo.h"
#include "gui/MainWindow.h"
#include "platform/UserDialogs.h"

namespace taldrin {

namespace {

// The part of a dropped path after its last separator.
QString NameOfPath(const QString& path) {
    qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

// The extension of a file name: the part after its last dot, so that a
// project named "Guide.v2.qel" is still a project. Empty without a dot.
QString ExtensionOfName(const QString& name) {
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data && data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    RunCommand([&] { FileDrag1Drop(paths); });
}

void TfrmMain::FileDrag1Drop(const QStringList& paths) {
    // Only the first dropped file counts.
    if (paths.isEmpty()) return;
    const QString& path = paths.first();
    if (ExtensionOfName(NameOfPath(path)).toUpper() == QLatin1String("QEL"))
        OpenFile(path);
    else
        FDialogs.MessageBox("Not a Taldrin File", AppTitle, TMsgButtons::Ok, TMsgIcon::Stop);
}

} // namespace taldrin
