// The content of one topic in the help RTF: formatting codes, characters,
// hotspots with their hidden targets, bitmaps and macro buttons.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>

#include "output/RtfColors.h"
#include "output/RtfDocument.h"
#include "output/RtfEscape.h"
#include "project/CommaText.h"
#include "project/FontList.h"
#include "project/QelStrings.h"
#include "util/Errors.h"

namespace taldrin {

namespace {
bool IsMainWindow(std::string_view window) {
    return window.empty() || window == "main";
}

// A hotspot run holds text only: tabs, breaks, bitmaps and buttons end it
// and are written by their own rules, so that none of them turns into a raw
// control byte inside the hotspot text.
bool ContinuesRun(const TChar& e) {
    return e.IsHotspot() && e.Kind == ckChar && e.Ch != chEnd && e.Ch != chTab &&
           e.Ch != chLineBreak && e.Ch != chParagraph;
}

void WriteStyleCodes(TTextOutput& out, TFontStyles style) {
    if (style & fsBold) out.Write("\\b");
    if (style & fsUnderline) out.Write("\\ul");
    if (style & fsItalic) out.Write("\\i");
}

// Codes written as they are: 32..127 but the backslash and the braces.
constexpr std::array<bool, 256> kPlainCodes = [] {
    std::array<bool, 256> plain{};
    for (int c = 32; c < 128; ++c)
        plain[static_cast<size_t>(c)] = c != '\\' && c != '{' && c != '}';
    return plain;
}();

// The scan below stops at every formatting change, which discards the loads
// the processor had started ahead, and the hardware fetches ahead within a
// memory page only; asking for the elements well ahead keeps the memory busy
// across both.
constexpr uintptr_t kPrefetchBytes = 2048;
inline void Prefetch(const TChar* element) {
#if defined(__GNUC__) || defined(__clang__)
    // As a number: the address may lie past the end of the list, which a
    // prefetch tolerates but pointer arithmetic does not.
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(element) + kPrefetchBytes));
#else
    (void)element;
#endif
}

// The formatting an element must have to be written as its bare code.
struct TPlainKey {
    int32_t Font;
    TColor Color;
    int32_t Size;
    TFontStyles Style;
};

// The end of the run of elements from `first` that are written as their bare
// code: plain codes in the current formatting, no hotspot. The test has no
// branch of its own, so the processor can run ahead through the elements.
inline const TChar* PlainRunEnd(const TChar* first, const TChar* last, TPlainKey key) {
    const TChar* e = first;
    while (e != last && (Prefetch(e), kPlainCodes[e->Ch] & (e->FontName == key.Font) &
                         (e->Color == key.Color) & (e->FontSize == key.Size) &
                         (e->FontStyle == key.Style) & (e->JumpType == jtNone) &
                         (e->Kind == ckChar)))
        ++e;
    return e;
}
} // namespace

// A topic is mostly runs of ordinary characters in one formatting: each run
// is found by a scan that only reads the elements and then copied in one go.
// Every other element is written by WriteElement. The elements are read as
// the two contiguous runs of the list, so the loops never test for the gap.
void TRtfDocument::WriteContent(const TTopicItem& topic, int holder) {
    const TCharList& chars = topic.Chars;
    const std::span<const TChar> segments[2] = {chars.Front(), chars.Back()};
    size_t j = 0; // position of the next element to write
    size_t segmentStart = 0;
    for (std::span<const TChar> segment : segments) {
        const size_t segmentEnd = segmentStart + segment.size();
        const TChar* segmentLast = segment.data() + segment.size();
        while (j < segmentEnd) {
            const TChar* first = segment.data() + (j - segmentStart);
            const TChar* last = PlainRunEnd(first, segmentLast, {FFont, FColor, FSize, FStyle});
            if (last != first) {
                const size_t length = static_cast<size_t>(last - first);
                char* codes = FOut.Room(length);
                for (size_t k = 0; k < length; ++k)
                    codes[k] = static_cast<char>(first[k].Ch);
                FOut.Commit(length);
                j += length;
                if (j == segmentEnd) break;
            }
            j = WriteElement(chars, j, holder) + 1;
        }
        segmentStart = segmentEnd;
    }
}

