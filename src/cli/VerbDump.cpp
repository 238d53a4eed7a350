// dump PROJECT.qel: the project file as stored, as JSON on standard output.
//
// Every string byte b is written as the character U+00bb, so the dump keeps
// every byte of the file. Font references are shown by the name they have in
// the file's own table; an element shows only the fields its record holds.
#include <cstdio>
#include <string>

#include "Verbs.h"
#include "project/ProjectFileStorage.h"
#include "project/ProjectFileView.h"

namespace {

using namespace taldrin;

// Collects the whole JSON document in Text. Str, Num, Bool and Key write values and keys, while
// callers add brackets, braces and newlines to Text themselves.
class TJsonOut {
  public:
    std::string Text;

    void Str(std::string_view bytes) {
        static const char* hex = "0123456789abcdef";
        Text += '"';
        for (unsigned char b : bytes) {
            switch (b) {
            case '"':
                Text += "\\\"";
                break;
            case '\\':
                Text += "\\\\";
                break;
            case '\r':
                Text += "\\r";
                break;
            case '\n':
                Text += "\\n";
                break;
            case '\t':
                Text += "\\t";
                break;
            default:
                if (b < 0x20) {
                    Text += "\\u00";
                    Text += hex[b >> 4];
                    Text += hex[b & 15];
                } else if (b < 0x80) {
                    Text += static_cast<char>(b);
                } else { // U+0080..U+00FF in UTF-8
                    // Two-byte UTF-8 form. For 0xE9, 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F
                    // is 0x29, giving 0xA9, so the output bytes are C3 A9.
                    Text += static_cast<char>(0xC0 | (b >> 6));
                    Text += static_cast<char>(0x80 | (b & 0x3F));
                }
            }
        }
        Text += '"';
    }
    void Num(int64_t v) { Text += std::to_string(v); }
    void Bool(bool v) { Text += v ? "true" : "false"; }
    // `"name": ` after a separator when it is not the first field.
    void Key(const char* name, bool& first) {
        // The caller keeps one flag per object, starting true. The first Key clears it, so only
        // the second and later keys get the ", " separator.
        if (!first) Text += ", ";
        first = false;
        Str(name);
        Text += ": ";
    }
};

// Ch is always written. Every other field appears only when its bit is set in the stored record's
// Flags, so the element shows what the file held rather than the defaults of TChar.
void DumpElement(TJsonOut& out, const TChar& c, const TStoredElement& stored,
                 const std::vector<std::string>& fonts) {
    bool first = true;
    out.Text += "{";
    out.Key("Ch", first);
    out.Num(c.Ch);
    auto has = [&](uint16_t bit) { return (stored.Flags & bit) != 0; };
    if (has(pf::FontName)) {
        out.Key("FontName", first);
        // A negative index, or one past the end of the file's font table, is printed as a bare
        // number instead of a name.
        if (stored.FontIndex >= 0 && static_cast<size_t>(stored.FontIndex) < fonts.size())
            out.Str(fonts[static_cast<size_t>(stored.FontIndex)]);
        else
            out.Num(stored.FontIndex); // no such entry in the table
    }
    // Table of the numeric fields. The order of its entries fixes the order of the keys in the
    // output, and each value is widened to int64_t for Num.
    struct {
        uint16_t Bit;
        const char* Name;
        int64_t Value;
    } numbers[] = {{pf::FontSize, "FontSize", c.FontSize},
                   {pf::Color, "Color", c.Color},
                   {pf::JumpKind, "JumpKind", static_cast<int64_t>(c.JumpKind)},
                   {pf::Kind, "Kind", static_cast<int64_t>(c.Kind)},
                   {pf::FontStyle, "FontStyle", c.FontStyle},
                   {pf::JumpType, "JumpType", static_cast<int64_t>(c.JumpType)},
                   {pf::Jump, "Jump", c.Jump}};
    for (const auto& n : numbers)
        if (has(n.Bit)) {
            out.Key(n.Name, first);
            out.Num(n.Value);
        }
    // The string fields, also written in table order and only when their flag bit is set.
    struct {
        uint16_t Bit;
        const char* Name;
        const std::string& Value;
    } strings[] = {{pf::BmpName, "BmpName", c.BmpName()},
                   {pf::HelpName, "HelpName", c.HelpName()},
                   {pf::HelpContext, "HelpContext", c.HelpContext()},
                   {pf::MacroStr, "MacroStr", c.MacroStr()},
                   {pf::WindowType, "WindowType", c.WindowType()}};
    for (const auto& s : strings)
        if (has(s.Bit)) {
            out.Key(s.Name, first);
            out.Str(s.Value);
        }
    out.Text += "}";
}

// stored is indexed in step with topics, and each stored topic's Elements in step with its Chars.
// Both must have at least as many entries as the lists they shadow.
void DumpTopics(TJsonOut& out, const TTopics& topics, const std::vector<TStoredTopic>& stored,
                const std::vector<std::string>& fonts) {
    out.Text += "[";
    for (int i = 0; i < topics.Count(); ++i) {
        const TTopicItem& t = topics.Items(i);
        const TStoredTopic& s = stored[static_cast<size_t>(i)];
        // Only the first item goes without a leading comma. An empty Chars or topic list closes on
        // the same line as "[]".
        out.Text += i ? ",\n    {" : "\n    {";
        bool first = true;
        out.Key("Props", first);
        out.Str(s.PropsText);
        out.Key("Title", first);
        out.Str(t.Title);
        out.Key("ContextNumber", first);
        out.Num(t.ContextNumber);
        out.Key("WindowType", first);
        out.Str(t.WindowType);
        out.Key("Macros", first);
        out.Str(t.Macros);
        out.Key("Keywords", first);
        out.Str(t.Keywords);
        out.Key("Footnotes", first);
        out.Str(t.Footnotes);
        out.Key("NonScroll", first);
        out.Bool(t.NonScroll);
        out.Key("Chars", first);
        out.Text += "[";
        for (size_t e = 0; e < t.Chars.size(); ++e) {
            out.Text += e ? ",\n      " : "\n      ";
            DumpElement(out, t.Chars[e], s.Elements[e], fonts);
        }
        out.Text += t.Chars.empty() ? "]}" : "\n    ]}";
    }
    out.Text += topics.Count() ? "\n  ]" : "]";
}

// Builds the entire dump in memory with a fixed key order: version, fonts, defaultFont,
// defaultSize, options, topics, nonScrollTopics, windows. The version and the default size are
// written as strings, exactly as stored.
std::string Dump(const TProjectFileView& view) {
    TJsonOut out;
    out.Text += "{\n  \"version\": ";
    out.Str(view.Version);
    out.Text += ",\n  \"fonts\": [";
    for (size_t i = 0; i < view.Fonts.size(); ++i) {
        if (i) out.Text += ", ";
        out.Str(view.Fonts[i]);
    }
    out.Text += "],\n  \"defaultFont\": ";
    out.Str(view.DefaultFont);
    out.Text += ",\n  \"defaultSize\": ";
    out.Str(view.DefaultSize);

    const THelpProject& p = view.Options;
    out.Text += ",\n  \"options\": {";
    bool first = true;
    out.Key("Copyright", first);
    out.Str(p.Copyright);
    out.Key("DefaultTopic", first);
    out.Str(p.DefaultTopic);
    out.Key("HelpTitle", first);
    out.Str(p.HelpTitle);
    // Each pair holds a key name and its value, and they are written in list order after the
    // string options.
    for (auto [name, value] :
         {std::pair{"Language", p.Language}, std::pair{"LeftIdent", p.LeftIdent},
          std::pair{"RightIdent", p.RightIdent}, std::pair{"TabStops", p.TabStops}}) {
        out.Key(name, first);
        out.Num(value);
    }
    out.Key("Macros", first);
    out.Str(p.Macros);
    out.Key("Compression", first);
    out.Bool(p.Compression);
    for (auto [name, value] :
         {std::pair{"MajorVersion", p.MajorVersion}, std::pair{"MinorVersion", p.MinorVersion},
          std::pair{"RevisionVersion", p.RevisionVersion}}) {
        out.Key(name, first);
        out.Num(value);
    }

    out.Text += "},\n  \"topics\": ";
    DumpTopics(out, view.Topics, view.StoredTopics, view.Fonts);
    out.Text += ",\n  \"nonScrollTopics\": ";
    DumpTopics(out, view.NonScrollTopics, view.StoredNonScrollTopics, view.Fonts);

    out.Text += ",\n  \"windows\": [";
    for (size_t i = 0; i < view.Windows.size(); ++i) {
        const TWindows& w = view.Windows[i];
        out.Text += i ? ",\n    {" : "\n    {";
        bool f = true;
        out.Key("WindowType", f);
        out.Str(w.WindowType);
        out.Key("Title", f);
        out.Str(w.Title);
        out.Key("Comment", f);
        out.Str(w.Comment);
        out.Key("WindowAttributes", f);
        out.Num(w.WindowAttributes);
        // Only the first pair names its type, pair<const char*, int64_t>. The braced entries after
        // it convert to that type, so every window field is widened to int64_t.
        for (auto [name, value] : {std::pair<const char*, int64_t>{"Top", w.Top},
                                   {"Left", w.Left},
                                   {"Width", w.Width},
                                   {"Height", w.Height},
                                   {"NoScrollColor", w.NoScrollColor},
                                   {"Color", w.Color}}) {
            out.Key(name, f);
            out.Num(value);
        }
        out.Text += "}";
    }
    // An empty window list closes inline as "[]". Either way the document ends with "}" and a
    // newline.
    out.Text += view.Windows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return std::move(out.Text);
}

// Reads the whole file into memory, builds the view from it and writes the JSON to stdout with
// fwrite, so no text-mode translation or NUL handling applies. Anything other than exactly one
// positional argument is a usage error.
int RunDump(const cli::TArgs& args) {
    if (args.Positional.size() != 1) throw cli::TUsageError{"dump needs exactly one project file"};
    const std::string& path = args.Positional[0];
    std::string bytes = ReadWholeFile(path);
    std::string json = Dump(ReadProjectFileView(bytes, path));
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

// Registers the verb's name, its usage line, an empty third list and its handler.
cli::TVerbRegistration reg{{"dump", "dump PROJECT.qel", {}, RunDump}};

} // namespace
