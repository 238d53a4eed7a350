// Finding the contents file beside a project where file names tell letter
// case apart: files made on Windows are often named Guide.cnt.
#include <filesystem>
#include <system_error>

#include "output/ContentsFile.h"
#include "output/FileNames.h"

namespace taldrin {

namespace {
bool SameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}
} // namespace

std::string ContentsFileName(const std::string& projectFileName) {
    std::string wanted = ChangeFileExt(projectFileName, ".CNT");
    std::error_code error;
    if (std::filesystem::exists(wanted, error)) return wanted;
    std::string dir = ExtractFileDir(wanted);
    std::string name = ExtractFileName(wanted);
    std::filesystem::directory_iterator it(dir.empty() ? "." : dir, error), end;
    // The first match in name order, so that the choice does not depend on
    // the order the folder happens to list its files in.
    std::string found;
    for (; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (SameNameNoCase(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    if (found.empty()) return wanted;
    return wanted.substr(0, wanted.size() - name.size()) + found;
}

} // namespace taldrin
