#include "helpfile/TopicFileWriter.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "helpfile/HlpBytes.h"
#include "helpfile/Lz77.h"
#include "helpfile/TopicRecords.h"
#include "helpfile/TopicStages.h"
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
};

struct TPlacedRecord {
    const char* Data; // in the topic's made records
    uint32_t Size;
    uint32_t Characters;
    uint32_t Topic;
    uint8_t Type;
};

// Topics and their records are made on threads of their own while the
// calling thread places the records into blocks, topic by topic as they
// come: the compressor, which must go through the records in order, waits
// as little as may be for them.
class TTopicLayout {
  public:
    TTopicLayout(const THelpDocument& d, IProgress* progress, const TTopicPreparation* prepare)
        : D(d), FProgress(progress), FPrepare(prepare) {}

    TTopicFile Write() {
        Made.resize(D.Topics.size());
        Offsets.assign(D.Topics.size(), 0);
        MakeAndPlace();
        Browse();
        Settle();
        Patch();
        return Assemble();
    }

  private:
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

    // A compile makes the content of topics, then finishes each topic and
    // makes its records, then places them: three stages, side by side on a
    // large project, the first on all cores but one.
    void MakeAndPlace() {
        const size_t count = D.Topics.size();
        const unsigned cores = std::thread::hardware_concurrency();
        TTopicRecordMaker maker;
        std::vector<TTopicStage> stages;
        if (FPrepare) stages.push_back({FPrepare->Content, std::max(cores, 2u) - 1});
        stages.push_back({[&](size_t t) {
            if (FPrepare) FPrepare->Finish(t);
            maker.Make(D.Topics[t], static_cast<uint32_t>(t), Made[t]);
        }});
        stages.push_back({[&](size_t t) { PlaceTopic(t); }});
        RunTopicStages(count, stages, TopicsWorthThreads(count));
        Close();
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
    static std::span<const std::pair<size_t, TField>> FieldsOf(const TPlacedRecord& r) {
        static constexpr std::pair<size_t, TField> kHeaderFields[] = {
            {kNextRecordAt, fNext},     {kBrowseBackAt, fBrowseBack}, {kBrowseNextAt, fBrowseNext},
            {kNonScrollAt, fNonScroll}, {kScrollAt, fScroll},         {kNextTopicAt, fNextTopic}};
        if (r.Type == kRecordTopicHeader) return kHeaderFields;
        return std::span(kHeaderFields, 1);
    }

    void PlaceTopic(size_t t) {
        const TTopicRecords& m = Made[t];
        TTopicLinks links;
        links.Header = Records.size();
        if (m.ScrollAt > 1) links.NonScroll = links.Header + 1;
        links.Scroll = links.Header + m.ScrollAt;
        for (const TTopicRecords::TRecordAt& r : m.Records)
            Records.push_back(
                {m.Bytes.data() + r.Begin, r.Size, r.Characters, static_cast<uint32_t>(t), r.Type});
        links.End = Records.size();
        Topics.push_back(links);
        Pos.resize(Records.size(), 0);
        if (FProgress) FProgress->StepBy(1);
        for (size_t k = links.Header; k < links.End;)
            if (Place(k)) ++k;
    }

    // Fills the block with record k while its compressed bytes fit, in one
    // pass of the compressor: a record that does not fit is taken back out
    // and begins the next block. False when the record is to be placed again.
    bool Place(size_t k) {
        if (!Open) {
            Starts.push_back(k);
            Raw.clear();
            Encoder.Restart();
            Open = true;
        }
        const TPlacedRecord& r = Records[k];
        size_t block = Starts.size() - 1;
        size_t base = Raw.size();
        Pos[k] = static_cast<uint32_t>(block) * kPositionsPerBlock + kTopicBlockHeader +
                 static_cast<uint32_t>(base);
        if (base + r.Size > kMaxBlockData && base > 0) {
            Close();
            return false;
        }
        TLz77Encoder::TMark mark = Encoder.Mark();
        size_t patchCount = Patches.size();
        Raw.append(r.Data, r.Size);
        uint32_t prev = k == 0 ? kNone : Pos[k - 1];
        for (size_t i = 0; i < 4; ++i)
            Raw[base + kPrevRecordAt + i] = static_cast<char>((prev >> (8 * i)) & 0xFF);
        for (const auto& [at, field] : FieldsOf(r)) {
            Encoder.Encode(base + at);
            TPatch p{k, field, block, {}};
            Encoder.EncodeLiterals(base + at + 4, p.At.data());
            Patches.push_back(std::move(p));
        }
        Encoder.Encode(Raw.size());
        if (Encoder.OutputSize() > kMaxPacked) {
            if (base == 0) throw std::runtime_error("a topic record larger than a block");
            Encoder.Rollback(mark);
            Patches.resize(patchCount);
            Raw.resize(base);
            Close();
            return false;
        }
        return true;
    }

    void Close() {
        if (Open) Packed.push_back(Encoder.TakeOutput());
        Open = false;
    }

    uint32_t FieldValue(size_t k, TField field) const {
        if (field == fNext) return k + 1 == Records.size() ? kNone : Pos[k + 1];
        size_t t = Records[k].Topic;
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

    void Patch() {
        for (const TPatch& p : Patches) {
            uint32_t v = FieldValue(p.Record, p.Field);
            std::string& out = Packed[p.Block];
            for (size_t i = 0; i < 4; ++i)
                out[p.At[i]] = static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    }

    // Positions and topic offsets of the placement.
    void Settle() {
        std::vector<uint32_t> chars(Records.size());
        for (size_t b = 0; b < Starts.size(); ++b) {
            size_t end = b + 1 < Starts.size() ? Starts[b + 1] : Records.size();
            uint32_t p = static_cast<uint32_t>(b) * kPositionsPerBlock + kTopicBlockHeader;
            uint32_t c = 0;
            for (size_t k = Starts[b]; k < end; ++k) {
                Pos[k] = p;
                chars[k] = static_cast<uint32_t>(b) * kOffsetsPerBlock + c;
                p += Records[k].Size;
                c += Records[k].Characters;
            }
        }
        for (size_t t = 0; t < Topics.size(); ++t)
            Offsets[t] = chars[Topics[t].Header];
    }

    TTopicFile Assemble() {
        TBytesOut out;
        out.Data.reserve(Starts.size() * kTopicBlockSize);
        size_t topic = 0;
        for (size_t b = 0; b < Starts.size(); ++b) {
            size_t first = Starts[b];
            while (topic + 1 < Topics.size() && Topics[topic + 1].Header <= first)
                ++topic;
            out.U32(b == 0 ? kNone : Pos[first - 1]);
            out.U32(Pos[first]);
            out.U32(Topics.empty() ? kNone : Pos[Topics[topic].Header]);
            out.Bytes(Packed[b]);
            // The viewer expands a whole block: the rest are zero literals.
            out.Zeros(kTopicBlockSize - kTopicBlockHeader - Packed[b].size());
        }
        return {std::move(out.Data), Offsets};
    }

    const THelpDocument& D;
    IProgress* FProgress;
    const TTopicPreparation* FPrepare;
    std::vector<TTopicRecords> Made; // each topic's records, as made
    std::vector<TPlacedRecord> Records;
    std::vector<TTopicLinks> Topics;
    std::vector<int64_t> Prev, Next;
    std::vector<uint32_t> Pos;
    std::vector<uint32_t> Offsets;
    std::vector<TPatch> Patches;
    // The blocks: the first record of each, and their compressed bytes.
    std::vector<size_t> Starts;
    std::vector<std::string> Packed;
    std::string Raw; // the bytes of the block being filled
    TLz77Encoder Encoder{Raw};
    bool Open = false; // a block is being filled
};

} // namespace

TTopicFile WriteTopicFile(const THelpDocument& document, IProgress* progress,
                          const TTopicPreparation* prepare) {
    TTopicLayout layout(document, progress, prepare);
    return layout.Write();
}

} // namespace taldrin::hlp
