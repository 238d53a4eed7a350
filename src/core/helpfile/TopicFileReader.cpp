// The topic file read back: blocks expanded, records followed from the first
// by their next-record positions, text records turned into paragraphs.
#include <set>

#include "helpfile/CompressedInts.h"
#include "helpfile/HelpFileContents.h"
#include "helpfile/Lz77.h"
#include "helpfile/TopicFileWriter.h"
#include "helpfile/TopicRecords.h"
#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

// Marks "no record", both in next-record links and in the region start positions.
constexpr uint32_t kNone = 0xFFFFFFFF;

// Walks the expanded blocks of |TOPIC. Data holds one expanded string per block. Region is the
// paragraph list that receives text, and NonScrollAt and ScrollAt are the positions where the
// current topic's regions begin.
class TTopicReader {
  public:
    TTopicReader(std::string_view bytes, THelpFileContents& out) : B(bytes), O(out) {}

    void Read() {
        Expand();
        Walk();
    }

  private:
    // Flags 4 and 8 mean LZ77-packed blocks, and 8 also means 2048-byte blocks. Each block begins
    // with three 32-bit link fields, kept in O.Blocks, and its remaining bytes go to Data.
    void Expand() {
        bool packed = O.Flags == 4 || O.Flags == 8;
        size_t blockSize = O.Flags == 8 ? 2048 : kTopicBlockSize;
        for (size_t at = 0; at < B.size(); at += blockSize) {
            std::string_view block = B.substr(at, blockSize);
            std::string what = "|TOPIC block " + std::to_string(Data.size());
            TBytesIn in(block, what);
            TReadBlock info;
            info.LastLink = in.U32();
            info.FirstLink = in.U32();
            info.LastHeader = in.U32();
            O.Blocks.push_back(info);
            std::string_view rest = in.Rest();
            Data.push_back(packed ? Lz77Expand(rest, kPositionsPerBlock, what) : std::string(rest));
        }
        // Walk starts from the first block's FirstLink, so a topic file with no blocks is refused.
        if (Data.empty()) throw EReadError("|TOPIC: no blocks");
    }

    // The bytes of the record at `pos`, gathered over following blocks when
    // it crosses into them.
    std::string Record(uint32_t pos, uint32_t& size) {
        // A position counts from the block header: pos = header + 2*kPositionsPerBlock + 100 gives
        // block 2, offset 100.
        if (pos < kTopicBlockHeader)
            throw EReadError("|TOPIC: record position " + std::to_string(pos) + " is invalid");
        size_t block = (pos - kTopicBlockHeader) / kPositionsPerBlock;
        size_t offset = (pos - kTopicBlockHeader) % kPositionsPerBlock;
        std::string what = "|TOPIC record at " + std::to_string(pos);
        // A whole link header must lie inside the block before the size is read.
        if (block >= Data.size() || offset + kLinkHeaderSize > Data[block].size())
            throw EReadError(what + ": outside the topic blocks");
        TBytesIn head(std::string_view(Data[block]).substr(offset), what);
        size = head.U32();
        if (size < kLinkHeaderSize) head.Fail("record size " + std::to_string(size));
        std::string r = Data[block].substr(offset, size);
        // A record longer than the rest of its block continues from the start of the following
        // blocks' data.
        for (size_t b = block + 1; r.size() < size && b < Data.size(); ++b)
            r += Data[b].substr(0, size - r.size());
        if (r.size() < size)
            throw EReadError(what + ": record of " + std::to_string(size) + " bytes cut off");
        // Records for each block the furthest byte any record in it reaches, capped at the block's
        // data size.
        O.Blocks[block].DataSize =
            std::max<uint32_t>(O.Blocks[block].DataSize,
                               static_cast<uint32_t>(std::min(offset + size, Data[block].size())));
        return r;
    }

