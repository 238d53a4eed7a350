#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "output/ContentsFile.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {
// Splits at CR LF, LF or CR; a final line ending makes no empty line.
class TLineReader {
  public:
    explicit TLineReader(std::string_view text) : FText(text) {}

    bool Next(std::string_view& line) {
        if (FPos >= FText.size()) return false;
        size_t end = FText.find_first_of("\r\n", FPos);
        if (end == std::string_view::npos) end = FText.size();
        line = FText.substr(FPos, end - FPos);
        FPos = end;
        if (FPos < FText.size()) {
            char ending = FText[FPos++];
            if (ending == '\r' && FPos < FText.size() && FText[FPos] == '\n') ++FPos;
        }
        ++FNumber;
        return true;
    }
    int Number() const { return FNumber; }

  private:
    std::string_view FText;
    size_t FPos = 0;
    int FNumber = 0;
};

struct TParsedLine {
    int Level = 0;
    std::string Title;
    TContentsItem Item;
};

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

bool IsBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return IsBlankOrTab(c); });
}

// Whether `line` is the command `keyword` (":Base", ":Title"): the keyword in
// any letter case, then a blank, a tab or the end of the line.
bool IsCommand(std::string_view line, std::string_view keyword) {
    if (line.size() < keyword.size()) return false;
    for (size_t i = 0; i < keyword.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) !=
            std::tolower(static_cast<unsigned char>(keyword[i])))
            return false;
    return line.size() == keyword.size() || IsBlankOrTab(line[keyword.size()]);
}

TParsedLine ParseEntryLine(std::string_view line, const std::string& where) {
    TParsedLine parsed;
    // The level ends at a blank or a tab; any further blanks and tabs before
    // the title belong to the separator.
    size_t blank = line.find_first_of(" \t");
    std::string_view levelText = line.substr(0, blank == std::string_view::npos ? 0 : blank);
    std::optional<int32_t> level = TryStrToInt(levelText);
    if (!level) throw EConvertError(where + InvalidIntegerMessage(levelText));
    if (*level < 1) throw EReadError(where + "the level " + std::to_string(*level) + " is below 1");
    parsed.Level = *level;
    std::string_view rest;
    if (blank != std::string_view::npos) {
        size_t title = blank + 1;
        while (title < line.size() && IsBlankOrTab(line[title]))
            ++title;
        rest = line.substr(title);
    }

    std::string_view target, macro;
    size_t equals = rest.find('=');
    if (equals == std::string_view::npos) {
        parsed.Title = rest;
    } else {
        parsed.Title = rest.substr(0, equals);
        target = rest.substr(equals + 1, 200);
        if (!target.empty() && target[0] == '!') {
            macro = target.substr(1);
            target = {};
        }
    }
    std::string_view helpFile, window;
    if (size_t at = target.find('@'); at != std::string_view::npos) {
        helpFile = target.substr(at + 1);
        target = target.substr(0, at);
        if (size_t gt = helpFile.find('>'); gt != std::string_view::npos) {
            window = helpFile.substr(gt + 1);
            helpFile = helpFile.substr(0, gt);
        }
    }
    TContentsItem& item = parsed.Item;
    if (!target.empty()) {
        item.EntryKind = ekTopic;
        item.Context = target;
        item.HelpFile = helpFile;
        item.Window = window;
    } else if (!macro.empty()) {
        item.EntryKind = ekMacro;
        item.Macro = macro;
    } else {
        item.EntryKind = ekHeader;
    }
    return parsed;
}
} // namespace

void ReadCNTBytes(TContentsTree& tree, std::string_view bytes, const std::string& source) {
    tree.Reset();
    tree.BaseWindow.clear();
    tree.FullExpand();
    // A byte-order mark (written by some editors) is no part of the text.
    constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Utf8Bom.size()) == Utf8Bom) bytes.remove_prefix(Utf8Bom.size());
    TLineReader lines(bytes);
    std::string_view line;

    // path[k] is the node at level k on the way down to the node added last.
    std::vector<TContentsNode*> path{&tree.Title()};
    struct TExpandAtEnd {
        TContentsTree& Tree;
        ~TExpandAtEnd() { Tree.FullExpand(); }
    } expandAtEnd{tree};
    while (lines.Next(line)) {
        if (IsBlankLine(line)) continue;
        if (line[0] == ':') {
            // :Base and :Title wherever they stand; any other command is kept.
            if (IsCommand(line, ":Base")) {
                size_t gt = line.find('>');
                tree.BaseWindow =
                    gt == std::string_view::npos ? std::string_view() : line.substr(gt + 1, 100);
            } else if (IsCommand(line, ":Title")) {
                std::string_view title = line.substr(std::string_view(":Title").size());
                if (!title.empty()) title.remove_prefix(1); // the blank or tab after it
                tree.ContentsTitle = title.substr(0, 100);
                tree.SetTitleText(tree.ContentsTitle);
            } else {
                tree.CommandLines.emplace_back(line);
            }
            continue;
        }
        std::string where = source + ", line " + std::to_string(lines.Number()) + ": ";
        TParsedLine parsed = ParseEntryLine(line, where);
        size_t lastLevel = path.size() - 1;
        size_t level = static_cast<size_t>(parsed.Level);
        TContentsNode* parent;
        if (lastLevel < level) {
            // One level deeper than the node added last, whatever the line says.
            parent = path.back();
            if (!parent->IsTitle()) parent->ImageIndex = imgClosedBook;
        } else {
            parent = path[level - 1];
            path.resize(level);
        }
        path.push_back(&tree.AddEntry(*parent, std::move(parsed.Title), std::move(parsed.Item)));
    }
}

bool ReadCNT(TContentsTree& tree, const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        tree.Reset();
        tree.FullExpand();
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReadCNTBytes(tree, bytes, fileName);
    return true;
}

} // namespace taldrin
