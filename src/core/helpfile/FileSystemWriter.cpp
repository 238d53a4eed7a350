/*
 * Lays out the bytes of a whole help file from the named internal files. A 16-byte header comes
 * first; its directory offset and file size are patched once they are known. Each file follows
 * behind its own header, then the directory: a B+ tree mapping each null-terminated name to its
 * 4-byte offset.
 */
#include "helpfile/FileSystemWriter.h"

#include <vector>

#include "helpfile/BTreeWriter.h"
#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

namespace {

// The reserved size counts this 9-byte header: a file of 100 bytes reserves 109.
void PutInternalFile(TBytesOut& out, const std::string& bytes) {
    out.U32(static_cast<uint32_t>(bytes.size() + 9)); // reserved, this header included
    out.U32(static_cast<uint32_t>(bytes.size()));
    out.U8(4);
    out.Bytes(bytes);
}

} // namespace

std::string TFileSystemWriter::Finish() const {
    TBytesOut out;
    out.U32(0x00035F3F);
    out.U32(0); // directory start, set below
    out.U32(0xFFFFFFFF);
    out.U32(0); // file size, set below
    std::vector<TBTreeEntry> entries;
    // FFiles is a map, so names enter the tree in sorted order; each offset is taken before that
    // file is written.
    for (const auto& [name, bytes] : FFiles) {
        TBytesOut offset;
        offset.U32(static_cast<uint32_t>(out.Size()));
        entries.push_back({name + '\0', std::move(offset.Data)});
        PutInternalFile(out, bytes);
    }
    size_t directory = out.Size();
    PutInternalFile(out, BuildBTree(entries, {1024, 0x0402, "z4"}));
    out.Patch32(4, static_cast<uint32_t>(directory));
    out.Patch32(12, static_cast<uint32_t>(out.Size()));
    return std::move(out.Data);
}

} // namespace taldrin::hlp
