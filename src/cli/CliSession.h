#pragma once
// The session a taldrin-build verb works with: the installed fonts (from the
// global --fonts FILE, one name a line, or else as the application would
// see them), the default preferences, no questions asked. A font of a
// project file that is not installed maps to the default font.
#include <string>
#include <vector>

#include "Verbs.h"
#include "project/Session.h"

namespace taldrin::cli {

TSession MakeCliSession(const TArgs& args);

// The installed font names, in the platform's order, as cp1252 text.
std::vector<std::string> InstalledFonts(const TArgs& args, std::string* platformDefault = nullptr);

} // namespace taldrin::cli
