/*
 * Builds the lookup tables of a help file from a document and its topic offsets, where offsets[t]
 * belongs to Topics[t]. AddIndexFiles writes them in a fixed order: context hashes to offsets,
 * offsets to titles, keywords to offset lists with a map of leaf pages, and context numbers to
 * offsets. Each B+ tree is built with a page size of 2048, flags 0x0002 and its own structure
 * string. Context and keyword entries reach BuildBTree in key order through std::map, and title
 * entries in topic order.
 */
#include "helpfile/IndexFilesWriter.h"

#include <algorithm>
#include <map>

#include "helpfile/BTreeWriter.h"
#include "helpfile/ContextHash.h"
#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

namespace {

// Four little-endian bytes, used as B+ tree keys and values.
std::string U32Bytes(uint32_t v) {
    TBytesOut o;
    o.U32(v);
    return std::move(o.Data);
}

void ContextTable(const THelpDocument& d, const std::vector<uint32_t>& offsets,
                  TFileSystemWriter& files) {
    // Keyed by the signed hash, so 0xFFFFFFFF (-1) comes before 0x00000001; when two contexts hash
    // alike, emplace keeps the first topic.
    std::map<int32_t, uint32_t> byHash; // signed order, as the viewer searches
    // Topics without a context string get no entry.
    for (size_t t = 0; t < d.Topics.size(); ++t)
        if (!d.Topics[t].Context.empty())
            byHash.emplace(ContextHash(d.Topics[t].Context), offsets[t]);
    std::vector<TBTreeEntry> entries;
    for (const auto& [hash, offset] : byHash)
        entries.push_back({U32Bytes(static_cast<uint32_t>(hash)), U32Bytes(offset)});
    files.Add("|CONTEXT", BuildBTree(entries, {2048, 0x0002, "L4"}));
}

void TitleTable(const THelpDocument& d, const std::vector<uint32_t>& offsets,
                TFileSystemWriter& files) {
    std::vector<TBTreeEntry> entries;
    for (size_t t = 0; t < d.Topics.size(); ++t)
        entries.push_back({U32Bytes(offsets[t]), d.Topics[t].Title.substr(0, 1000) + '\0'});
    files.Add("|TTLBTREE", BuildBTree(entries, {2048, 0x0002, "Lz"}));
}

// With this comparator, keywords that differ only in the case of A to Z share one map entry,
// keeping the first spelling inserted.
struct TKeywordLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return CompareKeywords(a, b) < 0;
    }
};

void KeywordTables(const THelpDocument& d, const std::vector<uint32_t>& offsets,
                   TFileSystemWriter& files) {
    std::map<std::string, std::vector<uint32_t>, TKeywordLess> keywords;
    for (size_t t = 0; t < d.Topics.size(); ++t)
        for (const std::string& k : d.Topics[t].Keywords) {
            // Keywords are cut to 255 bytes before merging. Within one topic, a repeated keyword
            // or a case variant adds the topic's offset only once, because that topic's offsets
            // come one after another.
            std::vector<uint32_t>& list = keywords[k.substr(0, 255)];
            if (list.empty() || list.back() != offsets[t]) list.push_back(offsets[t]);
        }
    TBytesOut data;
    std::vector<TBTreeEntry> entries;
    for (const auto& [keyword, list] : keywords) {
        TBytesOut leaf;
        // Each leaf value is a count (capped at 65535) and the byte offset of that keyword's list
        // in |KWDATA; for example, a first keyword with 3 topics gets offset 0, and the next one
        // gets offset 12.
        leaf.U16(static_cast<uint32_t>(std::min<size_t>(list.size(), 0xFFFF)));
        leaf.U32(static_cast<uint32_t>(data.Size()));
        entries.push_back({keyword + '\0', std::move(leaf.Data)});
        for (size_t i = 0; i < list.size() && i < 0xFFFF; ++i)
            data.U32(list[i]);
    }
    std::vector<std::pair<uint32_t, uint16_t>> leaves;
    // BuildBTree fills leaves with one pair per leaf page, which |KWMAP then stores as a U32
    // followed by a U16.
    files.Add("|KWBTREE", BuildBTree(entries, {2048, 0x0002, "F24"}, &leaves));
    files.Add("|KWDATA", std::move(data.Data));
    TBytesOut map;
    for (const auto& [first, page] : leaves) {
        map.U32(first);
        map.U16(page);
    }
    files.Add("|KWMAP", std::move(map.Data));
}

void ContextNumberMap(const THelpDocument& d, const std::vector<uint32_t>& offsets,
                      TFileSystemWriter& files) {
    TBytesOut out;
    // The count is written as zero and patched once the number of pairs is known.
    out.U16(0);
    uint32_t n = 0;
    // Topics with context number 0 are skipped, and no more than 65535 pairs are written so the
    // count fits 16 bits.
    for (size_t t = 0; t < d.Topics.size() && n < 0xFFFF; ++t) {
        if (d.Topics[t].ContextNumber == 0) continue;
        out.U32(static_cast<uint32_t>(d.Topics[t].ContextNumber));
        out.U32(offsets[t]);
        ++n;
    }
    out.Patch16(0, n);
    files.Add("|CTXOMAP", std::move(out.Data));
}

} // namespace

// Compares unsigned bytes after folding A to Z, so bytes above 127 sort after ASCII. When one key
// is a prefix of the other, the shorter comes first: "Tab" sorts before "table".
int CompareKeywords(const std::string& a, const std::string& b) {
    // Letters A to Z only, whatever locale the program runs in: the same
    // project gives the same file from the application and the builder.
    auto lower = [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int ca = lower(a[i]);
        int cb = lower(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void AddIndexFiles(const THelpDocument& d, const std::vector<uint32_t>& offsets,
                   TFileSystemWriter& files) {
    ContextTable(d, offsets, files);
    TitleTable(d, offsets, files);
    KeywordTables(d, offsets, files);
    ContextNumberMap(d, offsets, files);
}

} // namespace taldrin::hlp