    // Follows Next links from the first block's FirstLink until kNone, refusing a position seen
    // twice. chars restarts at each new block, so Offset is block * kOffsetsPerBlock plus the
    // characters of earlier records in that block.
    void Walk() {
        uint32_t pos = O.Blocks.front().FirstLink;
        std::set<uint32_t> seen;
        size_t lastBlock = SIZE_MAX;
        uint32_t chars = 0;
        TTopicDesc* topic = nullptr;
        while (pos != kNone) {
            if (!seen.insert(pos).second)
                throw EReadError("|TOPIC: records linked in a loop at " + std::to_string(pos));
            uint32_t size = 0;
            std::string r = Record(pos, size);
            size_t block = (pos - kTopicBlockHeader) / kPositionsPerBlock;
            if (block != lastBlock) {
                chars = 0;
                lastBlock = block;
            }
            std::string what = "|TOPIC record at " + std::to_string(pos);
            TBytesIn in(r, what);
            TReadLink link;
            link.Position = pos;
            link.Size = in.U32();
            uint32_t dataLen2 = in.U32();
            link.Prev = in.U32();
            link.Next = in.U32();
            uint32_t dataLen1 = in.U32();
            link.Type = in.U8();
            link.Offset = static_cast<uint32_t>(block) * kOffsetsPerBlock + chars;
            // dataLen1 counts the link header too. Second data that does not fit after the first
            // is refused as phrase-compressed text.
            if (dataLen1 < kLinkHeaderSize || dataLen1 > size)
                in.Fail("first data length " + std::to_string(dataLen1));
            if (dataLen2 > size - dataLen1) in.Fail("phrase-compressed text is not read");
            std::string_view data1 =
                std::string_view(r).substr(kLinkHeaderSize, dataLen1 - kLinkHeaderSize);
            std::string_view data2 = std::string_view(r).substr(dataLen1, dataLen2);
            // A topic header starts a new topic: its second data holds the title, then macros, as
            // NUL-ended strings. Text goes to the scrolling region until a record sits at one of
            // the header's region positions.
            if (link.Type == kRecordTopicHeader) {
                TBytesIn h(data1, what);
                TReadTopic t;
                t.Position = pos;
                t.Offset = link.Offset;
                t.BlockSize = h.U32();
                t.BrowseBack = h.U32();
                t.BrowseNext = h.U32();
                t.Number = h.U32();
                t.NonScroll = h.U32();
                t.Scroll = h.U32();
                t.NextTopic = h.U32();
                O.Topics.push_back(t);
                O.Document.Topics.emplace_back();
                topic = &O.Document.Topics.back();
                TBytesIn s(data2, what + " title");
                if (!s.AtEnd()) topic->Title = s.Str();
                while (!s.AtEnd())
                    topic->Macros.push_back(s.Str());
                Region = &topic->Scroll;
                NonScrollAt = t.NonScroll;
                ScrollAt = t.Scroll;
            } else if (link.Type == kRecordText) {
                if (!topic) in.Fail("text before the first topic header");
                if (pos == NonScrollAt) Region = &topic->NonScroll;
                if (pos == ScrollAt) Region = &topic->Scroll;
                link.Characters = Text(*topic, data1, data2, what);
                chars += link.Characters;
            } else {
                in.Fail("record type " + std::to_string(link.Type) + " is not read");
            }
            O.Links.push_back(link);
            pos = link.Next;
            // A bound on the number of records, set by the byte count.
            if (O.Links.size() > B.size()) throw EReadError("|TOPIC: more records than bytes");
        }
    }

