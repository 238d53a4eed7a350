#pragma once
// The file system inside a help file: a 16-byte header, the internal files
// each behind a 9-byte file header, and the directory - a B+ tree of names
// and offsets - at the end.
#include <map>
#include <string>

namespace taldrin::hlp {

class TFileSystemWriter {
  public:
    void Add(const std::string& name, std::string bytes) { FFiles[name] = std::move(bytes); }
    // The whole help file.
    std::string Finish() const;

  private:
    // Sorted by byte value, the order in which the viewer searches the names.
    std::map<std::string, std::string> FFiles;
};

} // namespace taldrin::hlp
