#pragma once
// The help project file (.HPJ) the help compiler is started with: options,
// the one RTF file, the map of context strings to context ids, the window
// definitions and the start-up macros.
#include <string>

#include "output/HelpSource.h"

namespace taldrin {

// The help project text for the project file `projectFileName`. Raises
// EQelError naming the option, topic or window when a value holds a line
// break, which the help compiler cannot read.
std::string MakeHPJ(const THelpSource& source, const std::string& projectFileName);

// Writes MakeHPJ to the project file name with the extension ".HPJ".
// Raises EInOutError when the file cannot be written.
void WriteHPJ(const THelpSource& source, const std::string& projectFileName);

} // namespace taldrin