// Writes element `j`, which is not a plain character in the current
// formatting. Returns the position of the last element written (a hotspot
// takes the whole run of hotspot characters from `j`).
size_t TRtfDocument::WriteElement(const TCharList& chars, size_t j, int holder) {
    const TChar& e = chars[j];
    const uint8_t c = e.Ch;
    if (e.FontName != FFont || e.Color != FColor || e.FontSize != FSize) FontChange(e);
    if (e.FontStyle != FStyle) StyleChange(e);
    if (c == chEnd || c == chParagraph) {
        FOut.Line("\\par ");
    } else if (c == chTab) {
        FOut.Write("\\tab ");
    } else if (c == chLineBreak) {
        // A line break within the paragraph, as the editor shows it.
        FOut.Write("\\line ");
    } else if (e.IsHotspot() && e.Kind == ckChar) {
        return WriteHotspotRun(chars, j, holder);
    } else if (e.Kind == ckBitmap) {
        WriteBitmap(e, holder);
    } else if (e.Kind == ckButton) {
        WriteButton(e);
    } else if (c > 127) {
        WriteRtfHexChar(FOut, c);
    } else if (c == '\\' || c == '{' || c == '}') {
        FOut.Write('\\');
        FOut.Write(static_cast<char>(c));
    } else {
        FOut.Write(static_cast<char>(c));
    }
    return j;
}

void TRtfDocument::FontChange(const TChar& e) {
    if (FFont == e.FontName && FColor == e.Color && FSize == e.FontSize) return;
    FFont = e.FontName;
    FColor = e.Color;
    FSize = e.FontSize;
    // Made in a local buffer and written at once: formatting changes are
    // the most frequent codes after the characters themselves.
    char codes[48];
    char* p = codes;
    auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
    auto number = [&p, &codes](int64_t value) {
        p = std::to_chars(p, codes + sizeof codes, value).ptr;
    };
    put("\\f");
    number(e.FontName);
    put("\\fs");
    number(2 * e.FontSize);
    put("\\cf");
    number(ColorIndex(e.Color));
    *p++ = ' ';
    FOut.Write(std::string_view(codes, static_cast<size_t>(p - codes)));
}

void TRtfDocument::StyleChange(const TChar& e) {
    if (e.FontStyle == FStyle) return;
    FStyle = e.FontStyle;
    // Every style switched off, then those of the element (strike-out has
    // no code in help files).
    static constexpr std::string_view kStyleCodes[8] = {
        "\\i0\\b0\\ul0 ",      "\\i0\\b0\\ul0\\b ",     "\\i0\\b0\\ul0\\ul ",
        "\\i0\\b0\\ul0\\b\\ul ", "\\i0\\b0\\ul0\\i ",     "\\i0\\b0\\ul0\\b\\i ",
        "\\i0\\b0\\ul0\\ul\\i ", "\\i0\\b0\\ul0\\b\\ul\\i "};
    const int index = ((FStyle & fsBold) ? 1 : 0) | ((FStyle & fsUnderline) ? 2 : 0) |
                      ((FStyle & fsItalic) ? 4 : 0);
    FOut.Write(kStyleCodes[index]);
}

// Consecutive hotspot characters make one hotspot with the target, font and
// style of the first. Returns the position of the run's last element.
size_t TRtfDocument::WriteHotspotRun(const TCharList& chars, size_t first, int holder) {
    const TChar& head = chars[first];
    size_t end = first + 1;
    while (end < chars.size() && ContinuesRun(chars[end]))
        ++end;
    FontChange(head);
    StyleChange(head);
    if (FManual) {
        WriteManualHotspot(chars, first, end);
    } else {
        FOut.Write(head.JumpKind == jkJumpLink ? "{\\uldb " : "{\\ul ");
        WriteHotspotText(chars, first, end);
        FOut.Write('}');
        WriteHiddenTarget(head, holder);
    }
    return end - 1;
}

// The characters of hotspot elements [first, end), braces and backslashes escaped.
void TRtfDocument::WriteHotspotText(const TCharList& chars, size_t first, size_t end) {
    for (size_t k = first; k < end; ++k) {
        const char c = static_cast<char>(chars[k].Ch);
        if (c == '\\' || c == '{' || c == '}') FOut.Write('\\');
        FOut.Write(c);
    }
}

