#pragma once
// The parser's front door: reads one unit and gives its declarations or its
// declaration tree text. Used by the library's export, the tests, the fuzz
// target and the benchmark.
#include <stdexcept>
#include <string>
#include <string_view>

#include "PascalDecls.h"
#include "PascalTokenStream.h"

namespace taldrin::delphi {

// A unit that cannot be read, with the message "path(line,column): what is wrong".
class EUnitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

TUnitDecls ParsePascalUnit(const std::string& path, std::string_view text,
                           TIncludeReader includeReader = nullptr);

// ParsePascalUnit followed by WriteDeclarationTree.
std::string ParsePascalUnitToTree(const std::string& path, std::string_view text,
                                  TIncludeReader includeReader = nullptr);

} // namespace taldrin::delphi
