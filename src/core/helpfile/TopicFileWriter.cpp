#include "helpfile/TopicFileWriter.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "helpfile/HlpBytes.h"
#include "helpfile/Lz77.h"
#include "helpfile/TopicRecords.h"
#include "platform/Progress.h"

namespace taldrin::hlp {

namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr size_t kMaxPacked = kTopicBlockSize - kTopicBlockHeader;

struct TTopicLinks {
    size_t Header = 0;
    size_t NonScroll = SIZE_MAX;
    size_t Scroll = 0;
    size_t End = 0; // one past the topic's last record
    uint32_t Size = 0;
};

class TTopicLayout {
  public:
    TTopicLayout(const THelpDocument& d, IProgress* progress) : D(d), FProgress(progress) {}

    TTopicFile Write() {
        Gather();
        Browse();
        // Positions first guessed as if all records sat in one endless block;
        // each round places the records with the positions of the round before.
        Pos.resize(Records.size());
        uint32_t p = kTopicBlockHeader;
        for (size_t k = 0; k < Records.size(); ++k) {
            Pos[k] = p;
            p += static_cast<uint32_t>(Records[k].Size());
        }
        Offsets.assign(D.Topics.size(), 0);
        size_t margin = 96;
        for (int round = 0; round < 16; ++round, margin += 256) {
            std::vector<size_t> starts = Place(margin);
            Settle(starts);
            std::vector<std::string> packed;
            if (Pack(starts, packed)) return Assemble(starts, packed);
        }
        throw std::runtime_error("the topic records do not fit into blocks");
    }

  private:
    void Gather() {
        for (const TTopicDesc& t : D.Topics) {
            TTopicLinks links;
            links.Header = Records.size();
            Records.push_back(TopicHeaderRecord(t));
            TopicOfRecord.resize(Records.size(), -1);
            TopicOfRecord.back() = static_cast<int64_t>(Topics.size());
            if (!t.NonScroll.empty()) {
                links.NonScroll = Records.size();
                for (const TParagraph& par : t.NonScroll)
                    AppendParagraphRecords(par, D, Records);
            }
            links.Scroll = Records.size();
            for (const TParagraph& par : t.Scroll)
                AppendParagraphRecords(par, D, Records);
            links.End = Records.size();
            TopicOfRecord.resize(Records.size(), -1);
            for (size_t k = links.Header; k < links.End; ++k)
                links.Size += static_cast<uint32_t>(Records[k].Size());
            Topics.push_back(links);
        }
    }

    // Topics with a browse footnote, by group, in order of their browse key
    // and then of their place in the project.
    void Browse() {
        Prev.assign(D.Topics.size(), -1);
        Next.assign(D.Topics.size(), -1);
        std::map<std::tuple<std::string, std::string, size_t>, size_t> order;
        for (size_t t = 0; t < D.Topics.size(); ++t)
            if (D.Topics[t].InBrowse)
                order.emplace(std::make_tuple(D.Topics[t].BrowseGroup, D.Topics[t].BrowseOrder, t),
                              t);
        const std::string* group = nullptr;
        int64_t last = -1;
        for (const auto& [key, t] : order) {
            if (last >= 0 && group && *group == std::get<0>(key)) {
                Prev[t] = last;
                Next[static_cast<size_t>(last)] = static_cast<int64_t>(t);
            }
            group = &std::get<0>(key);
            last = static_cast<int64_t>(t);
        }
    }

    std::string Bytes(size_t k) const {
        const TRecord& r = Records[k];
        TBytesOut out;
        out.Data.reserve(r.Size());
        out.U32(static_cast<uint32_t>(r.Size()));
        out.U32(static_cast<uint32_t>(r.Data2.size()));
        out.U32(k == 0 ? kNone : Pos[k - 1]);
        out.U32(k + 1 == Records.size() ? kNone : Pos[k + 1]);
        out.U32(static_cast<uint32_t>(kLinkHeaderSize + r.Data1.size()));
        out.U8(r.Type);
        if (r.Type == kRecordTopicHeader) {
            size_t t = static_cast<size_t>(TopicOfRecord[k]);
            const TTopicLinks& l = Topics[t];
            out.U32(l.Size);
            out.U32(Prev[t] < 0 ? kNone : Offsets[static_cast<size_t>(Prev[t])]);
            out.U32(Next[t] < 0 ? kNone : Offsets[static_cast<size_t>(Next[t])]);
            out.U32(static_cast<uint32_t>(t));
            out.U32(l.NonScroll == SIZE_MAX ? kNone : Pos[l.NonScroll]);
            out.U32(Pos[l.Scroll < l.End ? l.Scroll : l.Header]);
            out.U32(t + 1 < Topics.size() ? Pos[Topics[t + 1].Header] : kNone);
        } else {
            out.Bytes(r.Data1);
        }
        out.Bytes(r.Data2);
        return std::move(out.Data);
    }

