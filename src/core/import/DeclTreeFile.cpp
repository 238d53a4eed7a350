/*
 * Turns the text of a tree file into TDeclTree nodes. LoadDeclTree splits the lines itself, takes
 * each line's count of leading tabs and blanks as its level, and checks the jump in level before
 * appending, so that the error can name the file and the line. LoadDeclTreeFile reads the whole
 * file into memory, refusing one that is too large, before it hands the text on.
 */
#include "import/DeclTreeFile.h"

#include <filesystem>
#include <fstream>

#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// A tree file holds one line per declaration; a file this large is no tree file.
constexpr uintmax_t kMaxTreeFileBytes = 256u << 20;

// The item's text as it may appear in a message: short and on one line.
std::string Quoted(std::string_view text) {
    // At most 60 bytes of the text are kept, and they are trimmed after the cut.
    std::string t = Trim(text.substr(0, 60));
    // Control characters left inside the text become blanks, so the message stays on one line.
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return "\"" + t + "\"";
}

} // namespace

void LoadDeclTree(std::string_view text, const std::string& fileName, TDeclTree& tree) {
    tree.Clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t pos = 0;
    int64_t lineNumber = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // A CR directly followed by LF is one line end, and a lone CR or LF ends a line by itself.
        // So "a\r\r\nb" gives the lines "a", "", "b".
        if (end == text.size())
            pos = end;
        else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end + 1;
        ++lineNumber;

        // Only the end-of-file mark is skipped. An empty line is read like any other and becomes a
        // node with empty text at its indentation.
        if (line == "\x1A") continue;
        size_t indent = 0;
        while (indent < line.size() && (line[indent] == '\t' || line[indent] == ' '))
            ++indent;
        std::string nodeText = Trim(line.substr(indent));
        // The first node is appended at level 0 whatever its indentation, because Append rejects
        // any other level for an empty tree.
        if (tree.Empty()) {
            tree.Append(0, std::move(nodeText));
            continue;
        }
        int64_t previous = tree.Level(tree.Count() - 1);
        // This is checked here rather than left to Append, so the message names the file and the
        // line. For example, a line with three leading tabs after a level-1 line throws.
        if (static_cast<int64_t>(indent) > previous + 1)
            throw EReadError(fileName + ", line " + IntToStr(lineNumber) + ": the item " +
                             Quoted(nodeText) +
                             " is more than one level deeper than the line before it");
        tree.Append(static_cast<int32_t>(indent), std::move(nodeText));
    }
}

void LoadDeclTreeFile(const std::string& path, TDeclTree& tree) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) throw EReadError(path + ": cannot open the tree file");
    if (size > kMaxTreeFileBytes) throw EReadError(path + ": the tree file is too large");
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // The string is cut to what was actually read, in case the file shrank after its size was
    // taken. Only a bad stream, not a short read, is an error.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) throw EReadError(path + ": cannot read the tree file");
    LoadDeclTree(text, path, tree);
}

} // namespace taldrin
