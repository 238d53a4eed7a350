#pragma once
// The program's small pictures: Qt's standard icons where one fits, and a
// few simple drawings where none does.
#include <QIcon>

namespace taldrin {

enum class TIconKind {
    App, // a help book
    NewProject,
    OpenProject,
    SaveProject,
    TopicProperties, // a page with lines
    DeleteTopic,     // a page with a red cross
    FindTopic,       // a magnifying glass
    NextTopic,
    PreviousTopic,
    NewTopic, // a page with a green plus
    Compile,  // a lightning bolt
    RunHelp,
    BackTopic,
};

QIcon TaldrinIcon(TIconKind kind);

} // namespace taldrin
