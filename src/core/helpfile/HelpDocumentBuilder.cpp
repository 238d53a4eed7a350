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
#include "helpfile/HelpDocumentBuilder.h"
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

bool IsMainWindow(const std::string& name) {
    return name.empty() || name == "main";
}

// Where a problem is: put into words only when there is one to report, as
// most places never need it.
struct TPlace {
    const TTopics* Topics = nullptr; // null: the startup macros
    int Topic = 0;
    const char* Part = "";           // ", non-scrolling region", ", topic macros"
    size_t Element = 0;              // from 1; 0 = the topic or part as a whole
    std::string Text() const {
        std::string s = Topics ? TopicDisplayName(*Topics, Topic) : "startup macros";
        s += Part;
        if (Element) s += ", element " + std::to_string(Element);
        return s;
    }
};

} // namespace

class TDocumentMaker {
  public:
    TDocumentMaker(const THelpSource& source, const TCompileOptions& options, TMessages& messages)
        : S(source), O(options), M(messages) {}

    THelpDocument& Start();
    void MakeTopicContent(int index);
    void NumberTopic(int index) { Number(index); }
    void MakeAllTopics();
    void Finish();
    THelpDocument& Document() { return D; }

  private:
    void Settings();
    void Windows();
    void Contexts();
    using TFontKey = std::tuple<int32_t, uint8_t, uint8_t, uint32_t>;
    struct TPictureAt {
        const TChar* Element;
        bool NonScroll;
        size_t Number; // of the element, from 1
    };
    // What a topic leaves for the numbering done once all topics are made:
    // its formats and its pictures, each in the order it first comes.
    struct TTopicNotes {
        std::vector<TFontKey> Fonts;
        std::vector<TPictureAt> Pictures;
    };
    // What one thread needs while it makes topics: the topic at hand, its
    // notes and warnings, and the format of the element before.
    struct TWork {
        std::vector<std::string>* Warnings = nullptr;
        TTopicNotes* Notes = nullptr;
        TChar Last;
        int32_t LastFont = -1; // the topic's own number of the format
        void Warn(std::string text) { Warnings->push_back(std::move(text)); }
    };
    void Topic(int index, TWork& w);
    void Content(const TTopicItem& topic, const TTopicItem& settings, bool nonScroll,
                 const TPlace& where, TWork& w, TTopicDesc& d,
                 std::vector<TParagraph>& region);
    void Number(int index);
    int32_t FontOf(const TChar& e, TWork& w);
    int32_t GlobalFont(const TFontKey& key);
    TFontKey FontKeyOf(const TChar& e) const;
    int32_t LoadPicture(const TChar& e, const TPlace& where,
                        std::vector<std::string>& warnings);
    std::optional<THotspot> HotspotOf(const TChar& e, const TPlace& where, TWork& w);
    void CheckMacro(const std::string& macro, const TPlace& where, TWork* w);
    std::string Where(int topic) const { return TopicDisplayName(S.Topics, topic); }

    const THelpSource S; // references only: kept by value, so a temporary may be given
    const TCompileOptions O;
    TMessages& M;
    THelpDocument D;
    std::map<TFontKey, int32_t> FFontIndex;
    std::map<std::string, int32_t> FPictureIndex;
    std::vector<std::string> FTopicContexts; // each topic's context string, as it stands
    std::vector<std::string> FContexts;      // the context string each topic keeps
    std::map<std::string, int32_t> FWindowIndex;
    std::vector<TTopicNotes> FNotes;
    // Per topic, given out in topic order: those of its pictures first.
    std::vector<std::vector<std::string>> FPictureWarnings, FWarnings;
    std::mutex FMacroLock; // the macro table is not asked from two threads at once
};

void TDocumentMaker::CheckMacro(const std::string& macro, const TPlace& where, TWork* w) {
    if (!O.MacroTable) return;
    try {
        std::lock_guard<std::mutex> lock(FMacroLock);
        taldrin::CheckMacro(*O.MacroTable, macro);
    } catch (const EQelError& e) {
        std::string text = where.Text() + ": macro \"" + macro + "\" refused: " + e.what();
        if (w)
            w->Warn(std::move(text));
        else
            M.Warning(text);
    }
}

void TDocumentMaker::Settings() {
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
        CheckMacro(line, TPlace{}, nullptr);
        D.StartupMacros.push_back(line);
    }
    D.FaceNames = S.Session.FontList;
    if (D.FaceNames.empty()) D.FaceNames.push_back("Arial");
}

