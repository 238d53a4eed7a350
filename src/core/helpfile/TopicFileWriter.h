#pragma once
// The topic file: every topic's header and text records, placed into 4 KB
// blocks of LZ77-compressed data. Each block holds at most 16 KB of
// records, and a record never crosses from one block into the next.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "helpfile/HelpDocument.h"

namespace taldrin {
class IProgress;
}

namespace taldrin::hlp {

constexpr size_t kTopicBlockSize = 4096;
constexpr size_t kTopicBlockHeader = 12;
constexpr uint32_t kPositionsPerBlock = 0x4000; // a record position: block * 0x4000 + 12 + offset
constexpr uint32_t kOffsetsPerBlock = 0x8000;   // a topic offset: block * 0x8000 + characters
constexpr size_t kMaxBlockData = kPositionsPerBlock - kTopicBlockHeader;

struct TTopicFile {
    std::string Bytes;
    std::vector<uint32_t> TopicOffsets; // of each topic, for jumps and the index tables
};

// How a compile makes each topic just before its records are made, so that
// the compressor places earlier topics meanwhile: the content of topics on
// any thread in any order, then each topic finished in topic order.
struct TTopicPreparation {
    std::function<void(size_t topic)> Content;
    std::function<void(size_t topic)> Finish;
};

TTopicFile WriteTopicFile(const THelpDocument& document, IProgress* progress,
                          const TTopicPreparation* prepare = nullptr);

} // namespace taldrin::hlp
