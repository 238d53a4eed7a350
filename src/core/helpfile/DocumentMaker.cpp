// The document's settings, windows and context strings, the formats and
// pictures numbered for the whole file, and the topics made on all cores.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/LanguageTable.h"
#include "helpfile/ContextHash.h"
#include "helpfile/DocumentMaker.h"
#include "helpfile/PictureSource.h"
#include "helpfile/TopicStages.h"
#include "macros/MacroChecker.h"
#include "platform/Progress.h"
#include "util/Errors.h"

namespace taldrin::hlp {

namespace {

// An empty result stands both for a file that cannot be opened and for an empty one; LoadPicture
// treats either as unreadable and tries its next candidate.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

// Without a macro table nothing is checked. The lock keeps topics made on several threads from
// asking the table at once. A refusal becomes a warning in the topic's own list when `w` is given,
// so Finish reports it in topic order; the startup macros pass null and warn at once.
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

// The language number is set only for a known language, otherwise Lcid keeps its default. A
// refused startup macro is still kept, after its warning.
void TDocumentMaker::Settings() {
    const THelpProject& p = S.Session.Project;
    D.Title = p.HelpTitle;
    D.Copyright = p.Copyright;
    if (auto lcid = LanguageLcid(p.Language)) D.Lcid = static_cast<int32_t>(*lcid);
    // The project's text is code page 1252 whatever its language.
    D.Charset = 0;
    std::string_view macros = p.Macros;
    // Lines end at CR or LF, so "A\r\nB" gives "A", then an empty line between CR and LF that is
    // skipped, then "B".
    while (!macros.empty()) {
        size_t end = macros.find_first_of("\r\n");
        std::string line(macros.substr(0, end));
        macros = end == std::string_view::npos ? std::string_view{} : macros.substr(end + 1);
        if (line.empty()) continue;
        CheckMacro(line, TPlace{}, nullptr);
        D.StartupMacros.push_back(line);
    }
    D.FaceNames = S.Session.FontList;
    // An empty font list gets one face, so the face list is never empty.
    if (D.FaceNames.empty()) D.FaceNames.push_back("Arial");
}

// A name over 8 characters is warned about but stored whole.
void TDocumentMaker::Windows() {
    for (const TWindows& w : S.Session.Windows) {
        TWindowDesc d;
        d.Name = w.WindowType;
        if (d.Name.size() > 8)
            M.Warning("window \"" + w.WindowType +
                      "\": the help file keeps the first 8 characters of its name");
        d.Caption = w.Title;
        // Any positive coordinate marks the window as placed. Each value is clamped to 0..1023,
        // and the top and height are doubled first: a height of 600 becomes 1200 and is clamped to
        // 1023.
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
        // For a window type given twice, emplace keeps the first index, while both windows are
        // still added.
        FWindowIndex.emplace(w.WindowType, static_cast<int32_t>(D.Windows.size()));
        D.Windows.push_back(std::move(d));
    }
}

// FTopicContexts keeps every topic's string as it stands. FContexts keeps only those the topic
// owns: it stays empty for a topic with no string, one whose string an earlier topic already uses,
// or one whose hash an earlier topic already holds. In each conflict the first topic in order
// wins.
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
    // An empty contents string is stored as it is, which means the first topic. A name matching no
    // topic's string leaves ContentsContext empty too, after a warning.
    const std::string& contents = S.Session.Project.DefaultTopic;
    if (!contents.empty() && first.find(contents) == first.end())
        M.Warning("contents topic \"" + contents +
                  "\" does not exist; the first topic is shown first");
    else
        D.ContentsContext = contents;
}

// A key seen for the first time gets the next index at the end of D.Fonts. Since Number calls this
// in topic order, the numbers follow the order in which formats first appear.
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
    // Only the part after the last backslash, colon or slash is the file name: "C:\pics\a.bmp"
    // gives "a.bmp".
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
        // With no file name neither candidate is read, and the problem stays "the file is
        // missing".
        if (name.empty()) break;
        std::string bytes = ReadWholeFile(candidate);
        // An empty read skips to the next candidate. ReadBmpFile puts its reason in `problem` when
        // it refuses the bytes.
        if (bytes.empty()) continue;
        picture = ReadBmpFile(bytes, problem);
        if (picture) break;
    }
    if (!picture) {
        const TBitmap* held = e.Bitmap();
        // The picture kept in the project is used only when it has pixels and exactly Width times
        // Height of them; otherwise a placeholder takes the slot.
        bool useHeld = held && !held->Empty() &&
                       held->Pixels.size() ==
                           static_cast<size_t>(held->Width) * static_cast<size_t>(held->Height);
        warnings.push_back(
            where.Text() + ": bitmap \"" + path + "\" cannot be read (" + problem + "); " +
            (useHeld ? "the picture kept in the project is used" : "a placeholder is shown"));
        picture = useHeld ? PictureFromBitmap(*held) : PlaceholderPicture();
    }
    int32_t index = static_cast<int32_t>(D.Pictures.size());
    D.Pictures.push_back(std::move(*picture));
    // The index is stored under the full path, so every later use of the same path gets it again
    // without a second warning.
    FPictureIndex.emplace(path, index);
    return index;
}

