/*
 * Reads include files whole into a string and builds the {$I} lookup. The lookup is a function
 * that tries a fixed list of folders, then a list of spellings of the name in each folder, and
 * returns the first file ReadWholeFile accepts together with its path.
 */
#include "PascalIncludeFiles.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace taldrin::delphi {

namespace fs = std::filesystem;

namespace {

// Include files larger than 16 MiB are refused, as if they were not found.
constexpr size_t kMaxIncludeFileBytes = 16u << 20;

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string& text) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // The string is cut to the bytes actually read, in case the file shrank after file_size was
    // taken.
    text.resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

TIncludeReader MakeFileIncludeReader(const std::string& unitPath) {
    fs::path unitDir = fs::path(unitPath).parent_path();
    return [unitDir](const std::string& name, const std::string& includingPath,
                     std::string& foundPath, std::string& text) {
        fs::path includingDir = fs::path(includingPath).parent_path();
        std::vector<fs::path> folders;
        // The folders come in this order: the including file's folder, its include subfolder and
        // the include folder beside it, then the same three for the unit's folder.
        for (const fs::path& dir : {includingDir, unitDir}) {
            folders.push_back(dir);
            folders.push_back(dir / "include");
            folders.push_back(dir.parent_path() / "include");
        }
        std::vector<std::string> names{name, LowerAscii(name)};
        if (fs::path(name).extension().empty())
            for (const char* ext : {".inc", ".pas", ".pp"}) {
                names.push_back(name + ext);
                names.push_back(LowerAscii(name) + ext);
            }
        for (const fs::path& folder : folders)
            for (const std::string& n : names) {
                // An absolute name is tried as it stands in every round of folders.
                fs::path candidate = fs::path(n).is_absolute() ? fs::path(n) : folder / n;
                if (ReadWholeFile(candidate.string(), kMaxIncludeFileBytes, text)) {
                    foundPath = candidate.string();
                    return true;
                }
            }
        return false;
    };
}

} // namespace taldrin::delphi
