/*
 * Parses the help file container: its header, its directory B+ tree and the bounds of each
 * internal file the directory lists. ReadBTree checks a tree's header and walks down the first
 * child of each index level to the leftmost leaf. It then follows the next links across leaf
 * pages, handing the caller a reader positioned at each entry. The THlpFileSystem constructor runs
 * it over the directory, requires the names to be strictly ascending, and resolves every name
 * through InternalFile to a view of its bytes, which File later looks up. All results are views
 * into the bytes given to the constructor.
 */
#include "helpfile/HlpFileReader.h"

#include <set>

#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

constexpr uint32_t kMagic = 0x00035F3F;
constexpr uint16_t kBTreeMagic = 0x293B;
// The header fields read below add up to 38 bytes, so page n starts at 38 + n × PageSize.
constexpr size_t kBTreeHeader = 38;

} // namespace

TBTreeInfo ReadBTree(std::string_view tree, const std::string& what,
                     const std::function<void(TBytesIn& in)>& entry) {
    TBytesIn in(tree, what);
    TBTreeInfo info;
    if (in.U16() != kBTreeMagic) in.Fail("not a B+ tree");
    info.Flags = in.U16();
    info.PageSize = in.U16();
    info.Structure = in.Fixed(16);
    in.Skip(4);
    info.RootPage = in.U16();
    in.Skip(2);
    info.Pages = in.U16();
    info.Levels = in.U16();
    info.Entries = in.U32();
    // A page size under 16 or a level count outside 1 to 16 is refused before any page is touched.
    if (info.PageSize < 16) in.Fail("page size " + std::to_string(info.PageSize));
    if (info.Levels == 0 || info.Levels > 16)
        in.Fail("B+ tree of " + std::to_string(info.Levels) + " levels");
    // Computed in size_t, where even 65535 × 65535 + 38 fits in 32 bits; for example, 3 pages of
    // 2048 need 38 + 6144 = 6182 bytes.
    size_t needed = kBTreeHeader + static_cast<size_t>(info.Pages) * info.PageSize;
    if (needed > tree.size()) in.Fail(std::to_string(info.Pages) + " pages do not fit");
    if (info.RootPage >= info.Pages)
        in.Fail("root page " + std::to_string(info.RootPage) + " outside");
    // Every page number passed here has been checked to be below Pages, so the substring stays
    // inside the tree.
    auto page = [&](uint16_t n) {
        return tree.substr(kBTreeHeader + static_cast<size_t>(n) * info.PageSize, info.PageSize);
    };
    // Down the first child of each index page to the first leaf.
    uint16_t current = info.RootPage;
    // A one-level tree's root is its only leaf; on each index page, the U16 at offset 4 is taken
    // as the first child.
    for (uint16_t level = 1; level < info.Levels; ++level) {
        TBytesIn p(page(current), what + " index page " + std::to_string(current));
        p.Skip(4);
        current = p.U16();
        if (current >= info.Pages) p.Fail("child page " + std::to_string(current) + " outside");
    }
    // Remembering visited pages stops a cycle of next links from looping forever.
    std::set<uint16_t> seen;
    uint32_t count = 0;
    // The first leaf must have a backward link of -1, and each later leaf must point back at the
    // page just left.
    int16_t previous = -1;
    while (true) {
        if (!seen.insert(current).second) in.Fail("leaf pages linked in a loop");
        TBytesIn p(page(current), what + " leaf page " + std::to_string(current));
        p.Skip(2);
        int16_t n = p.S16();
        int16_t prev = p.S16();
        int16_t next = p.S16();
        if (n < 0) p.Fail("negative entry count");
        if (prev != previous)
            p.Fail("backward link " + std::to_string(prev) + " instead of " +
                   std::to_string(previous));
        // entry must move p past exactly one entry; an entry that runs past the page end makes the
        // page reader raise.
        for (int16_t i = 0; i < n; ++i) {
            entry(p);
            ++count;
        }
        if (next == -1) break;
        if (next < 0 || static_cast<uint16_t>(next) >= info.Pages) p.Fail("next page outside");
        previous = static_cast<int16_t>(current);
        current = static_cast<uint16_t>(next);
    }
    // The entries counted across all leaves must equal the total given in the header.
    if (count != info.Entries)
        in.Fail(std::to_string(count) + " entries instead of " + std::to_string(info.Entries));
    return info;
}

THlpFileSystem::THlpFileSystem(std::string_view bytes) : FBytes(bytes) {
    TBytesIn in(bytes, "help file header");
    if (in.U32() != kMagic) in.Fail("not a Windows help file");
    FDirectoryStart = in.U32();
    in.U32(); // free list
    FDeclaredSize = in.U32();
    // The size in the header must match the buffer exactly, so every offset can be checked against
    // one length.
    if (FDeclaredSize != bytes.size())
        in.Fail("file size " + std::to_string(FDeclaredSize) + " given, " +
                std::to_string(bytes.size()) + " found");
    std::string_view directory = InternalFile(FDirectoryStart, "directory");
    ReadBTree(directory, "directory", [&](TBytesIn& e) {
        std::string name = e.Str();
        uint32_t offset = e.U32();
        // Uses std::string's byte-wise order; a repeated name also fails here because the
        // comparison is strict.
        if (!FNames.empty() && !(FNames.back() < name))
            e.Fail("directory not sorted at \"" + name + "\"");
        FNames.push_back(name);
        FOffsets[name] = offset;
    });
    // Offsets are resolved after the whole tree has been read, and each failure names the file it
    // came from.
    for (const std::string& name : FNames)
        FFiles[name] = InternalFile(FOffsets[name], name);
}

std::string_view THlpFileSystem::InternalFile(uint32_t offset, const std::string& name) const {
    TBytesIn in(FBytes, "internal file " + name);
    in.Seek(offset);
    // A nine-byte header: the reserved size, the used size and one more byte. The used size must
    // fit both the reserved size and what is left of the buffer.
    uint32_t reserved = in.U32();
    uint32_t used = in.U32();
    in.U8();
    if (used > reserved || used > in.Left())
        in.Fail("size " + std::to_string(used) + " does not fit");
    return FBytes.substr(in.Pos(), used);
}

std::string_view THlpFileSystem::File(const std::string& name) const {
    auto it = FFiles.find(name);
    // Unlike Has, a missing name throws rather than giving an empty view.
    if (it == FFiles.end()) throw EReadError("help file: internal file " + name + " is missing");
    return it->second;
}

} // namespace taldrin::hlp