// The formats and pictures of a topic get the numbers of the whole file once
// every topic is made. Taken in topic order, they are numbered as one pass
// through the project would number them, whichever thread made which topic.
void TDocumentMaker::Number(int index) {
    TTopicNotes& n = FNotes[static_cast<size_t>(index)];
    // Notes number formats and pictures per topic from 0; these vectors map each topic number to
    // its number for the whole file.
    std::vector<int32_t> fonts(n.Fonts.size());
    for (size_t k = 0; k < n.Fonts.size(); ++k)
        fonts[k] = GlobalFont(n.Fonts[k]);
    std::vector<int32_t> pictures(n.Pictures.size());
    for (size_t k = 0; k < n.Pictures.size(); ++k) {
        const TPictureAt& p = n.Pictures[k];
        // A picture already loaded, by this topic or an earlier one, is reused; otherwise it is
        // loaded now, and any warning goes to this topic's picture list.
        auto known = FPictureIndex.find(p.Element->BmpName());
        pictures[k] =
            known != FPictureIndex.end()
                ? known->second
                : LoadPicture(*p.Element,
                              TPlace{&S.Topics, index, p.NonScroll ? ", non-scrolling region" : "",
                                     p.Number},
                              FPictureWarnings[static_cast<size_t>(index)]);
    }
    // Font and picture items still hold the topic's own numbers; they are rewritten in place to
    // the file's numbers.
    for (TItem& item : D.Topics[static_cast<size_t>(index)].Items)
        if (item.Kind == TItemKind::Font)
            item.Value = fonts[static_cast<size_t>(item.Value)];
        else if (item.Kind == TItemKind::Picture)
            item.Value = pictures[static_cast<size_t>(item.Value)];
    // The notes are no longer needed once numbered, so their memory is freed.
    n = {};
}

// Settings, windows and contexts must come first: topics look up the window index and kept context
// strings. The per-topic vectors are sized here so that each thread later writes only its own slot
// and no vector grows while threads run.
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
    // Each topic's warnings go to its own slot, so threads never share a list.
    w.Warnings = &FWarnings[static_cast<size_t>(index)];
    Topic(index, w);
}

void TDocumentMaker::MakeAllTopics() {
    const size_t count = static_cast<size_t>(S.Topics.Count());
    // Content on every core, numbering in topic order on the calling thread.
    RunTopicStages(count,
                   {{[this](size_t t) { MakeTopicContent(static_cast<int>(t)); },
                     std::max(std::thread::hardware_concurrency(), 1u)},
                    {[this](size_t t) {
                        // Progress moves once per numbered topic, on the thread that numbers.
                        Number(static_cast<int>(t));
                        if (O.Progress) O.Progress->StepBy(1);
                    }}},
                   TopicsWorthThreads(count));
}

// For each topic, its picture warnings come before its other warnings, and topics are reported in
// order, whichever thread made them.
void TDocumentMaker::Finish() {
    for (size_t i = 0; i < FWarnings.size(); ++i) {
        for (const std::string& text : FPictureWarnings[i])
            M.Warning(text);
        for (const std::string& text : FWarnings[i])
            M.Warning(text);
    }
}

} // namespace taldrin::hlp
