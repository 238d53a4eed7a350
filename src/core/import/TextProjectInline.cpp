// Inline marks of a structured text paragraph.
#include "import/TextProjectInline.h"

#include "util/Errors.h"

namespace taldrin {

namespace {

constexpr TColor kHotspotGreen = 0x008000; // hotspots show green in the editor

// One element in the style's font and size, with the given font style and character code.
TChar Element(TTextStyle style, TFontStyles fontStyle, uint8_t code) {
    TChar e(style.Font);
    e.Ch = code;
    e.FontSize = style.Size;
    e.FontStyle = fontStyle;
    return e;
}

// The end of the parenthesised target that starts after "(" at `at`: the
// matching ")", counting the parentheses of a macro's arguments.
size_t TargetEnd(std::string_view text, size_t at) {
    // Depth starts at 1 for the "(" already passed, so in "!Run(a))" the second ")" ends the
    // target; unbalanced text gives npos.
    int depth = 1;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

} // namespace

// Each byte becomes one element; no marks are read.
void AppendRun(TTopicItem& topic, std::string_view text, TTextStyle style, TFontStyles fontStyle) {
    for (char c : text)
        topic.Chars.PushBack(Element(style, fontStyle, static_cast<uint8_t>(c)));
}

void AppendCode(TTopicItem& topic, uint8_t code, TTextStyle style) {
    topic.Chars.PushBack(Element(style, 0, code));
}

void AppendInline(TTopicItem& topic, int topicIndex, std::string_view text, TTextStyle style,
                  TFontStyles fontStyle, int line, std::vector<TPendingHotspot>& pending,
                  const std::string& source) {
    auto fail = [&](const std::string& fault) {
        throw EQelError(source + ", line " + std::to_string(line) + ": " + fault);
    };
    // "**" flips bold against the paragraph's style, so in an already bold heading "**x**" shows x
    // plain; an unpaired "**" keeps the change to the paragraph's end.
    TFontStyles current = fontStyle;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "**") == 0) {
            current ^= fsBold;
            i += 2;
            continue;
        }
        if (text[i] == '[') {
            // Every "[" opens a hotspot: without a later "](" and a matching ")", the paragraph
            // fails.
            size_t close = text.find("](", i);
            size_t end = close == std::string_view::npos ? close : TargetEnd(text, close + 2);
            if (end == std::string_view::npos) fail("a hotspot \"[text](target)\" is not closed");
            std::string_view label = text.substr(i + 1, close - i - 1);
            std::string_view target = text.substr(close + 2, end - close - 2);
            if (label.empty() || target.empty()) fail("a hotspot needs a text and a target");
            TChar proto = Element(style, current, 0);
            proto.Color = kHotspotGreen;
            // A macro hotspot carries its text at once; jumps and popups keep Jump -1 and are
            // queued until every topic exists.
            if (target[0] == '!') {
                proto.JumpKind = jkJumpLink;
                proto.JumpType = jtMacro;
                proto.SetMacroStr(std::string(target.substr(1)));
            } else {
                bool popup = target[0] == '^';
                proto.JumpKind = popup ? jkJumpHotspot : jkJumpLink;
                proto.JumpType = jtContext;
                proto.Jump = -1;
                if (popup) target.remove_prefix(1);
                // The range is taken before the label is appended: with 5 elements and label
                // "Help", it is [5, 9).
                pending.push_back({topicIndex, static_cast<int32_t>(topic.Chars.size()),
                                   static_cast<int32_t>(topic.Chars.size() + label.size()),
                                   std::string(target), line});
            }
            // The label is copied as it stands, so "**" inside it stays literal.
            for (char c : label) {
                TChar e = proto;
                e.Ch = static_cast<uint8_t>(c);
                topic.Chars.PushBack(std::move(e));
            }
            // Skips the ")" that closes the target.
            i = end + 1;
            continue;
        }
        topic.Chars.PushBack(Element(style, current, static_cast<uint8_t>(text[i])));
        ++i;
    }
}

} // namespace taldrin
