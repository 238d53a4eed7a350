// The help file put together, and the compile: document, bytes, file.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "helpfile/FileSystemWriter.h"
#include "helpfile/HelpCompiler.h"
#include "helpfile/HelpDocumentBuilder.h"
#include "helpfile/IndexFilesWriter.h"
#include "helpfile/PictureFileWriter.h"
#include "helpfile/SystemFileWriter.h"
#include "helpfile/TopicFileWriter.h"
#include "helpfile/TopicStages.h"
#include "platform/Progress.h"
#include "util/Errors.h"
#include "util/FileWrite.h"

namespace taldrin::hlp {

std::string WriteHelpFile(const THelpDocument& d, uint32_t date, IProgress* progress,
                          const TTopicPreparation* prepare) {
    // Topics are written first: the contents topic and the index files need the offset each topic
    // gets in the topic file.
    TTopicFile topics = WriteTopicFile(d, progress, prepare);
    // The contents offset stays 0 when no contents string is given or no topic holds it; otherwise
    // it is the first topic in order that matches.
    uint32_t contents = 0;
    for (size_t t = 0; t < d.Topics.size(); ++t)
        if (!d.ContentsContext.empty() && d.Topics[t].Context == d.ContentsContext) {
            contents = topics.TopicOffsets[t];
            break;
        }
    // The writer sorts files by name, so the order of these Add calls does not matter.
    TFileSystemWriter files;
    files.Add("|SYSTEM", SystemFile(d, contents, date));
    files.Add("|FONT", FontFile(d));
    files.Add("|TOPIC", std::move(topics.Bytes));
    AddIndexFiles(d, topics.TopicOffsets, files);
    for (size_t i = 0; i < d.Pictures.size(); ++i)
        files.Add(PictureFileName(i), PictureFile(d.Pictures[i]));
    return files.Finish();
}

TCompileResult CompileHelpFile(const THelpSource& source, const std::string& hlpPath,
                               const TCompileOptions& options, TMessages& messages) {
    auto started = std::chrono::steady_clock::now();
    TCompileResult result;
    std::string name = std::filesystem::path(hlpPath).filename().string();
    // A project without topics is an error: no file is written and an older one stays as it was.
    if (source.Topics.Count() == 0) {
        messages.Error(name + ": the project has no topics; no help file is written");
        return result;
    }
    TCompileOptions o = options;
    // Pictures are then looked for in the help file's own folder.
    if (o.ProjectFolder.empty())
        o.ProjectFolder = std::filesystem::path(hlpPath).parent_path().string();
    // Each topic is made just before its records, and the compressor places
    // the topics before it meanwhile: one step per topic placed.
    TProgressShown shown(o.Progress, source.Topics.Count());
    std::string bytes;
    auto made = std::make_unique<THelpDocumentBuilder>(source, o, messages);
    THelpDocumentBuilder& builder = *made;
    try {
        THelpDocument& document = builder.Start();
        uint32_t date = o.Date ? o.Date : static_cast<uint32_t>(std::time(nullptr));
        // The topic writer calls these per topic: content first, then numbering. They capture the
        // builder by reference, and it outlives the call.
        TTopicPreparation prepare{[&](size_t t) { builder.MakeTopicContent(static_cast<int>(t)); },
                                  [&](size_t t) { builder.NumberTopic(static_cast<int>(t)); }};
        bytes = WriteHelpFile(document, date, o.Progress, &prepare);
    } catch (const std::exception& e) {
        // Finish still runs, so the warnings gathered so far appear before the error.
        builder.Finish();
        messages.Error(name + ": " + e.what() + "; no help file is written");
        return result;
    }
    builder.Finish();
    // A large document is let go on a thread of its own while the file is
    // written.
    std::thread letGo;
    // Freeing a large document's memory on its own thread overlaps with the write. The join below
    // waits for it before any return; a small project frees the builder when the function ends.
    if (TopicsWorthThreads(static_cast<size_t>(source.Topics.Count())))
        letGo = std::thread([m = std::move(made)]() mutable { m.reset(); });
    // An empty problem means the file was replaced.
    std::string problem = ReplaceFileBytes(hlpPath, bytes);
    if (letGo.joinable()) letGo.join();
    if (!problem.empty()) {
        messages.Error(hlpPath + ": cannot be written: " + problem);
        return result;
    }
    result.Written = true;
    result.Topics = source.Topics.Count();
    result.FileSize = bytes.size();
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char seconds[32];
    // Two decimals: 1.234 seconds shows as "1.23".
    std::snprintf(seconds, sizeof seconds, "%.2f", result.Seconds);
    messages.Summary(name + ": " + std::to_string(result.Topics) + " topics, " +
                     std::to_string(result.FileSize) + " bytes, " + seconds + " seconds, " +
                     std::to_string(messages.Warnings()) + " warnings");
    return result;
}

} // namespace taldrin::hlp
