#include "output/FileNames.h"

namespace taldrin {

namespace {
bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Position just after the last folder separator (0 when there is none).
size_t FileNameStart(std::string_view path) {
    for (size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return i;
    return 0;
}
} // namespace

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    size_t start = FileNameStart(path);
    size_t dot = path.rfind('.');
    std::string result(
        path.substr(0, dot != std::string_view::npos && dot >= start ? dot : path.size()));
    result += extension;
    return result;
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string ExtractFileDir(std::string_view path) {
    size_t start = FileNameStart(path);
    if (start == 0) return {};
    std::string_view dir = path.substr(0, start - 1);
    // A root keeps its separator: "/" and "C:\".
    if (dir.empty() || (dir.size() == 2 && dir[1] == ':')) dir = path.substr(0, start);
    return std::string(dir);
}

} // namespace taldrin
