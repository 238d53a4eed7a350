#pragma once
// Context map export: every topic's context string and context number as
// named constants of C/C++, Pascal or Basic, so that an application calls
// its help topics by the same numbers.
#include <optional>
#include <string>
#include <string_view>

#include "project/Topics.h"

namespace taldrin {

// The languages by the Tag of their menu item.
enum class TMapLanguage { mlC = 1, mlPascal = 2, mlBasic = 3 };

// "c", "pascal" or "basic" (lower case); nothing for any other name.
std::optional<TMapLanguage> MapLanguageByName(std::string_view name);

// One line per topic, in topic order, each name the prefix followed by the
// context string padded with blanks to 20 characters:
//   C       #define CTX_Topic1               0x1A
//   Pascal  "Const", then   CTX_Topic1               = 26;
//   Basic   Public Const CTX_Topic1               = 26
std::string MakeMap(const TTopics& topics, TMapLanguage language, std::string_view prefix);

// Writes MakeMap to `fileName`; raises EInOutError when it cannot be written.
void WriteMap(const TTopics& topics, TMapLanguage language, std::string_view prefix,
              const std::string& fileName);

} // namespace taldrin
