#pragma once
// The Delphi reference topic generator: turns the declaration tree of a unit
// into linked reference topics - one for the unit, one per class, property,
// method, event and type, and per class up to three list topics (its
// properties, events and methods). The new topics are appended behind the
// open project's topics, in both editors.
//
// The dialog "Parse Delphi Source" runs it from its OK button and then
// closes; the main window refreshes its topic box afterwards.
#include "import/DeclTree.h"

namespace taldrin {

class THelpEditor;
class TStaticEditor;

inline constexpr const char* MustParseFirstMessage = "You must parse a file first";

// Generates the topics of `tree` through the two editors of the main
// window. An empty tree raises EQelError "You must parse a file first" and
// changes nothing. The tree itself is not changed.
void GenerateDelphiTopics(THelpEditor& editor, TStaticEditor& regions, const TDeclTree& tree);

} // namespace taldrin
