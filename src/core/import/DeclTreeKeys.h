#pragma once
// How the Delphi add-on names and classifies the nodes of a declaration tree.
//
// The key (NodeKey) is a short readable name that ends in the node's kind:
// "TFoo Component", "TFooStyle Type", "Click Method", "OnChange Event",
// "Caption Property"; the unit and section nodes keep their text. The context
// (NodeContext) is the key with blanks made "_", a member's prefixed with its
// class: TFoo_Caption_Property. The tests on the text are case-sensitive, in
// the order the tree's shapes need:
//
//   level 1: "class" and no closing ";"  -> Component (text before the first blank)
//            "class" with a closing ";"  -> Type (a forward declaration)
//            "procedure" or "function"   -> Type (a procedural type)
//            anything else               -> Type (text before the first "=")
//   level 3: "procedure" or "function"   -> Method (text after the first blank,
//                                           at most 100 characters, cut at "(")
//            an event type after ":"     -> Event (text before the first ":")
//            anything else               -> Property (text before the first ":")
//
// The text before a character the text does not contain is empty; the text
// after it is the whole text. Nodes at other levels keep their text as key.
#include <cstddef>
#include <string>
#include <string_view>

#include "import/DeclTree.h"

namespace taldrin {

std::string NodeKey(const TDeclTree& tree, size_t node);
std::string NodeContext(const TDeclTree& tree, size_t node);

// The type text of a property line: what follows its first ":" (at most 100
// characters), leading blanks removed.
std::string PropertyTypeText(std::string_view memberText);

// An event type is "TNotifyEvent", or a type that some level-1 node of the
// tree declares as a procedure: the node's text begins with the type text and
// contains "procedure". An empty type text is no event type (it would match
// every procedural type of the unit).
bool IsEventType(const TDeclTree& tree, std::string_view typeText);

} // namespace taldrin
