#pragma once
// The records of the topic file before they are placed into blocks: one
// topic header per topic and text records, each at most one paragraph. A
// topic's records are made back to back into one buffer, whole but for the
// positions, which only the placing knows.
#include <cstdint>
#include <string>
#include <vector>

#include "helpfile/HelpDocument.h"
#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

constexpr uint8_t kRecordTopicHeader = 0x02;
constexpr uint8_t kRecordText = 0x20;
constexpr size_t kLinkHeaderSize = 21;
// A record never grows beyond this, so that even bytes LZ77 cannot shrink
// fit into one topic block with its header.
constexpr size_t kMaxRecordSize = 3400;

// Where the positions sit in a record: the link header's previous and next
// record, and in a topic header the browse sequence's neighbours and the
// regions' first records.
constexpr size_t kPrevRecordAt = 8;
constexpr size_t kNextRecordAt = 12;
constexpr size_t kTopicSizeAt = 21;
constexpr size_t kBrowseBackAt = 25;
constexpr size_t kBrowseNextAt = 29;
constexpr size_t kTopicNumberAt = 33;
constexpr size_t kNonScrollAt = 37;
constexpr size_t kScrollAt = 41;
constexpr size_t kNextTopicAt = 45;

// The records of one topic: the header first, then the non-scrolling
// region's text records, then the scrolling region's.
struct TTopicRecords {
    struct TRecordAt {
        uint32_t Begin = 0; // in Bytes
        uint32_t Size = 0;
        uint32_t Characters = 0; // what the record adds to a topic offset
        uint8_t Type = kRecordText;
    };
    std::string Bytes;
    std::vector<TRecordAt> Records;
    size_t ScrollAt = 1;    // the first record of the scrolling region
    uint32_t TotalSize = 0; // of all its records
};

// Makes the records of topic after topic, keeping its buffers between them.
class TTopicRecordMaker {
  public:
    void Make(const TTopicDesc& topic, uint32_t number, TTopicRecords& out);

  private:
    void Header(const TTopicDesc& topic, uint32_t number);
    void Paragraph(const TTopicDesc& topic, const TParagraph& p);
    void ParagraphSettings(const TParagraph& p);
    void Begin();
    size_t Room() const;
    void Split();
    void CloseString(uint32_t chars);
    void Command(std::string_view bytes, uint32_t chars);
    void FontCommand(int32_t font);
    void HotspotCommand(const THotspot& h);
    void Item(const TTopicDesc& topic, const TItem& item);
    void End();
    void Append(uint8_t type, std::string_view data1a, std::string_view data1b,
                std::string_view data2, uint32_t chars);

    TTopicRecords* Out = nullptr;
    TBytesOut F;         // formatting commands of the record being made
    std::string T;       // its strings, each ended by a zero byte
    size_t StringAt = 0; // where the string being gathered begins in T
    uint32_t Chars = 0;
    int32_t Font = -1;
    const THotspot* Open = nullptr;
    TBytesOut Head;     // a text record's first bytes
    TBytesOut Settings; // the paragraph's indents and tab stops, as the head ends
    int32_t SettingsFor[3] = {-1, -1, -1};
    TBytesOut Command1; // one command's bytes
};

} // namespace taldrin::hlp
