#pragma once
// The tables that lead to topics: context hashes (|CONTEXT), titles
// (|TTLBTREE), keywords (|KWBTREE, |KWDATA, |KWMAP) and context numbers
// (|CTXOMAP), all pointing at topic offsets.
#include <cstdint>
#include <string>
#include <vector>

#include "helpfile/FileSystemWriter.h"
#include "helpfile/HelpDocument.h"

namespace taldrin::hlp {

void AddIndexFiles(const THelpDocument& document, const std::vector<uint32_t>& topicOffsets,
                   TFileSystemWriter& files);

// Keywords are ordered and merged without regard to case.
int CompareKeywords(const std::string& a, const std::string& b);

} // namespace taldrin::hlp