    // data1 holds compressed sizes, paragraph setting bits and then one command per text string;
    // data2 holds the NUL-separated strings. Each pass of the loop takes one string, then one
    // command, until 0xFF. It returns the record's character count.
    uint32_t Text(TTopicDesc& topic, std::string_view data1, std::string_view data2,
                  const std::string& what) {
        TBytesIn f(data1, what + " formatting");
        // Only the character count is kept, to advance the offsets.
        GetCompressedS32(f); // text size
        uint32_t chars = GetCompressedU16(f);
        f.Skip(4);
        uint16_t bits = f.U16();
        TParagraph proto;
        if (bits & 0x0001) GetCompressedS32(f);
        if (bits & 0x0002) GetCompressedS16(f);
        if (bits & 0x0004) GetCompressedS16(f);
        if (bits & 0x0008) GetCompressedS16(f);
        // Indents and the first tab stop are multiplied by 10 as they are read.
        if (bits & 0x0010) proto.LeftIndent = GetCompressedS16(f) * 10;
        if (bits & 0x0020) proto.RightIndent = GetCompressedS16(f) * 10;
        if (bits & 0x0040) GetCompressedS16(f);
        // Bit 0x0100 carries a byte and a word, both passed over.
        if (bits & 0x0100) {
            f.U8();
            f.U16();
        }
        if (bits & 0x0200) {
            int32_t n = GetCompressedS16(f);
            // The count is checked against the remaining bytes, since each stop takes at least
            // one.
            if (n < 0 || static_cast<size_t>(n) > f.Left())
                f.Fail("tab count " + std::to_string(n));
            for (int32_t i = 0; i < n; ++i) {
                uint32_t stop = GetCompressedU16(f);
                // Bit 0x4000 marks a stop followed by an extra word; only the first stop's low 14
                // bits are kept, as TabInterval.
                if (stop & 0x4000) GetCompressedU16(f);
                if (i == 0) proto.TabInterval = static_cast<int32_t>(stop & 0x3FFF) * 10;
            }
        }
        TBytesIn t(data2, what + " text");
        TParagraphAppender par(topic, *Region);
        auto begin = [&] { par.Begin(proto.LeftIndent, proto.RightIndent, proto.TabInterval); };
        begin();
        bool open = false;
        // A paragraph ends at its end mark; the last one of a record that
        // holds nothing is not one.
        auto flush = [&] {
            begin();
            open = false;
        };
        while (true) {
            std::string s;
            if (!t.AtEnd()) {
                std::string_view rest = t.Rest();
                size_t end = rest.find('\0');
                s = std::string(rest.substr(0, end));
                t.Skip(end == std::string_view::npos ? rest.size() : end + 1);
            }
            // An empty string adds no text.
            if (!s.empty()) {
                par.AddText(s);
                open = true;
            }
            uint8_t c = f.U8();
            // 0xFF ends the commands; any other command marks the paragraph as having content.
            if (c == 0xFF) break;
            open = true;
            switch (c) {
            // 0x20 and 0x21 carry 4 and 2 bytes, passed over.
            case 0x20:
                f.U32();
                break;
            case 0x21:
                f.U16();
                break;
            case 0x80: {
                uint16_t font = f.U16();
                // Checked against the |FONT descriptors, so ReadFontFile must run before this.
                if (font >= O.Document.Fonts.size())
                    f.Fail("font " + std::to_string(font) + " does not exist");
                par.Add(TItemKind::Font, font);
                break;
            }
            case 0x81:
                par.Add(TItemKind::LineBreak);
                break;
            case 0x82:
                flush();
                break;
            case 0x83:
                par.Add(TItemKind::Tab);
                break;
            case 0x86:
            case 0x87:
            case 0x88:
                Object(f, par);
                break;
            case 0x89:
                par.Add(TItemKind::HotspotEnd);
                break;
            case 0x8B:
                // 0x8B adds a space; 0x8C adds nothing.
                par.AddText(" ");
                break;
            case 0x8C:
                break;
            case 0xC8:
            case 0xCC: {
                // A macro hotspot is length-prefixed bytes, kept up to the first NUL.
                uint16_t len = f.U16();
                THotspot h;
                h.Kind = THotspotKind::Macro;
                std::string_view m = f.Bytes(len);
                h.Macro = std::string(m.substr(0, m.find('\0')));
                par.AddHotspotStart(std::move(h));
                break;
            }
            case 0xE0:
            case 0xE1:
            case 0xE2:
            case 0xE3:
            case 0xE6:
            case 0xE7: {
                THotspot h;
                // Odd codes are jumps and even ones popups: 0xE3 is a jump, 0xE2 a popup. The
                // target is kept only as a hash.
                h.Kind = (c & 1) ? THotspotKind::Jump : THotspotKind::Popup;
                h.Hash = f.S32();
                par.AddHotspotStart(std::move(h));
                break;
            }
            case 0xEA:
            case 0xEB:
            case 0xEE:
            case 0xEF: {
                uint16_t len = f.U16();
                TBytesIn j(f.Bytes(len), what + " jump");
                uint8_t type = j.U8();
                THotspot h;
                h.Hash = j.S32();
                bool jump = (c & 1) != 0; // as with 0xE2..0xE7: bit 0 jump, bit 2 no colour
                // Type 1 carries a window byte; types 4 and 6 carry a file name, and type 6 one
                // more string that is dropped.
                if (type == 1) h.Window = j.U8();
                if (type == 4 || type == 6) h.File = j.Str();
                if (type == 6) j.Str();
                bool file = type == 4 || type == 6;
                h.Kind = file ? (jump ? THotspotKind::FileJump : THotspotKind::FilePopup)
                              : (jump ? THotspotKind::Jump : THotspotKind::Popup);
                par.AddHotspotStart(std::move(h));
                break;
            }
            default:
                f.Fail("unknown formatting command " + std::to_string(c));
            }
        }
        // A paragraph begun after the last mark that got nothing is removed.
        if (!open) Region->pop_back();
        return chars;
    }

