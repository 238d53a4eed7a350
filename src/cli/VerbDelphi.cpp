// taldrin-build delphi UNIT.pas -o TREE.txt: parses a Delphi unit with the
// parser library beside the program and writes its declaration tree file.
#include <cstdio>
#include <filesystem>

#include "Verbs.h"
#include "import/DeclTree.h"
#include "import/DelphiParser.h"
#include "os/DlLibraryLoader.h"
#include "os/ProgramDir.h"

namespace {

using namespace taldrin;
using namespace taldrin::cli;

int RunDelphi(const TArgs& args) {
    if (args.Positional.size() != 1) throw TUsageError{"name one unit to parse"};
    if (!args.Has("-o") || args.Get("-o").empty()) throw TUsageError{"-o TREE.txt is missing"};
    const std::string& unit = args.Positional[0];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(unit, ec)) {
        std::fprintf(stderr, "%s: File not found\n", unit.c_str());
        return 1;
    }
    TDlLibraryLoader loader;
    auto library = TDelphiParserLibrary::Load(loader, ProgramDirectory());
    TDeclTree tree;
    // Reading the tree back checks that the library wrote a well-formed file.
    ParseDelphiUnit(*library, unit, args.Get("-o"), tree);
    return 0;
}

TVerbRegistration reg{{"delphi", "delphi UNIT.pas -o TREE.txt", {}, RunDelphi}};

} // namespace
