#pragma once
// The folder that holds the running program, where it looks for the parser
// library Delphi.LEX.
#include <string>

namespace taldrin {

// Empty when the system does not tell.
std::string ProgramDirectory();

} // namespace taldrin
