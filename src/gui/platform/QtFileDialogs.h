#pragma once
// The open and save dialogs through QFileDialog.
#include <QPointer>
#include <QWidget>

#include "gui/FileDialogs.h"

namespace taldrin {

class TQtFileDialogs : public IFileDialogs {
  public:
    explicit TQtFileDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget* parent) { FParent = parent; }

    std::optional<QString> OpenFileName(const TFileDialogRequest& request) override;
    std::optional<QString> SaveFileName(const TFileDialogRequest& request) override;

  private:
    std::optional<QString> Run(const TFileDialogRequest& request, bool save);
    QPointer<QWidget> FParent;
    // The folder of the last choice, where the next dialog opens.
    QString FLastFolder;
};

} // namespace taldrin
