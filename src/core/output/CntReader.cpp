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

// The text after the first `separator`, at most `limit` characters; the
// whole text (at most `limit`) when there is none.
std::string_view After(std::string_view text, char separator, size_t limit) {
    size_t p = text.find(separator);
    return (p == std::string_view::npos ? text : text.substr(p + 1)).substr(0, limit);
}

struct TParsedLine {
    int Level = 0;
    std::string Title;
    TContentsItem Item;
};

TParsedLine ParseEntryLine(std::string_view line, const std::string& where) {
    TParsedLine parsed;
    size_t blank = line.find(' ');
    std::string_view levelText = line.substr(0, blank == std::string_view::npos ? 0 : blank);
    std::optional<int32_t> level = TryStrToInt(levelText);
    if (!level) throw EConvertError(where + InvalidIntegerMessage(levelText));
    if (*level < 1) throw EReadError(where + "the level " + std::to_string(*level) + " is below 1");
    parsed.Level = *level;
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);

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
    tree.FullExpand();
    TLineReader lines(bytes);
    // A missing first or second line reads as an empty one.
    std::string_view base, title, line;
    lines.Next(base);
    lines.Next(title);
    tree.BaseWindow = After(base, '>', 100);
    tree.ContentsTitle = After(title, ' ', 100);
    tree.SetTitleText(tree.ContentsTitle);

    // path[k] is the node at level k on the way down to the node added last.
    std::vector<TContentsNode*> path{&tree.Title()};
    struct TExpandAtEnd {
        TContentsTree& Tree;
        ~TExpandAtEnd() { Tree.FullExpand(); }
    } expandAtEnd{tree};
    while (lines.Next(line)) {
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
