#include "HelpFileChecker.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "helpfile/HelpFileContents.h"
#include "helpfile/PictureFileWriter.h"
#include "helpfile/TopicFileWriter.h"
#include "helpfile/TopicRecords.h"
#include "util/Errors.h"

namespace taldrin::test {

using namespace taldrin::hlp;

namespace {

// Marks an absent offset or position in links, block headers and topic headers, and an absent
// contents topic.
constexpr uint32_t kNone = 0xFFFFFFFF;

std::string Hex(uint32_t v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%X", v);
    return s;
}

} // namespace

std::vector<std::string> CheckHelpFileStructure(std::string_view bytes) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& p) { problems.push_back(p); };
    THelpFileContents c;
    try {
        THlpFileSystem files(bytes); // checks the header's size and the directory's order
        c = ReadHelpFileContents(bytes);
        // Internal files inside the file, apart from one another.
        std::vector<std::pair<uint32_t, uint32_t>> spans;
        // Each span covers a file's contents plus 9 more bytes, measured from the offset the
        // directory gives for it.
        for (const std::string& name : files.Names()) {
            std::string_view f = files.File(name);
            uint32_t start = files.OffsetOf(name);
            spans.emplace_back(start, start + 9 + static_cast<uint32_t>(f.size()));
        }
        // After sorting by start, an overlap can only be with the previous span, so neighbours are
        // the only pairs compared.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            if (spans[i].first < spans[i - 1].second)
                fail("internal files overlap at " + Hex(spans[i].first));
        // Every span must start at byte 16 or later and end at or before the directory.
        for (const auto& s : spans)
            if (s.first < 16 || s.second > files.DirectoryStart())
                fail("internal file outside its place at " + Hex(s.first));
        if (files.File("|TOPIC").size() % kTopicBlockSize != 0)
            fail("|TOPIC is not made of whole blocks");
    } catch (const EQelError& e) {
        fail(std::string("unreadable: ") + e.what());
        return problems;
    }
    std::set<uint32_t> topicOffsets;
    for (const TReadTopic& t : c.Topics)
        topicOffsets.insert(t.Offset);
    auto isTopic = [&](uint32_t offset, const std::string& where) {
        if (!topicOffsets.count(offset)) fail(where + " points at " + Hex(offset) + ", no topic");
    };
    // Context table: sorted as signed numbers, pointing at topics.
    std::set<int32_t> hashes;
    for (size_t i = 0; i < c.Contexts.size(); ++i) {
        // The check uses a strict less-than on signed hashes, so a repeated hash fails as well as
        // a hash out of order.
        if (i > 0 && !(c.Contexts[i - 1].first < c.Contexts[i].first))
            fail("|CONTEXT not sorted at entry " + std::to_string(i));
        hashes.insert(c.Contexts[i].first);
        isTopic(c.Contexts[i].second, "|CONTEXT entry " + std::to_string(i));
    }
    // Every jump or popup within the file reaches a context.
    for (const TTopicDesc& t : c.Document.Topics)
        for (const auto* region : {&t.NonScroll, &t.Scroll})
            for (const TParagraph& p : *region)
                for (const TItem& i : t.ItemsOf(p)) {
                    // A picture item's value must name an internal file, through PictureFileName,
                    // that the file actually lists.
                    if (i.Kind == TItemKind::Picture &&
                        std::find(c.FileNames.begin(), c.FileNames.end(),
                                  PictureFileName(static_cast<size_t>(i.Value))) ==
                            c.FileNames.end())
                        fail("picture " + std::to_string(i.Value) + " has no internal file");
                    if (i.Kind != TItemKind::HotspotStart) continue;
                    const THotspot& h = t.HotspotOf(i);
                    bool local = h.Kind == THotspotKind::Jump || h.Kind == THotspotKind::Popup;
                    if (local && !hashes.count(h.Hash))
                        fail("jump to hash " + Hex(static_cast<uint32_t>(h.Hash)) +
                             " missing from |CONTEXT");
                    if (h.Window >= static_cast<int32_t>(c.Document.Windows.size()))
                        fail("jump into window " + std::to_string(h.Window));
                }
    // Titles in topic order, one per topic, agreeing with the headers.
    if (c.Titles.size() != c.Topics.size())
        fail("|TTLBTREE has " + std::to_string(c.Titles.size()) + " titles for " +
             std::to_string(c.Topics.size()) + " topics");
    // The loop is bounded by both sizes, so a count mismatch reported above still lets the pairs
    // that exist be compared.
    for (size_t i = 0; i < c.Titles.size() && i < c.Topics.size(); ++i) {
        if (c.Titles[i].first != c.Topics[i].Offset)
            fail("title " + std::to_string(i) + " at " + Hex(c.Titles[i].first));
        if (c.Titles[i].second != c.Document.Topics[i].Title)
            fail("title " + std::to_string(i) + " differs from its topic header");
    }
    for (const auto& [keyword, offsets] : c.Keywords)
        for (uint32_t o : offsets)
            isTopic(o, "keyword \"" + keyword + "\"");
    for (const auto& [number, o] : c.ContextNumbers)
        isTopic(o, "context number " + std::to_string(number));
    if (c.ContentsOffset != kNone) isTopic(c.ContentsOffset, "contents");
    // Records: each links to its neighbours; each lies inside one block.
    std::set<uint32_t> positions;
    for (size_t k = 0; k < c.Links.size(); ++k) {
        const TReadLink& l = c.Links[k];
        positions.insert(l.Position);
        // The first record must name kNone before it, and every later record must name the
        // position of the one before it.
        uint32_t prev = k == 0 ? kNone : c.Links[k - 1].Position;
        if (l.Prev != prev)
            fail("record " + Hex(l.Position) + " names " + Hex(l.Prev) + " before it");
        // A position counts from the end of a block's header, so the remainder after dividing by
        // kPositionsPerBlock is the record's offset inside its block. The record must end within
        // kMaxBlockData.
        uint32_t offset = (l.Position - kTopicBlockHeader) % kPositionsPerBlock;
        if (offset + l.Size > kMaxBlockData)
            fail("record " + Hex(l.Position) + " crosses its block");
    }
    for (size_t b = 0; b < c.Blocks.size(); ++b) {
        const TReadBlock& blk = c.Blocks[b];
        if (blk.DataSize > kMaxBlockData)
            fail("block " + std::to_string(b) + " holds " + std::to_string(blk.DataSize) +
                 " bytes");
        if (!positions.count(blk.FirstLink))
            fail("block " + std::to_string(b) + " starts at no record");
        if (b > 0 && blk.LastLink != kNone && !positions.count(blk.LastLink))
            fail("block " + std::to_string(b) + " names no record before it");
    }
    // Characters are summed per block, and the total is reset when a record falls in a new block.
    // The running total must stay below kOffsetsPerBlock.
    uint32_t charsInBlock = 0;
    size_t block = SIZE_MAX;
    for (const TReadLink& l : c.Links) {
        size_t b = (l.Position - kTopicBlockHeader) / kPositionsPerBlock;
        if (b != block) charsInBlock = 0, block = b;
        charsInBlock += l.Characters;
        if (charsInBlock >= kOffsetsPerBlock)
            fail("block " + std::to_string(b) + " counts too many characters");
    }
    // Topic headers: numbered in order, pointing at their own records and the next topic.
    for (size_t t = 0; t < c.Topics.size(); ++t) {
        const TReadTopic& h = c.Topics[t];
        if (h.Number != t)
            fail("topic " + std::to_string(t) + " numbered " + std::to_string(h.Number));
        // Each header must name the next header's position as its next topic, and the last header
        // must name kNone.
        uint32_t next = t + 1 < c.Topics.size() ? c.Topics[t + 1].Position : kNone;
        if (h.NextTopic != next)
            fail("topic " + std::to_string(t) + " names " + Hex(h.NextTopic) +
                 " as the next topic");
        if (!positions.count(h.Scroll))
            fail("topic " + std::to_string(t) + " scrolling region at no record");
        if (h.NonScroll != kNone && !positions.count(h.NonScroll))
            fail("topic " + std::to_string(t) + " non-scrolling region at no record");
        if (h.BrowseBack != kNone)
            isTopic(h.BrowseBack, "browse back of topic " + std::to_string(t));
        if (h.BrowseNext != kNone)
            isTopic(h.BrowseNext, "browse next of topic " + std::to_string(t));
    }
    return problems;
}

} // namespace taldrin::test
