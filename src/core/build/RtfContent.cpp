// The content of one topic in the help RTF: formatting codes, characters,
// hotspots with their hidden targets, bitmaps and macro buttons.
#include <array>

#include "build/RtfColors.h"
#include "build/RtfDocument.h"
#include "build/RtfEscape.h"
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

void AppendStyleCodes(std::string& codes, TFontStyles style) {
    if (style & fsBold) codes += "\\b";
    if (style & fsUnderline) codes += "\\ul";
    if (style & fsItalic) codes += "\\i";
}

// Characters written as they are: 32..127 but the backslash and the braces.
constexpr std::array<bool, 256> kPlainCodes = [] {
    std::array<bool, 256> plain{};
    for (int c = 32; c < 128; ++c)
        plain[static_cast<size_t>(c)] = c != '\\' && c != '{' && c != '}';
    return plain;
}();

// The writer is bound by reading the elements, not by the text it makes;
// asking for the elements a little ahead keeps the memory busy.
constexpr size_t kPrefetchDistance = 16;
inline void Prefetch(const TChar* element) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(element);
#else
    (void)element;
#endif
}
} // namespace

void TRtfDocument::WriteContent(const TTopicItem& topic, int holder) {
    const TCharList& chars = topic.Chars;
    const size_t count = chars.size();
    // Ordinary characters in the current formatting - nearly all of a topic -
    // are gathered here and appended in blocks.
    char pending[512];
    size_t pendingLength = 0;
    auto flush = [&] {
        FOut.Write(std::string_view(pending, pendingLength));
        pendingLength = 0;
    };
    // The writer state in locals: the stores into `pending` could otherwise
    // alias it and force it to be read again for every element.
    int32_t font = FFont, size = FSize;
    TColor color = FColor;
    TFontStyles style = FStyle;
    for (size_t j = 0; j < count; ++j) {
        const TChar& e = chars[j];
        if (j + kPrefetchDistance < count) Prefetch(&chars[j + kPrefetchDistance]);
        const uint8_t c = e.Ch;
        if (kPlainCodes[c] && e.FontName == font && e.Color == color && e.FontSize == size &&
            e.FontStyle == style && e.JumpType == jtNone && e.Kind == ckChar) {
            pending[pendingLength++] = static_cast<char>(c);
            if (pendingLength == sizeof pending) flush();
            continue;
        }
        flush();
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
            j = WriteHotspotRun(chars, j, holder);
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
        font = FFont;
        size = FSize;
        color = FColor;
        style = FStyle;
    }
    flush();
}

void TRtfDocument::FontChange(const TChar& e) {
    if (FFont == e.FontName && FColor == e.Color && FSize == e.FontSize) return;
    FFont = e.FontName;
    FColor = e.Color;
    FSize = e.FontSize;
    FOut.Write("\\f");
    FOut.WriteInt(e.FontName);
    FOut.Write("\\fs");
    FOut.WriteInt(2 * e.FontSize);
    FOut.Write("\\cf");
    FOut.WriteInt(ColorIndex(e.Color));
    FOut.Write(' ');
}

void TRtfDocument::StyleChange(const TChar& e) {
    if (e.FontStyle == FStyle) return;
    FStyle = e.FontStyle;
    std::string codes = "\\i0\\b0\\ul0";
    AppendStyleCodes(codes, FStyle);
    codes += ' ';
    FOut.Write(codes);
}

// Consecutive hotspot characters make one hotspot with the target, font and
// style of the first. Returns the position of the run's last element.
size_t TRtfDocument::WriteHotspotRun(const TCharList& chars, size_t first, int holder) {
    const TChar& head = chars[first];
    std::string text;
    size_t last = first;
    for (size_t k = first; k < chars.size() && ContinuesRun(chars[k]); ++k) {
        last = k;
        const char c = static_cast<char>(chars[k].Ch);
        if (c == '\\' || c == '{' || c == '}') text += '\\';
        text += c;
    }
    FontChange(head);
    StyleChange(head);
    if (FManual) {
        WriteManualHotspot(head, text);
    } else {
        FOut.Write(head.JumpKind == jkJumpLink ? "{\\uldb " : "{\\ul ");
        FOut.Write(text);
        FOut.Write('}');
        WriteHiddenTarget(head, holder);
    }
    return last;
}

void TRtfDocument::WriteManualHotspot(const TChar& e, std::string_view text) {
    const bool jump = e.JumpKind == jkJumpLink;
    const bool useFont = jump ? FManual->UseJumpFont : FManual->UsePopupFont;
    if (!useFont) {
        FOut.Write(jump ? "{\\b " : "{\\ul ");
        FOut.Write(text);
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
    std::string codes;
    AppendStyleCodes(codes, font.Style);
    FOut.Write(codes);
    FOut.Write(' ');
    FOut.Write(text);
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
        WriteRtfEscaped(FOut, target.GetContext());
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
