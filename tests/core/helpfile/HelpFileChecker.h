#pragma once
// A structural check of a help file, run over every file the tests compile:
// the header's size, the directory's order, the context table's order and
// the jump hashes in it, the links between records, the topic offsets of
// every table, and the topic blocks' limits. Returns one line per problem.
#include <string>
#include <string_view>
#include <vector>

namespace taldrin::test {

std::vector<std::string> CheckHelpFileStructure(std::string_view bytes);

} // namespace taldrin::test
