// A topic made from the project's elements: its title, keywords, macros and
// browse place, and the paragraphs of both regions with their runs of text,
// format changes, hotspots, pictures and buttons.
#include <algorithm>
#include <charconv>
#include <span>

#include "helpfile/DocumentMaker.h"
#include "project/CommaText.h"

namespace taldrin::hlp {

namespace {

// Reads a leading decimal number; text that does not begin with one, including empty text, gives
// the fallback, and "360pt" gives 360.
int32_t Twips(std::string_view text, int32_t fallback) {
    int32_t v = fallback;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

// An empty window name and "main" both mean the main window.
bool IsMainWindow(const std::string& name) {
    return name.empty() || name == "main";
}

} // namespace

// Returns the index of the element's format in the topic's own Notes->Fonts list, appending new
// formats at the end. The first format gets 0, a second distinct one 1, and a return to the first
// gives 0 again. w.Last and w.LastFont remember the previous element's format, and a LastFont of
// -1 forces the lookup.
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

// A face index out of range falls back to the session default, then to face 0. Size becomes half
// points capped at 255, so 12 gives 24 and 200 gives 255. Only the low four style bits are kept.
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

std::optional<THotspot> TDocumentMaker::HotspotOf(const TChar& e, const TPlace& where, TWork& w) {
    THotspot h;
    // Any JumpKind other than jkJumpLink makes a popup.
    bool popup = e.JumpKind != jkJumpLink;
    switch (e.JumpType) {
    case jtContext: {
        // A bad topic number or a target without a context string gives a warning and no hotspot;
        // the caller keeps the text plain.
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
            // The element's own window is used, or, when it names the main window, the target
            // topic's window. Only windows other than main are looked up, and indexes above 255
            // cannot be stored.
            const std::string& window = IsMainWindow(own) ? S.Topics.Items(e.Jump).WindowType : own;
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
        // Each macro of the comma text is checked, then all are joined with ';'.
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

void TDocumentMaker::Content(const TTopicItem& topic, const TTopicItem& settings, bool nonScroll,
                             const TPlace& where, TWork& w, TTopicDesc& d,
                             std::vector<TParagraph>& region) {
    // Indents and tab stops come from the settings topic's properties, falling back to the project
    // values when a property is missing or not numeric.
    const int32_t left = Twips(settings.Props.ValueView("LeftIdent"), S.Session.Project.LeftIdent);
    const int32_t right =
        Twips(settings.Props.ValueView("RightIdent"), S.Session.Project.RightIdent);
    const int32_t tabs = Twips(settings.Props.ValueView("TabStops"), S.Session.Project.TabStops);
    TParagraphAppender par(d, region);
    par.Begin(left, right, tabs);
    // -1 means the current paragraph has no Font item yet, so its first element always writes one.
    int32_t font = -1;
    bool inHotspot = false;
    // hotspotOwner is the element that opened the current hotspot; refused is the element whose
    // hotspot target was rejected.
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
        // The run compares against w.Last, which holds the previous element's format; the caller
        // only comes here when that format is the paragraph's current one.
        const int32_t face = w.Last.FontName;
        const uint8_t size = w.Last.FontSize;
        const TFontStyles style = w.Last.FontStyle;
        const TColor color = w.Last.Color;
        auto sameLook = [&](const TChar& e) {
            return (e.Kind == ckChar) & (e.Ch != chEnd) & (e.Ch != chTab) & (e.Ch != chLineBreak) &
                   (e.Ch != chParagraph) & (e.FontName == face) & (e.FontSize == size) &
                   (e.FontStyle == style) & (e.Color == color);
        };
        size_t run = k;
        // Outside a hotspot, the run stops at any element with a jump; inside one, it stops at the
        // first element not aimed at the owner's target.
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
    // The front and back parts form one sequence; next counts elements across both, giving the
    // 1-based element numbers used in warnings.
    for (std::span<const TChar> part : {chars.Front(), chars.Back()})
        for (size_t k = 0; k < part.size();) {
            // The fast path needs the paragraph's current Font item to match the cached format and
            // no refused hotspot pending; each character of the run is copied straight into the
            // text.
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
            // End and paragraph marks begin a new paragraph and reset font, so the next paragraph
            // starts with its own Font item.
            bool isBreak = e.Kind == ckChar && (e.Ch == chEnd || e.Ch == chParagraph);
            // A hotspot ends where its target changes or an ordinary element comes.
            if (inHotspot && (!e.IsHotspot() || isBreak || !sameTarget(*hotspotOwner, e)))
                closeHotspot();
            if (isBreak) {
                par.Begin(left, right, tabs);
                font = -1;
                continue;
            }
            // A Font item is only added when the index differs from the paragraph's current one.
            int32_t f = FontOf(e, w);
            if (f != font) {
                par.Add(TItemKind::Font, f);
                font = f;
            }
            // A hotspot whose target was refused is reported once, not per element.
            if (refused && !(e.IsHotspot() && sameTarget(*refused, e))) refused = nullptr;
            // Buttons never open a hotspot. refused is set before HotspotOf, so a rejected target
            // stays marked for the elements that follow.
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
                // Each entry keeps the element, the region and the 1-based element number.
                pictures.push_back({&e, nonScroll, j + 1});
            } else if (e.Kind == ckButton) {
                TButtonDesc button;
                button.Caption = e.HelpName();
                // Each non-empty line is one macro, checked and joined with ':'; "A()\r\n\r\nB()"
                // gives "A():B()", since the empty piece between \r and \n is skipped.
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
    // A hotspot still open at the end of both parts is closed here.
    closeHotspot();
    // The last paragraph is kept when it has items, or when it is the only one.
    if (!par.HasItems() && region.size() > 1) region.pop_back();
}

// Builds the topic's context, title, keywords, macros and browse place, then the non-scrolling
// region, then the scrolling one, and stores the result at its index in D.Topics.
void TDocumentMaker::Topic(int index, TWork& w) {
    const TTopicItem& t = S.Topics.Items(index);
    const TPlace where{&S.Topics, index};
    TTopicDesc d;
    d.Context = FContexts[static_cast<size_t>(index)];
    d.Title = t.Title;
    std::string keywords = t.Keywords;
    // A CR counts as a separator. Each comma item is split on ';' and trimmed of spaces and
    // control characters, so " a ;b\r c" gives a, b and c.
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
    // Only "{+}" footnotes are used: "{+}main:010" gives group "main" and order "010", and
    // "{+}020" gives no group and order "020". A later "+" footnote overrides an earlier one.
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
    // Font indices are local to a topic, so the notes and the format cache are set afresh for each
    // topic.
    w.Notes = &FNotes[static_cast<size_t>(index)];
    w.LastFont = -1;
    // One character of text per element at most: the topic's text takes one
    // allocation.
    size_t elements = t.Chars.size();
    // The non-scrolling region is made only when the topic has the flag and a matching NonScroll
    // item. It is made first, with the topic itself as settings, so its fonts get the first
    // indices.
    if (t.NonScroll && index < S.NonScroll.Count()) {
        const TTopicItem& region = S.NonScroll.Items(index);
        elements += region.Chars.size();
        d.Text.reserve(elements);
        // Room is guessed as one item per 16 elements, plus 8.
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

} // namespace taldrin::hlp
