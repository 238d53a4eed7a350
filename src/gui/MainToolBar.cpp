// Panel3, the control bar: project and topic commands and the topic box.
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

#include "gui/Icons.h"
#include "gui/MainWindow.h"

namespace taldrin {

namespace {

// Makes an icon button owned by the bar and connects its click to `slot` on `form`; the bool of
// clicked is dropped. The button is returned so the caller can keep the ones it changes later.
QToolButton* AddButton(TfrmMain* form, QToolBar* bar, const char* name, TIconKind icon,
                       const QString& hint, void (TfrmMain::*slot)()) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(TaldrinIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // The buttons never take the focus, so the editor keeps it during project and topic commands.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, form, slot);
    bar->addWidget(button);
    return button;
}

} // namespace

void TfrmMain::CreateControlBar() {
    Panel3 = new QToolBar(QStringLiteral("Control bar"), this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setMovable(false);
    // All the control bar's icons are drawn at 20 by 20 pixels.
    Panel3->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, Panel3);

    QToolBar* bar = Panel3;
    AddButton(this, bar, "btnNew", TIconKind::NewProject, QStringLiteral("New Help Project"),
              &TfrmMain::New1Click);
    AddButton(this, bar, "btnLoad", TIconKind::OpenProject, QStringLiteral("Load Help Project"),
              &TfrmMain::Open1Click);
    AddButton(this, bar, "btnSave", TIconKind::SaveProject, QStringLiteral("Save Help Project"),
              &TfrmMain::Save1Click);
    bar->addSeparator();
    AddButton(this, bar, "btnTopicProperties", TIconKind::TopicProperties,
              QStringLiteral("Topic Properties"), &TfrmMain::TopicProperties1Click);
    AddButton(this, bar, "btnTopicDelete", TIconKind::DeleteTopic, QStringLiteral("Delete Topic"),
              &TfrmMain::DeleteTopic1Click);
    AddButton(this, bar, "btnFindTopic", TIconKind::FindTopic, QStringLiteral("Find topic"),
              &TfrmMain::FindTopic1Click);
    bar->addSeparator();
    AddButton(this, bar, "SpeedButton2", TIconKind::PreviousTopic, QStringLiteral("Previous Topic"),
              &TfrmMain::Previous1Click);
    AddButton(this, bar, "SpeedButton1", TIconKind::NextTopic, QStringLiteral("Next Topic"),
              &TfrmMain::Next1Click);
    AddButton(this, bar, "btnNewTopic", TIconKind::NewTopic, QStringLiteral("New Topic"),
              &TfrmMain::NewTopic1Click);
    bar->addSeparator();
    // The pointer is kept so SetCompileEnabled can turn the button off while a compiler run goes
    // on.
    BtnCompile = AddButton(this, bar, "BtnCompile", TIconKind::Compile,
                           QStringLiteral("Help project Compile"), &TfrmMain::Compile1Click);
    AddButton(this, bar, "btnRunhelp", TIconKind::RunHelp, QStringLiteral("View  Help file"),
              &TfrmMain::Run1Click);
    // Back to topic starts disabled; SetBackTopicEnabled turns it on together with its menu item,
    // and SetBackTopicHint sets its tooltip.
    btnBackTopic = AddButton(this, bar, "btnBackTopic", TIconKind::BackTopic,
                             QStringLiteral("Back to caller  Topic"), &TfrmMain::Backtotopic1Click);
    btnBackTopic->setEnabled(false);
    bar->addSeparator();

    cbTopics = new QComboBox(bar);
    cbTopics->setObjectName(QStringLiteral("cbTopics"));
    cbTopics->setEditable(false);
    cbTopics->setMinimumContentsLength(24);
    cbTopics->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbTopics->setMaxVisibleItems(24);
    cbTopics->setToolTip(QStringLiteral("Topic"));
    // Only a choice the user makes reaches cbTopicsChange, because SetTopicBox's refill and
    // selection emit no activated.
    connect(cbTopics, &QComboBox::activated, this, &TfrmMain::cbTopicsChange);
    bar->addWidget(cbTopics);
}

} // namespace taldrin