    // Fills blocks while the compressed bytes stay `margin` below the limit;
    // returns the first record of each block.
    std::vector<size_t> Place(size_t margin) {
        std::vector<size_t> starts;
        std::string raw;
        std::unique_ptr<TLz77Encoder> encoder;
        uint32_t block = 0;
        for (size_t k = 0; k < Records.size(); ++k) {
            if (TopicOfRecord[k] >= 0 && FProgress && Placed++ < D.Topics.size())
                FProgress->StepBy(1);
            for (int attempt = 0;; ++attempt) {
                if (!encoder) {
                    starts.push_back(k);
                    block = static_cast<uint32_t>(starts.size() - 1);
                    raw.clear();
                    encoder = std::make_unique<TLz77Encoder>(raw);
                }
                Pos[k] = block * kPositionsPerBlock + kTopicBlockHeader +
                         static_cast<uint32_t>(raw.size());
                std::string bytes = Bytes(k);
                size_t before = raw.size();
                bool fits = before + bytes.size() <= kMaxBlockData;
                if (fits) {
                    raw += bytes;
                    encoder->Encode(raw.size());
                    fits = encoder->Output().size() + margin <= kMaxPacked;
                }
                if (fits || before == 0) break;
                raw.resize(before);
                encoder.reset();
                if (attempt > 0) throw std::runtime_error("a topic record larger than a block");
            }
        }
        return starts;
    }

    // Positions and topic offsets of the placement.
    void Settle(const std::vector<size_t>& starts) {
        std::vector<uint32_t> chars(Records.size());
        for (size_t b = 0; b < starts.size(); ++b) {
            size_t end = b + 1 < starts.size() ? starts[b + 1] : Records.size();
            uint32_t p = static_cast<uint32_t>(b) * kPositionsPerBlock + kTopicBlockHeader;
            uint32_t c = 0;
            for (size_t k = starts[b]; k < end; ++k) {
                Pos[k] = p;
                chars[k] = static_cast<uint32_t>(b) * kOffsetsPerBlock + c;
                p += static_cast<uint32_t>(Records[k].Size());
                c += Records[k].Characters;
            }
        }
        for (size_t t = 0; t < Topics.size(); ++t)
            Offsets[t] = chars[Topics[t].Header];
    }

    bool Pack(const std::vector<size_t>& starts, std::vector<std::string>& packed) {
        for (size_t b = 0; b < starts.size(); ++b) {
            size_t end = b + 1 < starts.size() ? starts[b + 1] : Records.size();
            std::string raw;
            for (size_t k = starts[b]; k < end; ++k)
                raw += Bytes(k);
            TLz77Encoder encoder(raw);
            encoder.Encode(raw.size());
            if (encoder.Output().size() > kMaxPacked) return false;
            packed.push_back(encoder.Output());
        }
        return true;
    }

    TTopicFile Assemble(const std::vector<size_t>& starts, const std::vector<std::string>& packed) {
        TBytesOut out;
        out.Data.reserve(starts.size() * kTopicBlockSize);
        size_t topic = 0;
        for (size_t b = 0; b < starts.size(); ++b) {
            size_t first = starts[b];
            while (topic + 1 < Topics.size() && Topics[topic + 1].Header <= first)
                ++topic;
            out.U32(b == 0 ? kNone : Pos[first - 1]);
            out.U32(Pos[first]);
            out.U32(Topics.empty() ? kNone : Pos[Topics[topic].Header]);
            out.Bytes(packed[b]);
            // The viewer expands a whole block: the rest are zero literals.
            out.Zeros(kTopicBlockSize - kTopicBlockHeader - packed[b].size());
        }
        return {std::move(out.Data), Offsets};
    }

  private:
    const THelpDocument& D;
    IProgress* FProgress;
    size_t Placed = 0;
    std::vector<TRecord> Records;
    std::vector<TTopicLinks> Topics;
    std::vector<int64_t> TopicOfRecord; // the topic of each header record, -1 for text
    std::vector<int64_t> Prev, Next;
    std::vector<uint32_t> Pos;
    std::vector<uint32_t> Offsets;
};

} // namespace

TTopicFile WriteTopicFile(const THelpDocument& document, IProgress* progress) {
    TTopicLayout layout(document, progress);
    return layout.Write();
}

} // namespace taldrin::hlp
