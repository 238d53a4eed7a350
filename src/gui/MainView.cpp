// The main window as the editors' main view (IMainView): the status bar
// panels, the topic box, the back-to-topic button and menu item, the Jump
// menu, the topic properties dialog and the editor focus.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "gui/MainWindow.h"
#include "gui/TextCodec.h"
#include "gui/editor/EditorWidget.h"

namespace taldrin {

// --- IMainView ------------------------------------------------------------

void TfrmMain::SetStatusText(int panel, const std::string& text) {
    if (panel < 0 || panel > 2) return;
    FStatusPanels[panel]->setText(FromCp1252(text));
}

void TfrmMain::SetTopicBox(const std::vector<std::string>& items, int selected) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        list << FromCp1252(item);
    cbTopics->clear();
    cbTopics->addItems(list);
    cbTopics->setCurrentIndex(selected >= 0 && selected < cbTopics->count() ? selected : -1);
}

bool TfrmMain::BackTopicEnabled() const {
    return btnBackTopic->isEnabled();
}

void TfrmMain::SetBackTopicEnabled(bool enabled) {
    btnBackTopic->setEnabled(enabled);
    Backtotopic1->setEnabled(enabled);
}

void TfrmMain::SetBackTopicHint(const std::string& hint) {
    btnBackTopic->setToolTip(FromCp1252(hint));
}

bool TfrmMain::JumpMenuEnabled() const {
    return Jump1->isEnabled();
}

void TfrmMain::SetJumpMenuEnabled(bool enabled) {
    Jump1->setEnabled(enabled);
}

void TfrmMain::SetJumpToEnabled(bool enabled) {
    To1->setEnabled(enabled);
}

void TfrmMain::SetJumpPropertiesEnabled(bool enabled) {
    Properties1->setEnabled(enabled);
}

void TfrmMain::ShowTopicProperties() {
    TopicProperties1Click();
}

void TfrmMain::FocusEditor() {
    MainEditor->setFocus(Qt::OtherFocusReason);
}

} // namespace taldrin
