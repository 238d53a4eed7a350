// check-macro MACRO: checks one help macro call against the built-in macro
// table and prints "OK", or the checker's message on stderr (exit 1).
#include <cstdio>

#include "Verbs.h"
#include "app/MemorySettingsStore.h"
#include "macros/MacroChecker.h"
#include "macros/MacroTable.h"
#include "util/Errors.h"

namespace {

int RunCheckMacro(const taldrin::cli::TArgs& args) {
    if (args.Positional.size() != 1)
        throw taldrin::cli::TUsageError{"check-macro needs exactly one macro"};
    taldrin::TMemorySettingsStore table;
    taldrin::SeedMacroTable(table);
    try {
        taldrin::CheckMacro(table, args.Positional[0]);
    } catch (const taldrin::EQelError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("OK\n");
    return 0;
}

taldrin::cli::TVerbRegistration reg{{"check-macro", "check-macro 'MACRO'", {}, RunCheckMacro}};

} // namespace
