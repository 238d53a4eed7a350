/*
 * Wires the Add, Edit and Remove buttons of a list box to one of two editors: an input box with an
 * optional check, or the shared macro dialog. Each connection uses the list as its context object,
 * so it is dropped when the list is destroyed. The handlers hold the dialogs by reference, so
 * those must outlive the list.
 */
#include "gui/dialogs/ListButtons.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "gui/CommandRunner.h"
#include "gui/TextCodec.h"
#include "gui/dialogs/DefMacro.h"
#include "platform/UserDialogs.h"

namespace taldrin {

namespace {

void ConnectRemove(QListWidget* list, QPushButton* remove) {
    QObject::connect(remove, &QPushButton::clicked, list, [list] { RemoveSelected(list); });
}

} // namespace

void ConnectInputList(QListWidget* list, const TListButtons& buttons, IUserDialogs& dialogs,
                      const std::string& caption, const std::string& prompt,
                      std::function<void(const std::string&)> check) {
    // The answer, when there is one and it passes the check.
    auto ask = [=, &dialogs](const std::string& initial) -> std::optional<std::string> {
        // When the input box is cancelled or there is no check, the answer is returned as it is.
        // When RunCommand reports that the check failed, the answer is dropped.
        std::optional<std::string> answer = dialogs.InputBox(caption, prompt, initial);
        if (!answer || !check) return answer;
        if (!RunCommand(dialogs, [&] { check(*answer); })) return std::nullopt;
        return answer;
    };
    QObject::connect(buttons.Add, &QPushButton::clicked, list, [=] {
        if (std::optional<std::string> answer = ask("")) list->addItem(ToQt(*answer));
    });
    QObject::connect(buttons.Edit, &QPushButton::clicked, list, [=] {
        int row = SelectedRow(list);
        if (row < 0) return;
        // If the line cannot be converted by ToCp1252, the input box starts empty instead.
        std::optional<std::string> old = ToCp1252(list->item(row)->text());
        if (std::optional<std::string> answer = ask(old ? *old : ""))
            list->item(row)->setText(ToQt(*answer));
    });
    ConnectRemove(list, buttons.Remove);
}

void ConnectMacroList(QListWidget* list, const TListButtons& buttons, TfrmDefMacro& macroDialog) {
    QObject::connect(buttons.Add, &QPushButton::clicked, list, [list, &macroDialog] {
        // Add does not clear the macro dialog, so it opens with whatever text it last held.
        if (macroDialog.exec() == QDialog::Accepted) list->addItem(macroDialog.Edit1->text());
    });
    QObject::connect(buttons.Edit, &QPushButton::clicked, list, [list, &macroDialog] {
        int row = SelectedRow(list);
        if (row < 0) return;
        macroDialog.Edit1->setText(list->item(row)->text());
        if (macroDialog.exec() == QDialog::Accepted)
            list->item(row)->setText(macroDialog.Edit1->text());
    });
    ConnectRemove(list, buttons.Remove);
}

} // namespace taldrin
