// hlp-dump FILE.HLP: a help file as our own reader sees it, as JSON: title,
// windows, fonts, and the topics with their context hashes, titles,
// keywords and paragraphs (text with their jumps). Text bytes are code page
// 1252, written as UTF-8.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Verbs.h"
#include "helpfile/HelpFileContents.h"
#include "util/Cp1252.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;
using namespace taldrin::hlp;

std::string Str(std::string_view bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char b : Cp1252ToUtf8(bytes)) {
        switch (b) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (b < 0x20) {
                out += "\\u00";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                out += static_cast<char>(b);
            }
        }
    }
    return out + "\"";
}

// The result is a quoted JSON string with eight uppercase hex digits, so 255 gives "0x000000FF".
std::string Hex(uint32_t v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", v);
    return std::string("\"") + s + "\"";
}

// An enum value outside the five listed kinds gives an empty name.
const char* KindName(THotspotKind k) {
    switch (k) {
    case THotspotKind::Jump:
        return "jump";
    case THotspotKind::Popup:
        return "popup";
    case THotspotKind::FileJump:
        return "fileJump";
    case THotspotKind::FilePopup:
        return "filePopup";
    case THotspotKind::Macro:
        return "macro";
    }
    return "";
}

// Flattens a paragraph's items into one text string. Pictures and buttons become inline {bmc N}
// and {button caption,macro} markers, and item kinds not listed add nothing. Each hotspot start
// adds a jump object whose "at" is the length of the text built so far, counted in code page 1252
// bytes before Str converts it. If "ab" comes before a hotspot, its "at" is 2.
std::string Paragraph(const TTopicDesc& topic, const TParagraph& p) {
    std::string text, jumps;
    for (const TItem& i : topic.ItemsOf(p)) {
        switch (i.Kind) {
        case TItemKind::Text:
            text += topic.TextOf(i);
            break;
        case TItemKind::LineBreak:
            text += '\n';
            break;
        case TItemKind::Tab:
            text += '\t';
            break;
        case TItemKind::Picture:
            text += "{bmc " + std::to_string(i.Value) + "}";
            break;
        case TItemKind::Button:
            text += "{button " + topic.ButtonOf(i).Caption + "," + topic.ButtonOf(i).Macro + "}";
            break;
        case TItemKind::HotspotStart: {
            const THotspot& h = topic.HotspotOf(i);
            if (!jumps.empty()) jumps += ", ";
            jumps += "{\"kind\": \"" + std::string(KindName(h.Kind)) +
                     "\", \"at\": " + std::to_string(text.size());
            // Macro hotspots carry their macro text; every other kind carries the context hash,
            // cast to unsigned so a negative hash prints as its 32-bit pattern.
            if (h.Kind == THotspotKind::Macro)
                jumps += ", \"macro\": " + Str(h.Macro);
            else
                jumps += ", \"hash\": " + Hex(static_cast<uint32_t>(h.Hash));
            // A negative Window and an empty File are left out of the object.
            if (h.Window >= 0) jumps += ", \"window\": " + std::to_string(h.Window);
            if (!h.File.empty()) jumps += ", \"file\": " + Str(h.File);
            jumps += "}";
            break;
        }
        default:
            break;
        }
    }
    return "{\"text\": " + Str(text) + ", \"jumps\": [" + jumps + "]}";
}

