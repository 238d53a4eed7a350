// map PROJECT.qel --lang c|pascal|basic [--prefix CTX_] -o FILE: the context
// map of every topic as C, Pascal or Basic constants.
#include "CliSession.h"
#include "Verbs.h"
#include "output/BuildProject.h"
#include "output/MapExport.h"

namespace {

using namespace taldrin;

int RunMap(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"map needs one project file"};
    if (!args.Has("-o")) throw cli::TUsageError{"map needs an output file (-o FILE)"};
    std::optional<TMapLanguage> language = MapLanguageByName(args.Get("--lang"));
    if (!language) throw cli::TUsageError{"--lang must be c, pascal or basic"};
    TBuildProject build = LoadBuildProject(args.Positional[0], cli::MakeCliSession(args));
    WriteMap(build.Topics, *language, args.Get("--prefix", "CTX_"), args.Get("-o"));
    return 0;
}

cli::TVerbRegistration reg{
    {"map", "map PROJECT.qel --lang c|pascal|basic [--prefix CTX_] -o FILE", {}, RunMap}};

} // namespace
