#include "helpfile/TopicFileWriter.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <tuple>

#include "helpfile/HlpBytes.h"
#include "helpfile/Lz77.h"
#include "helpfile/TopicChunks.h"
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
        Pos.assign(Records.size(), 0);
        Offsets.assign(D.Topics.size(), 0);
        std::vector<size_t> starts;
        std::vector<std::string> packed;
        Place(starts, packed);
        Settle(starts);
        Patch(packed);
        return Assemble(starts, packed);
    }

    void Gather() {
        // The records of each topic depend on nothing else: made side by side.
        std::vector<std::vector<TRecord>> made(D.Topics.size());
        std::vector<size_t> scrollAt(D.Topics.size());
        ForTopicChunks(static_cast<int>(D.Topics.size()), [&](int begin, int end, TChunkProgress&) {
            for (int i = begin; i < end; ++i) {
                const TTopicDesc& t = D.Topics[static_cast<size_t>(i)];
                std::vector<TRecord>& r = made[static_cast<size_t>(i)];
                r.push_back(TopicHeaderRecord(t));
                for (const TParagraph& par : t.NonScroll)
                    AppendParagraphRecords(par, D, r);
                scrollAt[static_cast<size_t>(i)] = r.size();
                for (const TParagraph& par : t.Scroll)
                    AppendParagraphRecords(par, D, r);
            }
        });
        size_t total = 0;
        for (const auto& r : made)
            total += r.size();
        Records.reserve(total);
        TopicOfRecord.assign(total, -1);
        for (size_t t = 0; t < made.size(); ++t) {
            TTopicLinks links;
            links.Header = Records.size();
            TopicOfRecord[links.Header] = static_cast<int64_t>(t);
            if (scrollAt[t] > 1) links.NonScroll = links.Header + 1;
            links.Scroll = links.Header + scrollAt[t];
            for (TRecord& r : made[t]) {
                links.Size += static_cast<uint32_t>(r.Size());
                Records.push_back(std::move(r));
            }
            links.End = Records.size();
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

    // The bytes of record k, added to `out`.
    void PutRecord(size_t k, TBytesOut& out) const {
        const TRecord& r = Records[k];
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
    }

    // The fields that point forward: unknown while a record is placed, kept
    // as literals in the compressed block and filled in at the end.
    enum TField { fNext, fBrowseBack, fBrowseNext, fNonScroll, fScroll, fNextTopic };
    struct TPatch {
        size_t Record;
        TField Field;
        size_t Block;
        std::array<uint32_t, 4> At;
    };
    static std::span<const std::pair<size_t, TField>> FieldsOf(const TRecord& r) {
        static constexpr std::pair<size_t, TField> kHeaderFields[] = {
            {12, fNext},      {25, fBrowseBack}, {29, fBrowseNext},
            {37, fNonScroll}, {41, fScroll},     {45, fNextTopic}};
        if (r.Type == kRecordTopicHeader) return kHeaderFields;
        return std::span(kHeaderFields, 1);
    }

    // Fills each block with records while their compressed bytes fit, in one
    // pass of the compressor: the record that does not fit is taken back out
    // and begins the next block.
    void Place(std::vector<size_t>& starts, std::vector<std::string>& packed) {
        TBytesOut unpacked; // the bytes of the block being filled
        std::string& raw = unpacked.Data;
        raw.reserve(kMaxBlockData);
        std::unique_ptr<TLz77Encoder> encoder;
        auto close = [&] {
            if (encoder) packed.push_back(std::move(encoder->Output()));
            encoder.reset();
        };
        for (size_t k = 0; k < Records.size();) {
            if (TopicOfRecord[k] >= 0 && FProgress && Placed++ < D.Topics.size())
                FProgress->StepBy(1);
            if (!encoder) {
                starts.push_back(k);
                raw.clear();
                encoder = std::make_unique<TLz77Encoder>(raw);
                encoder->Output().reserve(kMaxPacked + 64);
            }
            size_t block = starts.size() - 1;
            size_t base = raw.size();
            Pos[k] = static_cast<uint32_t>(block) * kPositionsPerBlock + kTopicBlockHeader +
                     static_cast<uint32_t>(base);
            if (base + Records[k].Size() > kMaxBlockData && base > 0) {
                close();
                continue;
            }
            TLz77Encoder::TMark mark = encoder->Mark();
            size_t patchCount = Patches.size();
            PutRecord(k, unpacked);
            for (const auto& [at, field] : FieldsOf(Records[k])) {
                encoder->Encode(base + at);
                TPatch p{k, field, block, {}};
                encoder->EncodeLiterals(base + at + 4, p.At.data());
                Patches.push_back(std::move(p));
            }
            encoder->Encode(raw.size());
            if (encoder->Output().size() > kMaxPacked) {
                if (base == 0) throw std::runtime_error("a topic record larger than a block");
                encoder->Rollback(mark);
                Patches.resize(patchCount);
                raw.resize(base);
                close();
                continue;
            }
            ++k;
        }
        close();
    }

    uint32_t FieldValue(size_t k, TField field) const {
        if (field == fNext) return k + 1 == Records.size() ? kNone : Pos[k + 1];
        size_t t = static_cast<size_t>(TopicOfRecord[k]);
        const TTopicLinks& l = Topics[t];
        switch (field) {
        case fBrowseBack:
            return Prev[t] < 0 ? kNone : Offsets[static_cast<size_t>(Prev[t])];
        case fBrowseNext:
            return Next[t] < 0 ? kNone : Offsets[static_cast<size_t>(Next[t])];
        case fNonScroll:
            return l.NonScroll == SIZE_MAX ? kNone : Pos[l.NonScroll];
        case fScroll:
            return Pos[l.Scroll < l.End ? l.Scroll : l.Header];
        case fNextTopic:
            return t + 1 < Topics.size() ? Pos[Topics[t + 1].Header] : kNone;
        default:
            return kNone;
        }
    }

    void Patch(std::vector<std::string>& packed) const {
        for (const TPatch& p : Patches) {
            uint32_t v = FieldValue(p.Record, p.Field);
            std::string& out = packed[p.Block];
            for (size_t i = 0; i < 4; ++i)
                out[p.At[i]] = static_cast<char>((v >> (8 * i)) & 0xFF);
        }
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
    std::vector<TPatch> Patches;
};

} // namespace

TTopicFile WriteTopicFile(const THelpDocument& document, IProgress* progress) {
    TTopicLayout layout(document, progress);
    return layout.Write();
}

} // namespace taldrin::hlp
