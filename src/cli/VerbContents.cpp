// contents PROJECT.qel: reads the contents file beside the project (the
// project's name with ".CNT") and prints its tree as JSON:
//   {"title": ..., "baseWindow": ..., "entries": [{"level": 1, "text": ...,
//    "kind": "header"|"topic"|"macro", "context": ..., "helpFile": ...,
//    "window": ..., "macro": ...}, ...]}
// Text is converted from cp1252 to UTF-8. A faulty line ends the verb with
// its line number.
#include <cstdio>
#include <filesystem>

#include "Verbs.h"
#include "output/ContentsFile.h"
#include "output/FileNames.h"
#include "util/Cp1252.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;

std::string JsonString(std::string_view cp1252) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : Cp1252ToUtf8(cp1252)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char* KindName(TEntryKind kind) {
    switch (kind) {
    case ekHeader:
        return "header";
    case ekTopic:
        return "topic";
    case ekMacro:
        return "macro";
    }
    return "header";
}

int RunContents(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"contents needs one project file"};
    std::string file = ContentsFileName(args.Positional[0]);
    TContentsTree tree;
    if (!ReadCNT(tree, file)) throw EReadError(file + ": the contents file cannot be opened");
    std::string json = "{\"title\": " + JsonString(tree.ContentsTitle) +
                       ", \"baseWindow\": " + JsonString(tree.BaseWindow) + ", \"entries\": [";
    bool first = true;
    for (const TContentsEntry& entry : tree.Entries()) {
        const TContentsItem& item = *entry.Node->Item();
        json += first ? "\n  " : ",\n  ";
        first = false;
        json += "{\"level\": " + std::to_string(entry.Level) +
                ", \"text\": " + JsonString(entry.Node->Text) + ", \"kind\": \"" +
                KindName(item.EntryKind) + "\", \"context\": " + JsonString(item.Context) +
                ", \"helpFile\": " + JsonString(item.HelpFile) +
                ", \"window\": " + JsonString(item.Window) +
                ", \"macro\": " + JsonString(item.Macro) + "}";
    }
    json += first ? "]}\n" : "\n]}\n";
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

cli::TVerbRegistration reg{{"contents", "contents PROJECT.qel", {}, RunContents}};

} // namespace
