// Fuzzes the help build output over any project the reader accepts: the help
// RTF, the manual of every topic, the help project and the three maps are
// made in memory. Each either is made or raises EQelError (a jump to a
// missing topic, a line break where the help project cannot hold one).
// The built-in compiler makes a help file of every such project, and our own
// reader must read that file back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "helpfile/HelpCompiler.h"
#include "helpfile/HelpDocumentBuilder.h"
#include "helpfile/HelpFileContents.h"
#include "helpfile/TopicFileWriter.h"
#include "output/HpjWriter.h"
#include "output/MapExport.h"
#include "output/RtfWriter.h"
#include "project/ProjectFile.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace {

taldrin::TSession FuzzSession() {
    taldrin::TSession s;
    s.FontList = {"Arial", "Courier", "Times New Roman", "MS Sans Serif"};
    s.DefaultFontIndex = 3;
    return s;
}

template <class Make> void MakeOrRefuse(Make make) {
    try {
        make();
    } catch (const taldrin::EQelError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace taldrin;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const TSession base = FuzzSession();
    TProjectData project;
    try {
        project = ReadProjectBytes(bytes, "fuzz.qel", base);
    } catch (const EReadError&) {
        return 0;
    }
    TSession session = base;
    session.Project = project.Project;
    session.Windows = project.Windows;
    session.DefaultFontIndex = project.DefaultFontIndex;
    const THelpSource source{project.Topics, project.NonScrollTopics, session};

    MakeOrRefuse([&] { MakeHelpRTF(source); });
    TManualOptions manual;
    for (int i = 0; i < project.Topics.Count(); ++i)
        manual.Topics.push_back(project.Topics.Items(i).GetContext());
    manual.UseJumpFont = true;
    manual.JumpFont = {"Courier", 12, 0x0000FF, 1};
    MakeOrRefuse([&] { MakeManualRTF(source, manual); });
    MakeOrRefuse([&] { MakeHPJ(source, "/work/fuzz.qel"); });
    for (TMapLanguage language : {TMapLanguage::mlC, TMapLanguage::mlPascal, TMapLanguage::mlBasic})
        MakeOrRefuse([&] { MakeMap(project.Topics, language, "CTX_"); });
    if (project.Topics.Count() > 0) {
        hlp::TCompileOptions options;
        options.ProjectFolder = "/nonexistent";
        hlp::TMessages messages;
        std::string file =
            hlp::WriteHelpFile(hlp::BuildHelpDocument(source, options, messages), 1, nullptr);
        hlp::ReadHelpFileContents(file); // raises, and so fails, if the file is not sound
        // The compile's way, each topic made as its records are: the same bytes.
        hlp::THelpDocumentBuilder builder(source, options, messages);
        hlp::THelpDocument& document = builder.Start();
        hlp::TTopicPreparation prepare{
            [&](size_t t) { builder.MakeTopicContent(static_cast<int>(t)); },
            [&](size_t t) { builder.NumberTopic(static_cast<int>(t)); }};
        if (hlp::WriteHelpFile(document, 1, nullptr, &prepare) != file) __builtin_trap();
    }
    return 0;
}
