#pragma once
// The built-in help compiler: turns the project in memory into a Windows
// Help 4 file (.HLP) without any outside program.
//
//   hlp::TMessages messages(sink);        // each message line as it comes
//   hlp::TCompileOptions options;         // folder, macro table, progress
//   hlp::TCompileResult r = hlp::CompileHelpFile(source, "Guide.HLP", options, messages);
//
// Warnings (a jump to a missing topic, a picture that cannot be read, a
// refused macro, a context string used twice) leave a usable help file;
// errors leave none, and an older file of that name stays as it was.
#include <cstdint>
#include <string>

#include "helpfile/HelpDocument.h"
#include "helpfile/HlpMessages.h"
#include "output/HelpSource.h"

namespace taldrin {
class ISettingsStore;
class IProgress;
} // namespace taldrin

namespace taldrin::hlp {

struct TCompileOptions {
    // Where pictures are looked for by their file name; empty = the folder
    // of the help file.
    std::string ProjectFolder;
    // The macro table macros are checked against; null = not checked.
    ISettingsStore* MacroTable = nullptr;
    // Moved once per topic as its records go into the file (BuildHelpDocument
    // alone: once per topic made). Called on the compiling thread.
    IProgress* Progress = nullptr;
    // Creation date stored in the file, seconds since 1970; 0 = now.
    uint32_t Date = 0;
};

struct TCompileResult {
    bool Written = false;
    int Topics = 0;
    uint64_t FileSize = 0;
    double Seconds = 0;
};

// Turns the project into the neutral description; warnings go to `messages`.
THelpDocument BuildHelpDocument(const THelpSource& source, const TCompileOptions& options,
                                TMessages& messages);

struct TTopicPreparation;

// The bytes of the help file for `document`. `prepare`, when given, makes
// each topic just before its records are made (see WriteTopicFile).
std::string WriteHelpFile(const THelpDocument& document, uint32_t date, IProgress* progress,
                          const TTopicPreparation* prepare = nullptr);

// Builds and writes `hlpPath` (through a temporary file), then gives the
// summary line "<file>: <n> topics, <size> bytes, <t> seconds".
TCompileResult CompileHelpFile(const THelpSource& source, const std::string& hlpPath,
                               const TCompileOptions& options, TMessages& messages);

} // namespace taldrin::hlp
