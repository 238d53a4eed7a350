#pragma once
// Our own reader of help files: the file system (header and directory), the
// B+ trees, and every internal file the compiler writes. Each reader checks
// every length and position against the bytes it has and raises EReadError
// naming the structure and what is wrong; nothing is allocated by a size
// taken from the file before that size has been checked against the file.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "helpfile/HlpBytes.h"

namespace taldrin::hlp {

struct TBTreeInfo {
    uint16_t PageSize = 0;
    uint16_t Flags = 0;
    std::string Structure;
    uint16_t RootPage = 0;
    uint16_t Pages = 0;
    uint16_t Levels = 0;
    uint32_t Entries = 0;
};

// Calls `entry` for each leaf entry in key order, `in` positioned at its
// start; `entry` reads exactly the entry. Raises for a tree whose pages or
// links are out of place.
TBTreeInfo ReadBTree(std::string_view tree, const std::string& what,
                     const std::function<void(TBytesIn& in)>& entry);

class THlpFileSystem {
  public:
    // Keeps a view of `bytes`; they must outlive the object.
    explicit THlpFileSystem(std::string_view bytes);

    uint32_t DeclaredSize() const { return FDeclaredSize; }
    uint32_t DirectoryStart() const { return FDirectoryStart; }
    // The names in directory order.
    const std::vector<std::string>& Names() const { return FNames; }
    bool Has(const std::string& name) const { return FFiles.count(name) != 0; }
    // The bytes of an internal file (after its 9-byte header); raises when absent.
    std::string_view File(const std::string& name) const;
    uint32_t OffsetOf(const std::string& name) const { return FOffsets.at(name); }

  private:
    std::string_view InternalFile(uint32_t offset, const std::string& name) const;
    std::string_view FBytes;
    uint32_t FDeclaredSize = 0;
    uint32_t FDirectoryStart = 0;
    std::vector<std::string> FNames;
    std::map<std::string, std::string_view> FFiles;
    std::map<std::string, uint32_t> FOffsets;
};

} // namespace taldrin::hlp