void TDocumentMaker::Windows() {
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

void TDocumentMaker::Contexts() {
    std::map<std::string, int> first;
    std::map<int32_t, int> hashes;
    FContexts.resize(static_cast<size_t>(S.Topics.Count()));
    FTopicContexts.resize(static_cast<size_t>(S.Topics.Count()));
    for (int i = 0; i < S.Topics.Count(); ++i) {
        const std::string& context = FTopicContexts[static_cast<size_t>(i)] =
            S.Topics.Items(i).GetContext();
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

int32_t TDocumentMaker::FontOf(const TChar& e, TWork& w) {
    // Neighbouring elements mostly share their format.
    if (w.LastFont >= 0 && e.FontName == w.Last.FontName && e.FontSize == w.Last.FontSize &&
        e.FontStyle == w.Last.FontStyle && e.Color == w.Last.Color)
        return w.LastFont;
    w.Last.FontName = e.FontName;
    w.Last.FontSize = e.FontSize;
    w.Last.FontStyle = e.FontStyle;
    w.Last.Color = e.Color;
    // A topic uses a few formats: looked up in its own short list.
    TFontKey key = FontKeyOf(e);
    std::vector<TFontKey>& fonts = w.Notes->Fonts;
    auto it = std::find(fonts.begin(), fonts.end(), key);
    w.LastFont = static_cast<int32_t>(it - fonts.begin());
    if (it == fonts.end()) fonts.push_back(key);
    return w.LastFont;
}

TDocumentMaker::TFontKey TDocumentMaker::FontKeyOf(const TChar& e) const {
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

int32_t TDocumentMaker::GlobalFont(const TFontKey& key) {
    auto [it, fresh] = FFontIndex.emplace(key, static_cast<int32_t>(D.Fonts.size()));
    if (fresh) {
        auto [face, halfPoints, style, rgb] = key;
        D.Fonts.push_back(TFontDesc{face, halfPoints, style, rgb});
    }
    return it->second;
}

int32_t TDocumentMaker::LoadPicture(const TChar& e, const TPlace& where,
                              std::vector<std::string>& warnings) {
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
        warnings.push_back(where.Text() + ": bitmap \"" + path + "\" cannot be read (" + problem + "); " +
               (useHeld ? "the picture kept in the project is used" : "a placeholder is shown"));
        picture = useHeld ? PictureFromBitmap(*held) : PlaceholderPicture();
    }
    int32_t index = static_cast<int32_t>(D.Pictures.size());
    D.Pictures.push_back(std::move(*picture));
    FPictureIndex.emplace(path, index);
    return index;
}

std::optional<THotspot> TDocumentMaker::HotspotOf(const TChar& e, const TPlace& where, TWork& w) {
    THotspot h;
    bool popup = e.JumpKind != jkJumpLink;
    switch (e.JumpType) {
    case jtContext: {
        if (e.Jump < 0 || e.Jump >= S.Topics.Count()) {
            w.Warn(where.Text() + ": jump to topic " + std::to_string(e.Jump + 1) +
                   ", which does not exist; the text is kept without the jump");
            return std::nullopt;
        }
        const std::string& context = FTopicContexts[static_cast<size_t>(e.Jump)];
        if (context.empty()) {
            w.Warn(where.Text() + ": jump to " + Where(e.Jump) +
                   ", which has no context string; the text is kept without the jump");
            return std::nullopt;
        }
        h.Kind = popup ? THotspotKind::Popup : THotspotKind::Jump;
        h.Context = context;
        if (!popup) {
            const std::string& own = e.WindowType();
            const std::string& window =
                IsMainWindow(own) ? S.Topics.Items(e.Jump).WindowType : own;
            if (!IsMainWindow(window)) {
                auto found = FWindowIndex.find(window);
                if (found == FWindowIndex.end())
                    w.Warn(where.Text() + ": jump into window \"" + window +
                           "\", which does not exist; the jump opens the main window");
                else if (found->second > 255) // a jump names its window in one byte
                    w.Warn(where.Text() + ": jump into window \"" + window +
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

void TDocumentMaker::Content(const TTopicItem& topic, const TTopicItem& settings,
                             bool nonScroll, const TPlace& where, TWork& w, TTopicDesc& d,
                             std::vector<TParagraph>& region) {
    const int32_t left =
        Twips(settings.Props.ValueView("LeftIdent"), S.Session.Project.LeftIdent);
    const int32_t right =
        Twips(settings.Props.ValueView("RightIdent"), S.Session.Project.RightIdent);
    const int32_t tabs = Twips(settings.Props.ValueView("TabStops"), S.Session.Project.TabStops);
    TParagraphAppender par(d, region);
    par.Begin(left, right, tabs);
    int32_t font = -1;
    bool inHotspot = false;
    const TChar* hotspotOwner = nullptr;
    const TChar* refused = nullptr;
    auto closeHotspot = [&] {
        if (inHotspot) par.Add(TItemKind::HotspotEnd);
        inHotspot = false;
        hotspotOwner = nullptr;
    };
    auto sameTarget = [](const TChar& a, const TChar& b) {
        return a.JumpType == b.JumpType && a.JumpKind == b.JumpKind && a.Jump == b.Jump &&
               a.HelpName() == b.HelpName() && a.HelpContext() == b.HelpContext() &&
               a.MacroStr() == b.MacroStr() && a.WindowType() == b.WindowType();
    };
    // An ordinary character in the format of the one before, inside the same
    // hotspot or outside any: by far the most common element, gathered in
    // runs straight into the text item. The test is made without a branch
    // for each of its parts: the elements of a topic mix too many kinds for
    // branches to be foreseen, and a mispredicted one costs more than the
    // whole test.
    auto plainRun = [&](std::span<const TChar> part, size_t k) {
        const int32_t face = w.Last.FontName;
        const uint8_t size = w.Last.FontSize;
        const TFontStyles style = w.Last.FontStyle;
        const TColor color = w.Last.Color;
        auto sameLook = [&](const TChar& e) {
            return (e.Kind == ckChar) & (e.Ch != chEnd) & (e.Ch != chTab) &
                   (e.Ch != chLineBreak) & (e.Ch != chParagraph) & (e.FontName == face) &
                   (e.FontSize == size) & (e.FontStyle == style) & (e.Color == color);
        };
        size_t run = k;
        if (!inHotspot) {
            while (run < part.size() && (sameLook(part[run]) & (part[run].JumpType == jtNone)))
                ++run;
        } else {
            while (run < part.size() && sameLook(part[run]) && part[run].IsHotspot() &&
                   sameTarget(*hotspotOwner, part[run]))
                ++run;
        }
        return run;
    };
    const TCharList& chars = topic.Chars;
    size_t next = 0;
    for (std::span<const TChar> part : {chars.Front(), chars.Back()})
        for (size_t k = 0; k < part.size();) {
            if (!refused && font >= 0 && font == w.LastFont) {
                size_t run = plainRun(part, k);
                if (run > k) {
                    char* text = par.GrowText(run - k);
                    for (size_t i = k; i < run; ++i)
                        *text++ = static_cast<char>(part[i].Ch);
                    next += run - k;
                    k = run;
                    continue;
                }
            }
            const TChar& e = part[k++];
            const size_t j = next++;
            auto here = [&] {
                TPlace at = where;
                at.Element = j + 1;
                return at;
            };
            bool isBreak = e.Kind == ckChar && (e.Ch == chEnd || e.Ch == chParagraph);
            // A hotspot ends where its target changes or an ordinary element comes.
            if (inHotspot && (!e.IsHotspot() || isBreak || !sameTarget(*hotspotOwner, e)))
                closeHotspot();
            if (isBreak) {
                par.Begin(left, right, tabs);
                font = -1;
                continue;
            }
            int32_t f = FontOf(e, w);
            if (f != font) {
                par.Add(TItemKind::Font, f);
                font = f;
            }
            // A hotspot whose target was refused is reported once, not per element.
            if (refused && !(e.IsHotspot() && sameTarget(*refused, e))) refused = nullptr;
            if (!inHotspot && !refused && e.IsHotspot() && e.Kind != ckButton) {
                refused = &e;
                if (auto h = HotspotOf(e, here(), w)) {
                    refused = nullptr;
                    par.AddHotspotStart(std::move(*h));
                    inHotspot = true;
                    hotspotOwner = &e;
                }
            }
            if (e.Kind == ckBitmap) {
                // Numbered within the topic until every topic is made.
                std::vector<TPictureAt>& pictures = w.Notes->Pictures;
                par.Add(TItemKind::Picture, static_cast<int32_t>(pictures.size()));
                pictures.push_back({&e, nonScroll, j + 1});
            } else if (e.Kind == ckButton) {
                TButtonDesc button;
                button.Caption = e.HelpName();
                std::string_view lines = e.MacroStr();
                while (!lines.empty()) {
                    size_t end = lines.find_first_of("\r\n");
                    std::string line(lines.substr(0, end));
                    lines =
                        end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
                    if (line.empty()) continue;
                    CheckMacro(line, here(), &w);
                    button.Macro += (button.Macro.empty() ? "" : ":") + line;
                }
                par.AddButton(std::move(button));
            } else if (e.Ch == chTab) {
                par.Add(TItemKind::Tab);
            } else if (e.Ch == chLineBreak) {
                par.Add(TItemKind::LineBreak);
            } else {
                *par.GrowText(1) = static_cast<char>(e.Ch);
            }
        }
    closeHotspot();
    // The last paragraph is kept when it has items, or when it is the only one.
    if (!par.HasItems() && region.size() > 1) region.pop_back();
}

void TDocumentMaker::Topic(int index, TWork& w) {
    const TTopicItem& t = S.Topics.Items(index);
    const TPlace where{&S.Topics, index};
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
        CheckMacro(m, TPlace{&S.Topics, index, ", topic macros"}, &w);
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
    w.Notes = &FNotes[static_cast<size_t>(index)];
    w.LastFont = -1;
    // One character of text per element at most: the topic's text takes one
    // allocation.
    size_t elements = t.Chars.size();
    if (t.NonScroll && index < S.NonScroll.Count()) {
        const TTopicItem& region = S.NonScroll.Items(index);
        elements += region.Chars.size();
        d.Text.reserve(elements);
        d.Items.reserve(elements / 16 + 8);
        Content(region, t, true, TPlace{&S.Topics, index, ", non-scrolling region"}, w, d,
                d.NonScroll);
    } else {
        d.Text.reserve(elements);
        d.Items.reserve(elements / 16 + 8);
    }
    Content(t, t, false, where, w, d, d.Scroll);
    D.Topics[static_cast<size_t>(index)] = std::move(d);
}

// The formats and pictures of a topic get the numbers of the whole file once
// every topic is made. Taken in topic order, they are numbered as one pass
// through the project would number them, whichever thread made which topic.
void TDocumentMaker::Number(int index) {
    TTopicNotes& n = FNotes[static_cast<size_t>(index)];
    std::vector<int32_t> fonts(n.Fonts.size());
    for (size_t k = 0; k < n.Fonts.size(); ++k)
        fonts[k] = GlobalFont(n.Fonts[k]);
    std::vector<int32_t> pictures(n.Pictures.size());
    for (size_t k = 0; k < n.Pictures.size(); ++k) {
        const TPictureAt& p = n.Pictures[k];
        auto known = FPictureIndex.find(p.Element->BmpName());
        pictures[k] = known != FPictureIndex.end()
                          ? known->second
                          : LoadPicture(*p.Element,
                                        TPlace{&S.Topics, index,
                                               p.NonScroll ? ", non-scrolling region" : "",
                                               p.Number},
                                        FPictureWarnings[static_cast<size_t>(index)]);
    }
    for (TItem& item : D.Topics[static_cast<size_t>(index)].Items)
        if (item.Kind == TItemKind::Font)
            item.Value = fonts[static_cast<size_t>(item.Value)];
        else if (item.Kind == TItemKind::Picture)
            item.Value = pictures[static_cast<size_t>(item.Value)];
    n = {};
}

THelpDocument& TDocumentMaker::Start() {
    Settings();
    Windows();
    Contexts();
    const size_t count = static_cast<size_t>(S.Topics.Count());
    FWarnings.resize(count);
    FPictureWarnings.resize(count);
    FNotes.resize(count);
    D.Topics.resize(count);
    return D;
}

void TDocumentMaker::MakeTopicContent(int index) {
    TWork w;
    w.Warnings = &FWarnings[static_cast<size_t>(index)];
    Topic(index, w);
}

void TDocumentMaker::MakeAllTopics() {
    const int count = S.Topics.Count();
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
    for (int i = 0; i < count; ++i)
        Number(i);
}

void TDocumentMaker::Finish() {
    for (size_t i = 0; i < FWarnings.size(); ++i) {
        for (const std::string& text : FPictureWarnings[i])
            M.Warning(text);
        for (const std::string& text : FWarnings[i])
            M.Warning(text);
    }
}

THelpDocumentBuilder::THelpDocumentBuilder(const THelpSource& source,
                                           const TCompileOptions& options, TMessages& messages)
    : FBuilder(std::make_unique<TDocumentMaker>(source, options, messages)) {}

THelpDocumentBuilder::~THelpDocumentBuilder() = default;

THelpDocument& THelpDocumentBuilder::Start() {
    return FBuilder->Start();
}

void THelpDocumentBuilder::MakeTopicContent(int index) {
    FBuilder->MakeTopicContent(index);
}

void THelpDocumentBuilder::NumberTopic(int index) {
    FBuilder->NumberTopic(index);
}

void THelpDocumentBuilder::MakeAllTopics() {
    FBuilder->MakeAllTopics();
}

void THelpDocumentBuilder::Finish() {
    FBuilder->Finish();
}

THelpDocument BuildHelpDocument(const THelpSource& source, const TCompileOptions& options,
                                TMessages& messages) {
    THelpDocumentBuilder builder(source, options, messages);
    THelpDocument& document = builder.Start();
    builder.MakeAllTopics();
    builder.Finish();
    return std::move(document);
}

} // namespace taldrin::hlp