// Builds the whole JSON text by concatenation in a fixed order: header fields, startup macros,
// windows, fonts and topics. Inside each array the first element gets no leading comma. Windows,
// fonts, topics and paragraphs each start on their own indented line.
std::string Dump(const THelpFileContents& c) {
    const THelpDocument& d = c.Document;
    std::string o = "{\"title\": " + Str(d.Title) + ", \"copyright\": " + Str(d.Copyright) +
                    ", \"version\": " + std::to_string(c.Version) +
                    ", \"contentsOffset\": " + Hex(c.ContentsOffset) + ",\n \"startupMacros\": [";
    for (size_t i = 0; i < d.StartupMacros.size(); ++i)
        o += (i ? ", " : "") + Str(d.StartupMacros[i]);
    o += "],\n \"windows\": [";
    for (size_t i = 0; i < d.Windows.size(); ++i) {
        const TWindowDesc& w = d.Windows[i];
        o += std::string(i ? ",\n  " : "\n  ") + "{\"name\": " + Str(w.Name) +
             ", \"caption\": " + Str(w.Caption) + ", \"position\": " +
             (w.HasPosition ? "[" + std::to_string(w.X) + ", " + std::to_string(w.Y) + ", " +
                                  std::to_string(w.Width) + ", " + std::to_string(w.Height) + "]"
                            : std::string("null")) +
             ", \"maximize\": " + (w.Maximize ? "true" : "false") +
             ", \"onTop\": " + (w.OnTop ? "true" : "false") + ", \"color\": " + Hex(w.Rgb) +
             ", \"nonScrollColor\": " + Hex(w.NonScrollRgb) + "}";
    }
    o += "],\n \"fonts\": [";
    for (size_t i = 0; i < d.Fonts.size(); ++i) {
        const TFontDesc& f = d.Fonts[i];
        // The font's Face is used as an index into the document's face-name table.
        o += std::string(i ? ",\n  " : "\n  ") +
             "{\"face\": " + Str(d.FaceNames[static_cast<size_t>(f.Face)]) +
             ", \"halfPoints\": " + std::to_string(f.HalfPoints) +
             ", \"style\": " + std::to_string(f.Style) + ", \"color\": " + Hex(f.Rgb) + "}";
    }
    o += "],\n \"topics\": [";
    for (size_t t = 0; t < d.Topics.size(); ++t) {
        const TTopicDesc& topic = d.Topics[t];
        // c.Topics is read with the same index t as d.Topics, and its offset is what links the
        // topic to its context entries.
        uint32_t offset = c.Topics[t].Offset;
        o += std::string(t ? ",\n  " : "\n  ") +
             "{\"number\": " + std::to_string(c.Topics[t].Number) + ", \"offset\": " + Hex(offset) +
             ", \"contextHashes\": [";
        bool first = true;
        // Scans every context entry for each topic and keeps those whose offset equals this
        // topic's. A topic with no match gets an empty array.
        for (const auto& [hash, at] : c.Contexts)
            if (at == offset) {
                o += (first ? "" : ", ") + Hex(static_cast<uint32_t>(hash));
                first = false;
            }
        o += "], \"title\": " + Str(topic.Title) + ", \"keywords\": [";
        for (size_t i = 0; i < topic.Keywords.size(); ++i)
            o += (i ? ", " : "") + Str(topic.Keywords[i]);
        o += "], \"macros\": [";
        for (size_t i = 0; i < topic.Macros.size(); ++i)
            o += (i ? ", " : "") + Str(topic.Macros[i]);
        o += "], \"contextNumber\": " + std::to_string(topic.ContextNumber);
        o += ",\n   \"nonScroll\": [";
        for (size_t i = 0; i < topic.NonScroll.size(); ++i)
            o += (i ? ",\n    " : "\n    ") + Paragraph(topic, topic.NonScroll[i]);
        o += "],\n   \"paragraphs\": [";
        for (size_t i = 0; i < topic.Scroll.size(); ++i)
            o += (i ? ",\n    " : "\n    ") + Paragraph(topic, topic.Scroll[i]);
        o += "]}";
    }
    // Closes the topics array and the outer object and ends the output with a newline.
    return o + "]}\n";
}

// Reads the whole file into memory and writes the JSON to stdout. If the file cannot be opened, or
// reading it raises EQelError, one line goes to stderr naming the file, and the result is 1.
int RunHlpDump(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"hlp-dump needs one help file"};
    const std::string& path = args.Positional[0];
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "%s: cannot be opened\n", path.c_str());
        return 1;
    }
    std::ostringstream bytes;
    // Copying the binary stream's buffer keeps every byte as it is, with no newline translation.
    bytes << f.rdbuf();
    std::string data = bytes.str();
    try {
        std::string json = Dump(ReadHelpFileContents(data));
        // The JSON is written by its length with fwrite, not passed through a format string.
        std::fwrite(json.data(), 1, json.size(), stdout);
    } catch (const EQelError& e) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), e.what());
        return 1;
    }
    return 0;
}

// The verb is registered during static initialization and takes no flag options.
cli::TVerbRegistration reg{{"hlp-dump", "hlp-dump FILE.HLP", {}, RunHlpDump}};

} // namespace
