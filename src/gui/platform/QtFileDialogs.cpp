/*
 * Runs the open and save dialogs through one modal QFileDialog. It remembers the folder of each
 * accepted choice, so the next dialog opens there.
 */
#include "gui/platform/QtFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "gui/FileFilter.h"

namespace taldrin {

std::optional<QString> TQtFileDialogs::OpenFileName(const TFileDialogRequest& request) {
    return Run(request, false);
}

std::optional<QString> TQtFileDialogs::SaveFileName(const TFileDialogRequest& request) {
    return Run(request, true);
}

std::optional<QString> TQtFileDialogs::Run(const TFileDialogRequest& request, bool save) {
    QFileDialog dialog(FParent, request.Title, FLastFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(QtNameFilters(request.Filter));
    dialog.setDefaultSuffix(request.DefaultExt);
    // An accepted dialog with no selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = WithDefaultExtension(dialog.selectedFiles().first(), request.DefaultExt);
    // Only an accepted choice moves FLastFolder; a cancelled dialog leaves it where it was.
    FLastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace taldrin
