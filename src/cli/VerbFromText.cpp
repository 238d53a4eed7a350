// from-text TEXT.txt -o OUT.qel: makes a project from a structured text file
// (see import/TextProject.h), and its contents file beside it.
#include "CliSession.h"
#include "Verbs.h"
#include "import/TextProject.h"
#include "output/ContentsFile.h"
#include "output/FileNames.h"
#include "project/ProjectFile.h"
#include "util/FileRead.h"

namespace {

using namespace taldrin;

int RunFromText(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"from-text needs one text file"};
    if (!args.Has("-o")) throw cli::TUsageError{"from-text needs -o OUT.qel"};
    const std::string& source = args.Positional[0];
    const std::string out = args.Get("-o");

    TSession session = cli::MakeCliSession(args);
    TTopics topics, nonScroll;
    TContentsTree contents;
    ReadTextProject(ReadFileBytes(source), source, session, topics, nonScroll, contents);
    WriteProjectFile(out, session, topics, nonScroll);
    WriteCNT(contents, ChangeFileExt(out, ".CNT"), out);
    return 0;
}

cli::TVerbRegistration reg{{"from-text", "from-text TEXT.txt -o OUT.qel", {}, RunFromText}};

} // namespace
