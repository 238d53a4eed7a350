// The project in memory turned into the neutral description of the help
// file: fonts gathered, jumps resolved to context strings and windows,
// pictures read, and every problem reported with the topic and the place.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <sstream>
#include <tuple>

#include "app/LanguageTable.h"
#include "helpfile/ContextHash.h"
#include "helpfile/HelpCompiler.h"
#include "helpfile/PictureSource.h"
#include "helpfile/TopicChunks.h"
#include "macros/MacroChecker.h"
#include "platform/Progress.h"
#include "project/CommaText.h"
#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

// Windows' usual values of the system colours an element may name.
uint32_t ToRgb(TColor color) {
    if ((color & 0xFF000000u) == 0) return color & 0xFFFFFF;
    switch (color & 0xFF) {
    case 5:
        return 0xFFFFFF; // window
    case 13:
        return 0x800000; // highlight
    case 14:
        return 0xFFFFFF; // highlighted text
    case 15:
        return 0xC0C0C0; // button face
    case 16:
        return 0x808080; // button shadow
    case 17:
        return 0x808080; // grey text
    default:
        return 0x000000; // window text and the rest
    }
}

int32_t Twips(std::string_view text, int32_t fallback) {
    int32_t v = fallback;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Room for the items of a usual paragraph (a few runs of text, format changes
// and hotspots), so that most paragraphs take one allocation for them.
constexpr size_t kItemsReserved = 12;

bool IsMainWindow(const std::string& name) {
    return name.empty() || name == "main";
}

class TBuilder {
  public:
    TBuilder(const THelpSource& source, const TCompileOptions& options, TMessages& messages)
        : S(source), O(options), M(messages) {}

    THelpDocument Build();

  private:
    void Settings();
    void Windows();
    void Contexts();
    // What one thread needs while it makes topics: the warnings of the topic
    // at hand and the format of the element before.
    struct TWork {
        std::vector<std::string>* Warnings = nullptr;
        TChar Last;
        int32_t LastFont = -1;
        void Warn(std::string text) { Warnings->push_back(std::move(text)); }
    };
    void Prepare(TWork& w);
    void Topic(int index, TWork& w);
    std::vector<TParagraph> Content(const TTopicItem& topic, const TTopicItem& settings,
                                    const std::string& where, TWork& w);
    int32_t FontOf(const TChar& e, TWork& w, bool add);
    int32_t NewFontOf(const TChar& e, bool add);
    std::tuple<int32_t, uint8_t, uint8_t, uint32_t> FontKeyOf(const TChar& e) const;
    int32_t LoadPicture(const TChar& e, const std::string& where, TWork& w);
    std::optional<THotspot> HotspotOf(const TChar& e, const std::string& where, TWork& w);
    void CheckMacro(const std::string& macro, const std::string& where, TWork* w);
    std::string Where(int topic) const { return TopicDisplayName(S.Topics, topic); }

    const THelpSource& S;
    const TCompileOptions& O;
    TMessages& M;
    THelpDocument D;
    std::map<std::tuple<int32_t, uint8_t, uint8_t, uint32_t>, int32_t> FFontIndex;
    std::map<std::string, int32_t> FPictureIndex;
    std::vector<std::string> FContexts; // the context string each topic keeps
    std::map<std::string, int32_t> FWindowIndex;
    std::vector<std::vector<std::string>> FWarnings; // per topic, given out in topic order
    std::mutex FMacroLock; // the macro table is not asked from two threads at once
};

void TBuilder::CheckMacro(const std::string& macro, const std::string& where, TWork* w) {
    if (!O.MacroTable) return;
    try {
        std::lock_guard<std::mutex> lock(FMacroLock);
        taldrin::CheckMacro(*O.MacroTable, macro);
    } catch (const EQelError& e) {
        std::string text = where + ": macro \"" + macro + "\" refused: " + e.what();
        if (w)
            w->Warn(std::move(text));
        else
            M.Warning(text);
    }
}

void TBuilder::Settings() {
    const THelpProject& p = S.Session.Project;
    D.Title = p.HelpTitle;
    D.Copyright = p.Copyright;
    if (auto lcid = LanguageLcid(p.Language)) D.Lcid = static_cast<int32_t>(*lcid);
    // The project's text is code page 1252 whatever its language.
    D.Charset = 0;
    std::string_view macros = p.Macros;
    while (!macros.empty()) {
        size_t end = macros.find_first_of("\r\n");
        std::string line(macros.substr(0, end));
        macros = end == std::string_view::npos ? std::string_view{} : macros.substr(end + 1);
        if (line.empty()) continue;
        CheckMacro(line, "startup macros", nullptr);
        D.StartupMacros.push_back(line);
    }
    D.FaceNames = S.Session.FontList;
    if (D.FaceNames.empty()) D.FaceNames.push_back("Arial");
}

void TBuilder::Windows() {
    for (const TWindows& w : S.Session.Windows) {
        TWindowDesc d;
        d.Name = w.WindowType;
        if (d.Name.size() > 8)
            M.Warning("window \"" + w.WindowType +
                      "\": the help file keeps the first 8 characters of its name");
        d.Caption = w.Title;
        d.HasPosition = w.Left > 0 || w.Top > 0 || w.Width > 0 || w.Height > 0;
        auto clamp = [](int32_t v) { return std::min<int32_t>(std::max<int32_t>(v, 0), 1023); };
        d.X = clamp(w.Left);
        d.Y = clamp(2 * w.Top);
        d.Width = clamp(w.Width);
        d.Height = clamp(2 * w.Height);
        d.Maximize = (w.WindowAttributes & waMaximize) != 0;
        d.OnTop = (w.WindowAttributes & waKeepOnTop) != 0;
        d.Rgb = ToRgb(w.Color);
        d.NonScrollRgb = ToRgb(w.NoScrollColor);
        FWindowIndex.emplace(w.WindowType, static_cast<int32_t>(D.Windows.size()));
        D.Windows.push_back(std::move(d));
    }
}

void TBuilder::Contexts() {
    std::map<std::string, int> first;
    std::map<int32_t, int> hashes;
    FContexts.resize(static_cast<size_t>(S.Topics.Count()));
    for (int i = 0; i < S.Topics.Count(); ++i) {
        std::string context = S.Topics.Items(i).GetContext();
        if (context.empty()) {
            M.Warning(Where(i) + ": the topic has no context string; no jump can reach it");
            continue;
        }
        auto [it, fresh] = first.emplace(context, i);
        if (!fresh) {
            M.Warning(Where(i) + ": context string \"" + context + "\" is already used by " +
                      Where(it->second) + ", which keeps it");
            continue;
        }
        // The help file finds topics by the hash of their context string.
        auto [same, unique] = hashes.emplace(ContextHash(context), i);
        if (!unique) {
            M.Warning(Where(i) + ": context string \"" + context +
                      "\" has the same hash as that of " + Where(same->second) +
                      ", which keeps it");
            continue;
        }
        FContexts[static_cast<size_t>(i)] = context;
    }
    const std::string& contents = S.Session.Project.DefaultTopic;
    if (!contents.empty() && first.find(contents) == first.end())
        M.Warning("contents topic \"" + contents +
                  "\" does not exist; the first topic is shown first");
    else
        D.ContentsContext = contents;
}

int32_t TBuilder::FontOf(const TChar& e, TWork& w, bool add) {
    // Neighbouring elements mostly share their format.
    if (w.LastFont >= 0 && e.FontName == w.Last.FontName && e.FontSize == w.Last.FontSize &&
        e.FontStyle == w.Last.FontStyle && e.Color == w.Last.Color)
        return w.LastFont;
    w.Last.FontName = e.FontName;
    w.Last.FontSize = e.FontSize;
    w.Last.FontStyle = e.FontStyle;
    w.Last.Color = e.Color;
    w.LastFont = NewFontOf(e, add);
    return w.LastFont;
}

std::tuple<int32_t, uint8_t, uint8_t, uint32_t> TBuilder::FontKeyOf(const TChar& e) const {
    int32_t face = e.FontName;
    if (face < 0 || static_cast<size_t>(face) >= D.FaceNames.size()) {
        face = S.Session.DefaultFontIndex;
        if (face < 0 || static_cast<size_t>(face) >= D.FaceNames.size()) face = 0;
    }
    uint8_t halfPoints = static_cast<uint8_t>(std::min(2 * e.FontSize, 255));
    uint8_t style = e.FontStyle & 0x0F;
    uint32_t rgb = ToRgb(e.Color);
    return std::make_tuple(face, halfPoints, style, rgb);
}

int32_t TBuilder::NewFontOf(const TChar& e, bool add) {
    auto key = FontKeyOf(e);
    auto [face, halfPoints, style, rgb] = key;
    auto it = FFontIndex.find(key);
    if (it != FFontIndex.end()) return it->second;
    if (!add) return 0; // every format was gathered before the topics are made
    int32_t index = static_cast<int32_t>(D.Fonts.size());
    D.Fonts.push_back(TFontDesc{face, halfPoints, style, rgb});
    FFontIndex.emplace(key, index);
    return index;
}

int32_t TBuilder::LoadPicture(const TChar& e, const std::string& where, TWork& w) {
    const std::string& path = e.BmpName();
    size_t start = path.find_last_of("\\:/");
    std::string name = path.substr(start == std::string::npos ? 0 : start + 1);
    auto known = FPictureIndex.find(path);
    if (known != FPictureIndex.end()) return known->second;
    // Like the outside compiler: the file name in the project's folder,
    // then the path as the element holds it.
    std::string problem = "the file is missing";
    std::optional<TPictureDesc> picture;
    for (const std::string& candidate :
         {(std::filesystem::path(O.ProjectFolder) / name).string(), path}) {
        if (name.empty()) break;
        std::string bytes = ReadWholeFile(candidate);
        if (bytes.empty()) continue;
        picture = ReadBmpFile(bytes, problem);
        if (picture) break;
    }
    if (!picture) {
        const TBitmap* held = e.Bitmap();
        bool useHeld = held && !held->Empty() &&
                       held->Pixels.size() ==
                           static_cast<size_t>(held->Width) * static_cast<size_t>(held->Height);
        w.Warn(where + ": bitmap \"" + path + "\" cannot be read (" + problem + "); " +
               (useHeld ? "the picture kept in the project is used" : "a placeholder is shown"));
        picture = useHeld ? PictureFromBitmap(*held) : PlaceholderPicture();
    }
    int32_t index = static_cast<int32_t>(D.Pictures.size());
    D.Pictures.push_back(std::move(*picture));
    FPictureIndex.emplace(path, index);
    return index;
}

std::optional<THotspot> TBuilder::HotspotOf(const TChar& e, const std::string& where, TWork& w) {
    THotspot h;
    bool popup = e.JumpKind != jkJumpLink;
    switch (e.JumpType) {
    case jtContext: {
        if (e.Jump < 0 || e.Jump >= S.Topics.Count()) {
            w.Warn(where + ": jump to topic " + std::to_string(e.Jump + 1) +
                   ", which does not exist; the text is kept without the jump");
            return std::nullopt;
        }
        std::string context = S.Topics.Items(e.Jump).GetContext();
        if (context.empty()) {
            w.Warn(where + ": jump to " + Where(e.Jump) +
                   ", which has no context string; the text is kept without the jump");
            return std::nullopt;
        }
        h.Kind = popup ? THotspotKind::Popup : THotspotKind::Jump;
        h.Context = context;
        if (!popup) {
            std::string window = e.WindowType();
            if (IsMainWindow(window)) window = S.Topics.Items(e.Jump).WindowType;
            if (!IsMainWindow(window)) {
                auto found = FWindowIndex.find(window);
                if (found == FWindowIndex.end())
                    w.Warn(where + ": jump into window \"" + window +
                           "\", which does not exist; the jump opens the main window");
                else if (found->second > 255) // a jump names its window in one byte
                    w.Warn(where + ": jump into window \"" + window +
                           "\", which comes after the 256th window definition; the jump opens the "
                           "main window");
                else
                    h.Window = found->second;
            }
        }
        return h;
    }
    case jtHelpFile:
        h.Kind = popup ? THotspotKind::FilePopup : THotspotKind::FileJump;
        h.Context = e.HelpContext();
        h.File = e.HelpName();
        return h;
    case jtMacro: {
        std::vector<std::string> macros = SplitCommaText(e.MacroStr());
        for (const std::string& m : macros)
            CheckMacro(m, where, &w);
        h.Kind = THotspotKind::Macro;
        for (size_t i = 0; i < macros.size(); ++i)
            h.Macro += (i ? ";" : "") + macros[i];
        return h;
    }
    case jtNone:
        break;
    }
    return std::nullopt;
}

std::vector<TParagraph> TBuilder::Content(const TTopicItem& topic, const TTopicItem& settings,
                                          const std::string& where, TWork& w) {
    TParagraph proto;
    proto.LeftIndent = Twips(settings.Props.ValueView("LeftIdent"), S.Session.Project.LeftIdent);
    proto.RightIndent = Twips(settings.Props.ValueView("RightIdent"), S.Session.Project.RightIdent);
    proto.TabInterval = Twips(settings.Props.ValueView("TabStops"), S.Session.Project.TabStops);
    std::vector<TParagraph> out;
    TParagraph par = proto;
    par.Items.reserve(kItemsReserved);
    int32_t font = -1;
    bool inHotspot = false;
    const TChar* hotspotOwner = nullptr;
    const TChar* refused = nullptr;
    auto closeHotspot = [&] {
        if (inHotspot) par.Items.push_back(TItem{TItemKind::HotspotEnd});
        inHotspot = false;
        hotspotOwner = nullptr;
    };
    auto text = [&](char c) {
        if (par.Items.empty() || par.Items.back().Kind != TItemKind::Text)
            par.Items.push_back(TItem{TItemKind::Text});
        par.Items.back().Text += c;
    };
    auto sameTarget = [](const TChar& a, const TChar& b) {
        return a.JumpType == b.JumpType && a.JumpKind == b.JumpKind && a.Jump == b.Jump &&
               a.HelpName() == b.HelpName() && a.HelpContext() == b.HelpContext() &&
               a.MacroStr() == b.MacroStr() && a.WindowType() == b.WindowType();
    };
    // An ordinary character in the format of the one before: by far the most
    // common element, gathered in runs straight into the text item.
    auto plain = [&](const TChar& e) {
        return e.Kind == ckChar && e.JumpType == jtNone && e.Ch != chEnd && e.Ch != chTab &&
               e.Ch != chLineBreak && e.Ch != chParagraph && e.FontName == w.Last.FontName &&
               e.FontSize == w.Last.FontSize && e.FontStyle == w.Last.FontStyle &&
               e.Color == w.Last.Color;
    };
    const TCharList& chars = topic.Chars;
    size_t next = 0;
    for (std::span<const TChar> part : {chars.Front(), chars.Back()})
        for (size_t k = 0; k < part.size();) {
            if (!inHotspot && !refused && font >= 0 && font == w.LastFont && plain(part[k])) {
                size_t run = k + 1;
                while (run < part.size() && plain(part[run]))
                    ++run;
                if (par.Items.empty() || par.Items.back().Kind != TItemKind::Text)
                    par.Items.push_back(TItem{TItemKind::Text});
                std::string& s = par.Items.back().Text;
                size_t at = s.size();
                s.resize(at + (run - k));
                for (size_t i = k; i < run; ++i)
                    s[at + (i - k)] = static_cast<char>(part[i].Ch);
                next += run - k;
                k = run;
                continue;
            }
            const TChar& e = part[k++];
            const size_t j = next++;
            auto here = [&] { return where + ", element " + std::to_string(j + 1); };
            bool isBreak = e.Kind == ckChar && (e.Ch == chEnd || e.Ch == chParagraph);
            // A hotspot ends where its target changes or an ordinary element comes.
            if (inHotspot && (!e.IsHotspot() || isBreak || !sameTarget(*hotspotOwner, e)))
                closeHotspot();
            if (isBreak) {
                out.push_back(std::move(par));
                par = proto;
                par.Items.reserve(kItemsReserved);
                font = -1;
                continue;
            }
            int32_t f = FontOf(e, w, false);
            if (f != font) {
                TItem item{TItemKind::Font};
                item.Font = f;
                par.Items.push_back(std::move(item));
                font = f;
            }
            // A hotspot whose target was refused is reported once, not per element.
            if (refused && !(e.IsHotspot() && sameTarget(*refused, e))) refused = nullptr;
            if (!inHotspot && !refused && e.IsHotspot() && e.Kind != ckButton) {
                refused = &e;
                if (auto h = HotspotOf(e, here(), w)) {
                    refused = nullptr;
                    TItem item{TItemKind::HotspotStart};
                    item.Hotspot = std::make_shared<THotspot>(std::move(*h));
                    par.Items.push_back(std::move(item));
                    inHotspot = true;
                    hotspotOwner = &e;
                }
            }
            if (e.Kind == ckBitmap) {
                TItem item{TItemKind::Picture};
                item.Picture = FPictureIndex.at(e.BmpName());
                par.Items.push_back(std::move(item));
            } else if (e.Kind == ckButton) {
                TItem item{TItemKind::Button};
                item.Text = e.HelpName();
                std::string_view lines = e.MacroStr();
                while (!lines.empty()) {
                    size_t end = lines.find_first_of("\r\n");
                    std::string line(lines.substr(0, end));
                    lines =
                        end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
                    if (line.empty()) continue;
                    CheckMacro(line, here(), &w);
                    item.Macro += (item.Macro.empty() ? "" : ":") + line;
                }
                par.Items.push_back(std::move(item));
            } else if (e.Ch == chTab) {
                par.Items.push_back(TItem{TItemKind::Tab});
            } else if (e.Ch == chLineBreak) {
                par.Items.push_back(TItem{TItemKind::LineBreak});
            } else {
                text(static_cast<char>(e.Ch));
            }
        }
    closeHotspot();
    if (!par.Items.empty() || out.empty()) out.push_back(std::move(par));
    return out;
}

void TBuilder::Topic(int index, TWork& w) {
    const TTopicItem& t = S.Topics.Items(index);
    std::string where = Where(index);
    TTopicDesc d;
    d.Context = FContexts[static_cast<size_t>(index)];
    d.Title = t.Title;
    std::string keywords = t.Keywords;
    for (char& c : keywords)
        if (c == '\r') c = ';';
    for (const std::string& item : SplitCommaText(keywords)) {
        std::string_view rest = item;
        while (!rest.empty()) {
            size_t end = rest.find(';');
            std::string_view k = rest.substr(0, end);
            while (!k.empty() && static_cast<unsigned char>(k.front()) <= 32)
                k.remove_prefix(1);
            while (!k.empty() && static_cast<unsigned char>(k.back()) <= 32)
                k.remove_suffix(1);
            if (!k.empty()) d.Keywords.emplace_back(k);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
    }
    for (const std::string& m : SplitCommaText(t.Macros)) {
        CheckMacro(m, where + ", topic macros", &w);
        d.Macros.push_back(m);
    }
    for (const std::string& f : SplitCommaText(t.Footnotes)) {
        size_t close = f.find('}');
        if (f.size() < 2 || f[0] != '{' || close == std::string::npos) continue;
        std::string mark = f.substr(1, close - 1);
        std::string text = f.substr(close + 1);
        if (mark != "+") continue;
        d.InBrowse = true;
        size_t colon = text.rfind(':');
        d.BrowseGroup = colon == std::string::npos ? "" : text.substr(0, colon);
        d.BrowseOrder = colon == std::string::npos ? text : text.substr(colon + 1);
    }
    d.ContextNumber = t.ContextNumber;
    if (t.NonScroll && index < S.NonScroll.Count())
        d.NonScroll = Content(S.NonScroll.Items(index), t, where + ", non-scrolling region", w);
    d.Scroll = Content(t, t, where, w);
    D.Topics[static_cast<size_t>(index)] = std::move(d);
}

// Every format and picture in order first, so that the numbers they get do
// not depend on which thread meets them first. The topics are read side by
// side, each noting its formats in the order they first come and its
// pictures; the notes are then taken in topic order, which numbers them as
// one pass through the whole project would.
void TBuilder::Prepare(TWork& w) {
    using TFontKey = std::tuple<int32_t, uint8_t, uint8_t, uint32_t>;
    struct TPictureAt {
        const TChar* Element;
        bool NonScroll;
        size_t Number; // of the element, from 1
    };
    struct TNotes {
        std::vector<const TChar*> Formats; // one element of each format, first first
        std::vector<TPictureAt> Pictures;
    };
    const int count = S.Topics.Count();
    std::vector<TNotes> notes(static_cast<size_t>(count));
    ForTopicChunks(count, [&](int begin, int end, TChunkProgress&) {
        std::vector<TFontKey> seen;
        for (int i = begin; i < end; ++i) {
            TNotes& n = notes[static_cast<size_t>(i)];
            seen.clear();
            const TChar* last = nullptr;
            auto scan = [&](const TTopicItem& topic, bool nonScroll) {
                size_t j = 0;
                for (std::span<const TChar> part : {topic.Chars.Front(), topic.Chars.Back()})
                    for (const TChar& e : part) {
                        ++j;
                        if (e.Kind == ckChar && (e.Ch == chEnd || e.Ch == chParagraph)) continue;
                        if (e.Kind == ckBitmap) n.Pictures.push_back({&e, nonScroll, j});
                        // Neighbouring elements mostly share their format.
                        if (last && e.FontName == last->FontName && e.FontSize == last->FontSize &&
                            e.FontStyle == last->FontStyle && e.Color == last->Color)
                            continue;
                        last = &e;
                        TFontKey key = FontKeyOf(e);
                        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
                        seen.push_back(key);
                        n.Formats.push_back(&e);
                    }
            };
            const TTopicItem& t = S.Topics.Items(i);
            if (t.NonScroll && i < S.NonScroll.Count()) scan(S.NonScroll.Items(i), true);
            scan(t, false);
        }
    });
    for (int i = 0; i < count; ++i) {
        w.Warnings = &FWarnings[static_cast<size_t>(i)];
        const TNotes& n = notes[static_cast<size_t>(i)];
        for (const TChar* e : n.Formats)
            NewFontOf(*e, true);
        for (const TPictureAt& p : n.Pictures)
            if (!FPictureIndex.count(p.Element->BmpName()))
                LoadPicture(*p.Element,
                            Where(i) + (p.NonScroll ? ", non-scrolling region" : "") +
                                ", element " + std::to_string(p.Number),
                            w);
    }
}

THelpDocument TBuilder::Build() {
    Settings();
    Windows();
    Contexts();
    const int count = S.Topics.Count();
    FWarnings.resize(static_cast<size_t>(count));
    D.Topics.resize(static_cast<size_t>(count));
    TWork prepare;
    Prepare(prepare);
    ForTopicChunks(
        count,
        [this](int begin, int end, TChunkProgress& progress) {
            TWork w;
            for (int i = begin; i < end; ++i) {
                w.Warnings = &FWarnings[static_cast<size_t>(i)];
                Topic(i, w);
                progress.TopicFinished();
            }
        },
        [this](int finished) {
            if (O.Progress) O.Progress->StepBy(finished);
        });
    for (const std::vector<std::string>& warnings : FWarnings)
        for (const std::string& text : warnings)
            M.Warning(text);
    return std::move(D);
}

} // namespace

THelpDocument BuildHelpDocument(const THelpSource& source, const TCompileOptions& options,
                                TMessages& messages) {
    return TBuilder(source, options, messages).Build();
}

} // namespace taldrin::hlp
