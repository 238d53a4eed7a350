#pragma once
// The help macro checker: tests one macro call, as an author typed it,
// against the macro table in the settings before the program stores it.
#include <string_view>

#include "platform/SettingsStore.h"

namespace taldrin {

// How deeply macros given as arguments of macros may nest. The quoting rules
// keep real macros far below this; the cap only stops a hostile text from
// exhausting the stack.
inline constexpr int MaxMacroNesting = 64;

// Returns true when `text` is an acceptable macro call; otherwise raises
// EMacroError with one of the messages "Parenthesis missing", "Syntax error",
// "Invalid macro name \"<name>\"", "Macro <name> take no arguments",
// "Parameter missing. Macro \"<name>\"", or EConvertError for a numeric
// argument that is not a number. Nesting deeper than `maxNesting` levels
// fails with "Syntax error". The checker keeps no state.
bool CheckMacro(ISettingsStore& store, std::string_view text, int maxNesting = MaxMacroNesting);

} // namespace taldrin