void TRtfDocument::WriteManualHotspot(const TCharList& chars, size_t first, size_t end) {
    const TChar& e = chars[first];
    const bool jump = e.JumpKind == jkJumpLink;
    const bool useFont = jump ? FManual->UseJumpFont : FManual->UsePopupFont;
    if (!useFont) {
        FOut.Write(jump ? "{\\b " : "{\\ul ");
        WriteHotspotText(chars, first, end);
        FOut.Write('}');
        return;
    }
    const TManualFont& font = jump ? FManual->JumpFont : FManual->PopupFont;
    FOut.Write("{\\f");
    FOut.WriteInt(IndexOfFont(FSource.Session.FontList, font.Name));
    FOut.Write("\\fs");
    FOut.WriteInt(2 * static_cast<int64_t>(font.Size));
    FOut.Write("\\cf");
    FOut.WriteInt(ColorIndex(font.Color));
    WriteStyleCodes(FOut, font.Style);
    FOut.Write(' ');
    WriteHotspotText(chars, first, end);
    FOut.Write('}');
}

void TRtfDocument::WriteHiddenTarget(const TChar& e, int holder) {
    switch (e.JumpType) {
    case jtContext: {
        const TTopics& topics = FSource.Topics;
        if (e.Jump < 0 || e.Jump >= topics.Count())
            throw EQelError("Topic " + TopicDisplayName(topics, holder) +
                            " holds a jump to topic #" + std::to_string(int64_t{e.Jump} + 1) +
                            ", which does not exist");
        const TTopicItem& target = topics.Items(e.Jump);
        std::string_view window;
        if (e.JumpKind == jkJumpLink) {
            if (!IsMainWindow(target.WindowType)) window = target.WindowType;
            if (!IsMainWindow(e.WindowType())) window = e.WindowType();
        }
        FOut.Write("{\\v ");
        WriteRtfEscaped(FOut, target.ContextView());
        if (!window.empty()) {
            FOut.Write('>');
            WriteRtfEscaped(FOut, window);
        }
        FOut.Write(" }");
        break;
    }
    case jtHelpFile:
        FOut.Write("{\\v ");
        WriteRtfEscaped(FOut, e.HelpContext());
        FOut.Write('@');
        WriteRtfEscaped(FOut, e.HelpName());
        FOut.Write(" }");
        break;
    case jtMacro: {
        FOut.Write("{\\v !");
        std::vector<std::string> macros = SplitCommaText(e.MacroStr());
        for (size_t i = 0; i < macros.size(); ++i) {
            if (i) FOut.Write(';');
            WriteRtfEscaped(FOut, macros[i]);
        }
        FOut.Write(" }");
        break;
    }
    case jtNone:
        break;
    }
}

void TRtfDocument::WriteBitmap(const TChar& e, int holder) {
    const std::string& path = e.BmpName();
    size_t start = path.find_last_of("\\:/");
    std::string_view name =
        std::string_view(path).substr(start == std::string::npos ? 0 : start + 1);
    name = name.substr(0, 255);
    if (e.IsHotspot()) {
        // Bitmap hotspots are always double-underlined, popups too.
        FOut.Write("{\\uldb\\{bmc ");
        WriteRtfEscaped(FOut, name);
        FOut.Write("\\} }");
        WriteHiddenTarget(e, holder);
    } else {
        FOut.Write("\\{bmc ");
        WriteRtfEscaped(FOut, name);
        FOut.Write("\\}");
    }
}

void TRtfDocument::WriteButton(const TChar& e) {
    FOut.Write("\\{button ");
    WriteRtfEscaped(FOut, e.HelpName());
    FOut.Write(',');
    TQelStrings lines;
    lines.SetText(e.MacroStr());
    for (size_t i = 0; i < lines.Lines.size(); ++i) {
        if (i) FOut.Write(':');
        WriteRtfEscaped(FOut, lines.Lines[i]);
    }
    FOut.Line("\\}");
}

} // namespace taldrin
