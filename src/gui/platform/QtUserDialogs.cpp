/*
 * Shows message boxes and text input boxes with QMessageBox and QInputDialog, translating the
 * program's icon, button and result enums to Qt's and back. Text arrives as program bytes and is
 * converted to QString first; message text also has its line breaks normalised. Each box is modal
 * over the active modal dialog if there is one, else over the given parent, else over the active
 * window.
 */
#include "gui/platform/QtUserDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "gui/TextCodec.h"

namespace taldrin {

namespace {

QMessageBox::Icon QtIcon(TMsgIcon icon) {
    switch (icon) {
    case TMsgIcon::Information:
        return QMessageBox::Information;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Stop:
        return QMessageBox::Critical;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(TMsgButtons buttons) {
    switch (buttons) {
    case TMsgButtons::Ok:
        return QMessageBox::Ok;
    case TMsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TMsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum; a single Ok button is the fallback.
    return QMessageBox::Ok;
}

// A box closed through its frame or Escape reports its escape button: Cancel
// where there is one, otherwise No, otherwise Ok.
TMsgResult ResultOf(int button, TMsgButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return TMsgResult::Ok;
    case QMessageBox::Yes:
        return TMsgResult::Yes;
    case QMessageBox::No:
        return TMsgResult::No;
    case QMessageBox::Cancel:
        return TMsgResult::Cancel;
    }
    switch (buttons) {
    case TMsgButtons::Ok:
        return TMsgResult::Ok;
    case TMsgButtons::YesNo:
        return TMsgResult::No;
    default:
        return TMsgResult::Cancel;
    }
}

} // namespace

QString MessageBoxText(const std::string& text) {
    QString shown = FromProgramText(text);
    // CR LF is replaced first so that it becomes one "\n" rather than two; "a\r\nb\rc" becomes
    // "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

QWidget* TQtUserDialogs::Parent() const {
    // An open modal dialog comes first, so the box stacks above it rather than behind it. FParent
    // is a QPointer, so a destroyed parent reads as null and falls through to the active window.
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (FParent) return FParent;
    return QApplication::activeWindow();
}

TMsgResult TQtUserDialogs::MessageBox(const std::string& text, const std::string& caption,
                                      TMsgButtons buttons, TMsgIcon icon) {
    QMessageBox box(QtIcon(icon), FromProgramText(caption), MessageBoxText(text),
                    QtButtons(buttons), Parent());
    // Plain text, so that "<" or "&" in a message shows literally instead of being read as markup.
    box.setTextFormat(Qt::PlainText);
    return ResultOf(box.exec(), buttons);
}

std::optional<std::string> TQtUserDialogs::InputBox(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& initial) {
    QInputDialog dialog(Parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(FromProgramText(caption));
    dialog.setLabelText(FromProgramText(prompt));
    // The initial value is taken as cp1252, while the caption and prompt go through
    // FromProgramText.
    dialog.setTextValue(FromCp1252(initial));
    // The validator is owned by QInputDialog's own line edit. If no line edit is found, input is
    // not filtered.
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setValidator(new TCp1252Validator(edit));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The validator let nothing else in, so the conversion succeeds.
    return ToCp1252(dialog.textValue());
}

} // namespace taldrin
