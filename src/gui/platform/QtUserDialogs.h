#pragma once
// Message boxes and input boxes through Qt's standard dialogs.
#include "platform/UserDialogs.h"

#include <QPointer>
#include <QWidget>

namespace taldrin {

class TQtUserDialogs : public IUserDialogs {
  public:
    // The boxes are modal to `parent`, or to the active window when there is
    // none (then the box follows whichever dialog is open).
    explicit TQtUserDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget* parent) { FParent = parent; }

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon) override;
    // The edit refuses characters without a cp1252 code.
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;

  private:
    QWidget* Parent() const;
    QPointer<QWidget> FParent;
};

// A message as a message box shows it: the program separates lines with a
// lone CR as often as with CR LF.
QString MessageBoxText(const std::string& text);

} // namespace taldrin
