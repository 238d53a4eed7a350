// The sample project, which holds every kind of content, compiled and read
// back with our own reader, then compared with the project field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "HelpFileChecker.h"
#include "app/LanguageTable.h"
#include "app/MemorySettingsStore.h"
#include "helpfile/ContextHash.h"
#include "helpfile/HelpCompiler.h"
#include "helpfile/HelpFileContents.h"
#include "macros/MacroTable.h"
#include "output/BuildProject.h"
#include "project/CommaText.h"

namespace taldrin::hlp {
namespace {

namespace fs = std::filesystem;

// The file is read in binary mode so the bytes compare unchanged with the size the compiler
// reports.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One position of the content: a character, or a marker for what is not.
struct TFlat {
    std::string What; // the character, or "\n", "\t", "{bmc}", "{button caption,macros}"
    TFontDesc Font;
    std::optional<THotspot> Hotspot;
    bool operator==(const TFlat&) const = default;
};

// Set by the test before the project is loaded. Positions in this list are the project's font
// numbers, and FlattenRead maps the file's face names back onto them.
std::vector<std::string> FaceNames;

// Turns a project topic into the same sequence FlattenRead builds from the file. The font size is
// doubled, only the low four style bits are kept, and only the low 24 colour bits are kept. Both
// paragraph and end characters become "{par}". Inside a button's macros each CRLF becomes ":".
std::vector<TFlat> FlattenProject(const TTopicItem& topic, const TBuildProject& p) {
    std::vector<TFlat> out;
    for (size_t j = 0; j < topic.Chars.size(); ++j) {
        const TChar& e = topic.Chars[j];
        TFlat f;
        f.Font = {e.FontName, static_cast<uint8_t>(2 * e.FontSize),
                  static_cast<uint8_t>(e.FontStyle & 15), e.Color & 0xFFFFFF};
        if (e.Kind == ckBitmap)
            f.What = "{bmc}";
        else if (e.Kind == ckButton) {
            std::string macros = e.MacroStr();
            for (size_t at; (at = macros.find("\r\n")) != std::string::npos;)
                macros.replace(at, 2, ":");
            f.What = "{button " + e.HelpName() + "," + macros + "}";
        } else if (e.Ch == chParagraph || e.Ch == chEnd)
            f.What = "{par}";
        else if (e.Ch == chLineBreak)
            f.What = "\n";
        else if (e.Ch == chTab)
            f.What = "\t";
        else
            f.What = std::string(1, static_cast<char>(e.Ch));
        // Buttons and paragraph marks get no hotspot, because FlattenRead clears the hotspot
        // around a button and adds every "{par}" without one.
        if (e.IsHotspot() && e.Kind != ckButton && f.What != "{par}") {
            THotspot h;
            bool popup = e.JumpKind != jkJumpLink;
            if (e.JumpType == jtContext) {
                const TTopicItem& target = p.Topics.Items(e.Jump);
                h.Kind = popup ? THotspotKind::Popup : THotspotKind::Jump;
                h.Hash = ContextHash(target.GetContext());
                // An element's own window type wins unless it is empty or "main", in which case
                // the target topic's window type is used. A window index is set only for jumps,
                // not popups, into a named window. If several windows share the name, the last one
                // found is used.
                std::string window = e.WindowType().empty() || e.WindowType() == "main"
                                         ? target.WindowType
                                         : e.WindowType();
                if (!popup && window != "main" && !window.empty())
                    for (size_t w = 0; w < p.Session.Windows.size(); ++w)
                        if (p.Session.Windows[w].WindowType == window)
                            h.Window = static_cast<int32_t>(w);
            } else if (e.JumpType == jtHelpFile) {
                h.Kind = popup ? THotspotKind::FilePopup : THotspotKind::FileJump;
                h.Hash = ContextHash(e.HelpContext());
                h.File = e.HelpName();
            } else {
                h.Kind = THotspotKind::Macro;
                // Macro hotspots keep the macros from the comma text, joined with ";".
                std::vector<std::string> macros = SplitCommaText(e.MacroStr());
                for (size_t i = 0; i < macros.size(); ++i)
                    h.Macro += (i ? ";" : "") + macros[i];
            }
            f.Hotspot = h;
        }
        out.push_back(f);
    }
    // The reader ends every paragraph with "{par}", so a topic that does not end with one gets one
    // added. All "{par}" entries then drop their font to match the reader's, which carry none.
    if (!out.empty() && out.back().What != "{par}") out.push_back({"{par}", {}, {}});
    for (TFlat& f : out)
        if (f.What == "{par}") f.Font = {};
    return out;
}

// Walks the file's paragraphs item by item. The current font and hotspot carry over from item to
// item within a paragraph and start empty for each new paragraph. Font items replace the font, and
// hotspot start and end items set and clear the hotspot.
std::vector<TFlat> FlattenRead(const TTopicDesc& topic, const std::vector<TParagraph>& paragraphs,
                               const THelpDocument& d) {
    std::vector<TFlat> out;
    for (const TParagraph& p : paragraphs) {
        TFontDesc font;
        std::optional<THotspot> hotspot;
        for (const TItem& i : topic.ItemsOf(p)) {
            auto add = [&](std::string what) { out.push_back({std::move(what), font, hotspot}); };
            switch (i.Kind) {
            case TItemKind::Font: {
                // The font's face index is turned from a position in the document's face name list
                // into a position in FaceNames. A name not found there becomes FaceNames.size().
                font = d.Fonts.at(static_cast<size_t>(i.Value));
                // Faces by name: the project's font numbers are positions in its font list.
                font.Face =
                    static_cast<int32_t>(std::find(FaceNames.begin(), FaceNames.end(),
                                                   d.FaceNames.at(static_cast<size_t>(font.Face))) -
                                         FaceNames.begin());
                break;
            }
            case TItemKind::Text:
                for (char c : topic.TextOf(i))
                    add(std::string(1, c));
                break;
            case TItemKind::LineBreak:
                add("\n");
                break;
            case TItemKind::Tab:
                add("\t");
                break;
            case TItemKind::Picture:
                add("{bmc}");
                break;
            // The hotspot is swapped out while the button is added, so the button's position has
            // none, and then swapped back so the rest of the hotspot span keeps it.
            case TItemKind::Button: {
                std::optional<THotspot> none;
                std::swap(none, hotspot);
                add("{button " + topic.ButtonOf(i).Caption + "," + topic.ButtonOf(i).Macro + "}");
                std::swap(none, hotspot);
                break;
            }
            case TItemKind::HotspotStart:
                hotspot = topic.HotspotOf(i);
                break;
            case TItemKind::HotspotEnd:
                hotspot.reset();
                break;
            }
        }
        out.push_back({"{par}", {}, {}});
    }
    return out;
}

// Compiles the sample project into a temp folder, with its bitmap copied beside the output. It
// then checks the structure, reads the file back, and compares the header fields, every window and
// every topic with what the project holds.
TEST(GuideRoundTrip, EveryFieldComesBack) {
    fs::path dir = fs::temp_directory_path() / ("taldrin_hlp_guide_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path examples = fs::path(TALDRIN_FIXTURES) / ".." / ".." / "examples";
    fs::copy_file(examples / "Guide.bmp", dir / "Guide.bmp", fs::copy_options::overwrite_existing);
    FaceNames = {"Arial", "Courier New", "Times New Roman"};
    TBuildProject p = LoadBuildProject((examples / "Guide.qel").string(), TSession(FaceNames, ""));
    TMemorySettingsStore table;
    SeedMacroTable(table);
    TCompileOptions options;
    options.ProjectFolder = dir.string();
    options.MacroTable = &table;
    std::vector<std::string> lines;
    TMessages messages([&](const TMessage& m) { lines.push_back(m.Text); });
    TCompileResult r = CompileHelpFile(p.Source(), (dir / "Guide.HLP").string(), options, messages);
    ASSERT_TRUE(r.Written);
    std::string bytes = ReadAll(dir / "Guide.HLP");
    EXPECT_EQ(r.FileSize, bytes.size());
    EXPECT_EQ(test::CheckHelpFileStructure(bytes), std::vector<std::string>{});
    THelpFileContents c = ReadHelpFileContents(bytes);
    const THelpDocument& d = c.Document;
    const THelpProject& project = p.Session.Project;

    EXPECT_EQ(d.Title, project.HelpTitle);
    EXPECT_EQ(d.Copyright, project.Copyright);
    // LanguageLcid returns an optional that is dereferenced here, so the sample's language must
    // have an LCID.
    EXPECT_EQ(d.Lcid, static_cast<int32_t>(*LanguageLcid(project.Language)));
    EXPECT_EQ(d.StartupMacros,
              (std::vector<std::string>{"BrowseButtons()",
                                        "CreateButton(`btn_about', `&About', `About()')"}));
    ASSERT_EQ(d.Windows.size(), p.Session.Windows.size());
    for (size_t w = 0; w < d.Windows.size(); ++w) {
        const TWindows& want = p.Session.Windows[w];
        const TWindowDesc& got = d.Windows[w];
        EXPECT_EQ(got.Name, want.WindowType);
        EXPECT_EQ(got.Caption, want.Title);
        EXPECT_EQ(got.OnTop, (want.WindowAttributes & waKeepOnTop) != 0);
        EXPECT_EQ(got.Maximize, (want.WindowAttributes & waMaximize) != 0);
        EXPECT_EQ(got.Rgb, want.Color & 0xFFFFFF);
        EXPECT_EQ(got.NonScrollRgb, want.NoScrollColor & 0xFFFFFF);
        // The position is compared only for windows with a positive width. In the file, the top
        // and height are twice the project's values, while the left and width are the same.
        if (want.Width > 0) {
            EXPECT_EQ(std::vector<int32_t>({got.X, got.Y, got.Width, got.Height}),
                      std::vector<int32_t>({want.Left, 2 * want.Top, want.Width, 2 * want.Height}));
        }
    }
    ASSERT_EQ(static_cast<int>(d.Topics.size()), p.Topics.Count());
    for (int t = 0; t < p.Topics.Count(); ++t) {
        const TTopicItem& want = p.Topics.Items(t);
        const TTopicDesc& got = d.Topics[static_cast<size_t>(t)];
        uint32_t offset = c.Topics[static_cast<size_t>(t)].Offset;
        SCOPED_TRACE(want.GetContext());
        std::vector<std::pair<int32_t, uint32_t>> contexts;
        // Exactly one context entry may point at this topic, and it must be the hash of the
        // topic's own context string.
        for (const auto& entry : c.Contexts)
            if (entry.second == offset) contexts.push_back(entry);
        EXPECT_EQ(contexts, (std::vector<std::pair<int32_t, uint32_t>>{
                                {ContextHash(want.GetContext()), offset}}));
        if (want.GetContext() == project.DefaultTopic) {
            EXPECT_EQ(c.ContentsOffset, offset);
        }
        EXPECT_EQ(got.Title, want.Title);
        std::vector<std::string> keywords = SplitCommaText(want.Keywords);
        // Keywords are compared as sets, so their order and any duplicates do not matter.
        EXPECT_EQ(std::set<std::string>(got.Keywords.begin(), got.Keywords.end()),
                  std::set<std::string>(keywords.begin(), keywords.end()));
        EXPECT_EQ(got.Macros, SplitCommaText(want.Macros));
        EXPECT_EQ(got.ContextNumber, want.ContextNumber);
        EXPECT_EQ(FlattenRead(got, got.Scroll, d), FlattenProject(want, p));
        if (want.NonScroll) {
            // The non-scrolling region of topic t is held in p.NonScroll at the same index.
            EXPECT_EQ(FlattenRead(got, got.NonScroll, d), FlattenProject(p.NonScroll.Items(t), p));
        } else {
            EXPECT_TRUE(got.NonScroll.empty());
        }
        // Every scrolling paragraph must carry the topic's indents and tab interval. stoi throws
        // if a property is not a number.
        for (const TParagraph& par : got.Scroll) {
            EXPECT_EQ(par.LeftIndent, std::stoi(want.Props.Values("LeftIdent")));
            EXPECT_EQ(par.RightIndent, std::stoi(want.Props.Values("RightIdent")));
            EXPECT_EQ(par.TabInterval, std::stoi(want.Props.Values("TabStops")));
        }
    }
    // count returns how many names match, so any nonzero count passes: the file must hold the
    // internal file "|bm0".
    EXPECT_TRUE(std::count(c.FileNames.begin(), c.FileNames.end(), "|bm0"));
    fs::remove_all(dir);
}

} // namespace
} // namespace taldrin::hlp
