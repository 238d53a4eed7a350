// import-rtf PROJECT.qel FILE.rtf [--topic N] -o OUT.qel: imports the text of
// an RTF (or plain text) file at the start of topic N (1-based, default 1),
// as File > Import > Rich Text Format file does at the caret.
#include "CliSession.h"
#include "Verbs.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/RtfImport.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;

int RunImportRtf(const cli::TArgs& args) {
    if (args.Positional.size() != 2)
        throw cli::TUsageError{"import-rtf needs a project and an RTF file"};
    if (!args.Has("-o")) throw cli::TUsageError{"import-rtf needs -o OUT.qel"};
    int32_t topic = 1;
    if (args.Has("--topic")) {
        auto n = TryStrToInt(args.Get("--topic"));
        if (!n || *n < 1) throw cli::TUsageError{"--topic needs a topic number from 1 on"};
        topic = *n;
    }
    const std::string& projectFile = args.Positional[0];

    TSession session = cli::MakeCliSession(args);
    THelpEditor editor(session);
    TStaticEditor regions(editor);
    editor.LoadProject(projectFile);
    if (topic > editor.Topics.Count())
        throw EQelError(projectFile + ": there is no topic " + IntToStr(topic) +
                        " (the project has " + IntToStr(editor.Topics.Count()) + ")");
    editor.GotoTopicInBoth(topic - 1);
    editor.SetCaretPos(0);
    ImportRTF(editor, args.Positional[1]);
    editor.SaveProject(args.Get("-o"));
    return 0;
}

cli::TVerbRegistration reg{
    {"import-rtf", "import-rtf PROJECT.qel FILE.rtf [--topic N] -o OUT.qel", {}, RunImportRtf}};

} // namespace
