// taldrin-build delphi-topics PROJECT.qel UNIT.pas [--drop CONTEXT,...] -o OUT.qel:
// parses a Delphi unit with the parser library beside the program, leaves
// out the declarations named by their topic contexts (each with everything
// below it, as the Delete key of "Parse Delphi Source" does), generates the
// reference topics behind the project's own, and saves the result.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CliSession.h"
#include "Verbs.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/DeclTree.h"
#include "import/DelphiParser.h"
#include "import/DelphiTopics.h"
#include "import/DelphiTopicsPrune.h"
#include "os/DlLibraryLoader.h"
#include "os/ProgramDir.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;
namespace fs = std::filesystem;

std::vector<std::string> SplitContexts(const std::string& list) {
    std::vector<std::string> contexts;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) contexts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return contexts;
}

// The tree file of one run: a name of its own in the temporary folder (the
// dialog's ./PARSE$$.TMP would litter the caller's folder), removed after.
class TTreeFile {
  public:
    TTreeFile()
        : FPath((fs::temp_directory_path() /
                 ("taldrin-delphi-topics-" + std::to_string(std::random_device{}()) + ".tmp"))
                    .string()) {}
    ~TTreeFile() {
        std::error_code ec;
        fs::remove(FPath, ec);
    }
    TTreeFile(const TTreeFile&) = delete;
    TTreeFile& operator=(const TTreeFile&) = delete;
    const std::string& Path() const { return FPath; }

  private:
    std::string FPath;
};

int RunDelphiTopics(const cli::TArgs& args) {
    if (args.Positional.size() != 2)
        throw cli::TUsageError{"delphi-topics needs a project and a Delphi unit"};
    if (!args.Has("-o") || args.Get("-o").empty())
        throw cli::TUsageError{"delphi-topics needs -o OUT.qel"};
    std::vector<std::string> drops;
    if (args.Has("--drop")) {
        drops = SplitContexts(args.Get("--drop"));
        if (drops.empty()) throw cli::TUsageError{"--drop needs at least one context"};
    }
    const std::string& unit = args.Positional[1];

    TSession session = cli::MakeCliSession(args);
    THelpEditor editor(session);
    TStaticEditor regions(editor);
    editor.LoadProject(args.Positional[0]);

    std::error_code ec;
    if (!fs::is_regular_file(unit, ec)) throw EQelError(unit + ": File not found");
    TDlLibraryLoader loader;
    auto library = TDelphiParserLibrary::Load(loader, ProgramDirectory());
    TDeclTree tree;
    {
        TTreeFile treeFile;
        ParseDelphiUnit(*library, unit, treeFile.Path(), tree);
    }
    try {
        DropDeclNodes(tree, drops);
    } catch (const EQelError& e) {
        throw EQelError(unit + ": " + e.what());
    }
    GenerateDelphiTopics(editor, regions, tree);
    editor.SaveProject(args.Get("-o"));
    return 0;
}

cli::TVerbRegistration reg{{"delphi-topics",
                            "delphi-topics PROJECT.qel UNIT.pas [--drop CONTEXT,...] -o OUT.qel",
                            {},
                            RunDelphiTopics}};

} // namespace