    // An object is a type byte and a compressed size, plus an extra word for type 0x22; its bytes
    // are taken whole, so an unknown type is passed over and the reading stays in step.
    void Object(TBytesIn& f, TParagraphAppender& par) {
        uint8_t type = f.U8();
        int32_t size = GetCompressedS32(f);
        if (type == 0x22) GetCompressedU16(f);
        if (size < 0 || static_cast<size_t>(size) > f.Left())
            f.Fail("object of " + std::to_string(size) + " bytes");
        TBytesIn o(f.Bytes(static_cast<size_t>(size)), f.What() + " object");
        if (type == 3 || type == 0x22) {
            // A first word of 0 means a picture named by the number in the second word.
            if (o.U16() != 0) return; // a picture inside the record is not read
            par.Add(TItemKind::Picture, o.U16());
        } else if (type == 5) {
            o.Skip(6);
            std::string text = o.Str();
            TButtonDesc b;
            size_t comma = text.find(',');
            // "!Next,Next()" gives caption "Next" and macro "Next()"; text without '!' is all
            // caption.
            if (!text.empty() && text[0] == '!') {
                b.Caption =
                    text.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
                if (comma != std::string::npos) b.Macro = text.substr(comma + 1);
            } else {
                b.Caption = text;
            }
            par.AddButton(std::move(b));
        }
    }

    // The whole |TOPIC bytes; O receives every block, link, topic and paragraph read.
    std::string_view B;
    THelpFileContents& O;
    std::vector<std::string> Data;
    std::vector<TParagraph>* Region = nullptr;
    uint32_t NonScrollAt = kNone, ScrollAt = kNone;
};

} // namespace

void ReadTopicFile(std::string_view bytes, THelpFileContents& out) {
    TTopicReader(bytes, out).Read();
}

// Each index file that is present adds its entries to out in the order ReadBTree gives them.
void ReadIndexFiles(const THlpFileSystem& files, THelpFileContents& out) {
    if (files.Has("|CONTEXT"))
        ReadBTree(files.File("|CONTEXT"), "|CONTEXT", [&](TBytesIn& e) {
            int32_t hash = e.S32();
            out.Contexts.emplace_back(hash, e.U32());
        });
    if (files.Has("|TTLBTREE"))
        ReadBTree(files.File("|TTLBTREE"), "|TTLBTREE", [&](TBytesIn& e) {
            uint32_t offset = e.U32();
            out.Titles.emplace_back(offset, e.Str());
        });
    if (files.Has("|KWBTREE")) {
        // Without |KWDATA, any keyword with a nonzero count fails its check.
        std::string_view data = files.Has("|KWDATA") ? files.File("|KWDATA") : std::string_view{};
        ReadBTree(files.File("|KWBTREE"), "|KWBTREE", [&](TBytesIn& e) {
            std::string keyword = e.Str();
            uint16_t count = e.U16();
            uint32_t at = e.U32();
            TBytesIn d(data, "|KWDATA");
            d.Seek(at);
            std::vector<uint32_t> offsets;
            // Checked before the read, so a bad count fails with the keyword named.
            if (static_cast<size_t>(count) * 4 > d.Left())
                d.Fail("keyword \"" + keyword + "\" lists topics beyond the end");
            for (uint16_t i = 0; i < count; ++i)
                offsets.push_back(d.U32());
            out.Keywords.emplace_back(keyword, std::move(offsets));
        });
    }
    if (files.Has("|CTXOMAP")) {
        TBytesIn m(files.File("|CTXOMAP"), "|CTXOMAP");
        // A 16-bit count, then pairs of a context number and a topic offset.
        uint16_t n = m.U16();
        for (uint16_t i = 0; i < n; ++i) {
            int32_t number = m.S32();
            out.ContextNumbers.emplace_back(number, m.U32());
        }
    }
}

// |SYSTEM comes first, for the Flags that Expand uses, and |FONT before |TOPIC for the font check;
// index entries are then matched to topics by offset.
THelpFileContents ReadHelpFileContents(std::string_view bytes) {
    THlpFileSystem files(bytes);
    THelpFileContents out;
    out.FileSize = files.DeclaredSize();
    out.FileNames = files.Names();
    ReadSystemFile(files.File("|SYSTEM"), out);
    ReadFontFile(files.File("|FONT"), out.Document);
    ReadTopicFile(files.File("|TOPIC"), out);
    ReadIndexFiles(files, out);
    // Each topic's context, keywords and number, found by its offset.
    for (size_t t = 0; t < out.Topics.size(); ++t) {
        TTopicDesc& d = out.Document.Topics[t];
        uint32_t offset = out.Topics[t].Offset;
        // Each keyword lists every topic whose offset it names; for context numbers, the last
        // match wins.
        for (const auto& [keyword, offsets] : out.Keywords)
            for (uint32_t o : offsets)
                if (o == offset) d.Keywords.push_back(keyword);
        for (const auto& [number, o] : out.ContextNumbers)
            if (o == offset) d.ContextNumber = number;
    }
    return out;
}

} // namespace taldrin::hlp
