#pragma once
// The records of the topic file before they are placed into blocks: one
// topic header per topic and text records, each at most one paragraph.
#include <cstdint>
#include <string>
#include <vector>

#include "helpfile/HelpDocument.h"

namespace taldrin::hlp {

constexpr uint8_t kRecordTopicHeader = 0x02;
constexpr uint8_t kRecordText = 0x20;
constexpr size_t kLinkHeaderSize = 21;
// A record never grows beyond this, so that even bytes LZ77 cannot shrink
// fit into one topic block with its header.
constexpr size_t kMaxRecordSize = 3400;

struct TRecord {
    uint8_t Type = kRecordText;
    std::string Data1;       // after the 21-byte link header
    std::string Data2;       // the text strings, or title and macros
    uint32_t Characters = 0; // what the record adds to a topic offset
    size_t Size() const { return kLinkHeaderSize + Data1.size() + Data2.size(); }
};

// The text records of one paragraph; a paragraph too long for one record
// goes on in the next.
void AppendParagraphRecords(const TParagraph& paragraph, const THelpDocument& document,
                            std::vector<TRecord>& out);

// The topic header record with zero placeholders for the positions.
TRecord TopicHeaderRecord(const TTopicDesc& topic);

} // namespace taldrin::hlp
