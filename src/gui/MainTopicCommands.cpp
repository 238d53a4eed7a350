// The Topics and Jump commands, the topic box and Back to topic: each acts
// on both editors through TTopicCommands, the scrolling-region editor first.
#include <QComboBox>

#include "app/TopicCommands.h"
#include "gui/MainWindow.h"
#include "gui/TextCodec.h"

namespace taldrin {

void TfrmMain::NewTopic1Click() {
    RunCommand([&] { FTopicCommands->NewTopic(); });
}

void TfrmMain::Next1Click() {
    RunCommand([&] { FTopicCommands->NextTopic(); });
}

void TfrmMain::Previous1Click() {
    RunCommand([&] { FTopicCommands->PreviousTopic(); });
}

void TfrmMain::DeleteTopic1Click() {
    RunCommand([&] { FTopicCommands->DeleteTopic(); });
}

void TfrmMain::Duplicate1Click() {
    RunCommand([&] { FTopicCommands->DuplicateTopic(); });
}

void TfrmMain::FindTopic1Click() {
    RunCommand([&] { FTopicCommands->FindTopic(); });
}

void TfrmMain::GotoTopic1Click() {
    RunCommand([&] { FTopicCommands->GotoTopic(); });
}

void TfrmMain::cbTopicsChange() {
    RunCommand([&] {
        // The items came from project text, so they convert back exactly.
        std::optional<std::string> context = ToCp1252(cbTopics->currentText());
        if (context) FTopicCommands->TopicBoxChange(*context);
    });
}

void TfrmMain::To1Click() {
    RunCommand([&] { FTopicCommands->JumpTo(); });
}

void TfrmMain::JumptoTopic1Click() {
    RunCommand([&] { FTopicCommands->JumpToTopic(); });
}

void TfrmMain::Backtotopic1Click() {
    RunCommand([&] { FTopicCommands->BackToTopic(); });
}

} // namespace taldrin
