/*
 * Provides the base that the dialog forms share, plus free helpers that move project text between
 * std::string and the widgets. Each action a dialog runs goes through Run, which passes it to
 * RunCommand with the user-dialog service; AcceptIf closes the dialog only when that run succeeds.
 * Text crosses into the widgets through ToQt and back through FromQt, and the list helpers use
 * them too. A character outside code page 1252 therefore stops a read with EQelError.
 */
#include "gui/dialogs/QelDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/MemorySettingsStore.h"
#include "gui/CommandRunner.h"
#include "gui/TextCodec.h"
#include "macros/MacroChecker.h"
#include "macros/MacroTable.h"
#include "util/Errors.h"

namespace taldrin {

TQelDialog::TQelDialog(const TDialogServices& services, QWidget* parent)
    : QDialog(parent), FServices(services), FDialogs(*services.Dialogs) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TQelDialog::AcceptIf(const std::function<void()>& check) {
    // A check that throws leaves the dialog open with everything the user typed still in place.
    if (Run(check)) accept();
}

bool TQelDialog::Run(const std::function<void()>& action) {
    return RunCommand(FDialogs, action);
}

QPushButton* TQelDialog::MakeButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Auto-default is off, so Enter in an edit does not press whichever button last had focus. A
    // dialog that wants a default button sets one itself.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* TQelDialog::MakeEdit(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new TCp1252Validator(edit));
    return edit;
}

QLabel* TQelDialog::MakeLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QListWidget* TQelDialog::MakeList(const char* name) {
    auto* list = new QListWidget(this);
    list->setObjectName(QLatin1String(name));
    return list;
}

QPushButton* TQelDialog::MakeHelpButton(int context) {
    QPushButton* button = MakeButton(QStringLiteral("&Help"), "btnHelp");
    // The context is captured by value because the slot outlives this call. With no Help callback,
    // the button does nothing.
    connect(button, &QPushButton::clicked, this, [this, context] {
        Run([&] {
            if (FServices.Help) FServices.Help(context);
        });
    });
    return button;
}

void CheckMacroText(const TDialogServices& services, const std::string& macro) {
    // A supplied macro table is used when there is one. Otherwise a fresh in-memory store is
    // seeded on each call.
    if (services.Macros) {
        CheckMacro(*services.Macros, macro);
        return;
    }
    TMemorySettingsStore table;
    SeedMacroTable(table);
    CheckMacro(table, macro);
}

QString ToQt(const std::string& text) {
    return FromCp1252(text);
}

std::string FromQt(const QString& text) {
    std::optional<std::string> bytes = ToCp1252(text);
    if (!bytes)
        throw EQelError("\"" + text.toStdString() +
                        "\" holds characters that a help project cannot store");
    return *bytes;
}

std::vector<std::string> ListItems(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(FromQt(list->item(i)->text()));
    return items;
}

void SetListItems(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& item : items)
        list->addItem(ToQt(item));
}

int SelectedRow(const QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    // A list can keep a current item after its selection is cleared. That case yields -1, not the
    // row.
    return item && item->isSelected() ? list->row(item) : -1;
}

void RemoveSelected(QListWidget* list) {
    int row = SelectedRow(list);
    // takeItem hands the item back to the caller, so it is deleted here. With nothing selected,
    // the list is left unchanged.
    if (row >= 0) delete list->takeItem(row);
}

void SelectWindowName(QComboBox* box, const std::string& name) {
    int index = box->findText(ToQt(name), Qt::MatchExactly);
    // An unknown empty name is not added: findText gives -1, and setCurrentIndex(-1) leaves the
    // box blank. For example, with "main" and "proc4" in the box, the name "sec" is appended at
    // index 2 and selected.
    if (index < 0 && !name.empty()) {
        box->addItem(ToQt(name));
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace taldrin
