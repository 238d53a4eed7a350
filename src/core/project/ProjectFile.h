#pragma once
// The project file (.qel): reading, writing, the backup copy and the
// auto-save rule.
//
// A read goes into a fresh TProjectData; the caller replaces the open project
// with it only when the whole read succeeded. A save goes to a temporary file
// in the same folder that is then renamed over the target, so a failed save
// never leaves a truncated project file behind.
#include <cstdint>
#include <string>
#include <string_view>

#include "project/HelpProject.h"
#include "project/Topics.h"
#include "project/Windows.h"

namespace taldrin {

struct TSession;

struct TProjectData {
    THelpProject Project;
    TWindowList Windows;
    TTopics Topics;          // the scrolling-region editor's list
    TTopics NonScrollTopics; // same length and order, the non-scrolling regions
    int32_t DefaultFontIndex = 0;
    int32_t NextTopicNumber = 1;
};

// Raise EReadError "<file>: <what> at byte <offset>" for any fault of the
// file, and for a file that cannot be opened.
TProjectData ReadProjectFile(const std::string& path, const TSession& session);
// `source` names the input in error messages.
TProjectData ReadProjectBytes(std::string_view bytes, const std::string& source,
                              const TSession& session);

// Raises EInOutError naming the file when it cannot be written; the previous
// file is then left as it was.
void WriteProjectFile(const std::string& path, const TSession& session, const TTopics& topics,
                      const TTopics& nonScroll);
std::string WriteProjectBytes(const TSession& session, const TTopics& topics,
                              const TTopics& nonScroll);

// Copies `path` to the same name with the extension ".~qe". Does nothing when
// `path` cannot be opened; raises EInOutError when the copy cannot be written.
void MakeBackup(const std::string& path);

// Whether the auto-save timer saves: only a modified project that has a name
// of its own (not "Untitled.qel").
bool ShouldAutoSave(bool modified, const std::string& fileName);

} // namespace taldrin
