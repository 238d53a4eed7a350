#pragma once
// The open and save dialogs of the main window (OpenDialog1, SaveDialog1 and
// the others), as the commands see them. Filters are given in the program's
// own form, pairs of description and patterns separated by "|":
// "Taldrin (*.QEL)|*.QEL". The Qt implementation lives in
// gui/platform/QtFileDialogs.h; tests answer with a recording fake.
#include <QString>
#include <optional>

namespace taldrin {

struct TFileDialogRequest {
    QString Title;
    QString Filter;     // "Taldrin (*.QEL)|*.QEL"
    QString DefaultExt; // "qel": added to a chosen name without extension
};

class IFileDialogs {
  public:
    virtual ~IFileDialogs() = default;
    // The chosen file's full path; nothing when the user cancelled.
    virtual std::optional<QString> OpenFileName(const TFileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFileName(const TFileDialogRequest& request) = 0;
};

} // namespace taldrin
