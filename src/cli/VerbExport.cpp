// export PROJECT.qel [--rtf] [--hpj]: writes the help RTF and/or the help
// project next to the project, as the Export menu commands do (both when
// neither is named; the RTF first).
#include "CliSession.h"
#include "Verbs.h"
#include "output/BuildProject.h"
#include "output/FileNames.h"
#include "output/HpjWriter.h"
#include "output/RtfWriter.h"

namespace {

using namespace taldrin;

int RunExport(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"export needs one project file"};
    const std::string& project = args.Positional[0];
    bool rtf = args.Has("--rtf"), hpj = args.Has("--hpj");
    if (!rtf && !hpj) rtf = hpj = true;
    TBuildProject build = LoadBuildProject(project, cli::MakeCliSession(args));
    if (rtf) WriteRTF(build.Source(), ChangeFileExt(project, ".RTF"), false);
    if (hpj) WriteHPJ(build.Source(), project);
    return 0;
}

cli::TVerbRegistration reg{
    {"export", "export PROJECT.qel [--rtf] [--hpj]", {"--rtf", "--hpj"}, RunExport}};

} // namespace
