/*
 * Converts between a topic item and the plain fields of its properties dialog, and holds the
 * dialog's text rules. TopicPropsOf fills the fields. On OK the caller runs CheckTopicProps first,
 * then ApplyTopicProps, which stores the fields through StoreTopicProps and refreshes the editors.
 * Comma-text lists become vectors and back, and the context number round-trips through
 * ContextNumberText and ParseContextNumber.
 */
#include "app/TopicProps.h"

#include "editor/StaticEditor.h"
#include "project/CommaText.h"
#include "project/Topics.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

TTopicProps TopicPropsOf(const TTopicItem& topic) {
    TTopicProps props;
    props.Context = topic.GetContext();
    props.Title = topic.Title;
    props.ContextNumber = ContextNumberText(topic.ContextNumber);
    props.WindowType = topic.WindowType;
    props.NonScroll = topic.NonScroll;
    props.Keywords = SplitCommaText(topic.Keywords);
    props.Macros = SplitCommaText(topic.Macros);
    props.Footnotes = SplitCommaText(topic.Footnotes);
    props.LeftIdent = topic.Props.Values("LeftIdent");
    props.RightIdent = topic.Props.Values("RightIdent");
    props.TabStops = topic.Props.Values("TabStops");
    return props;
}

std::string ContextNumberText(int32_t number) {
    if (number >= 0) return std::to_string(number);
    static const char digits[] = "0123456789abcdef";
    // Negative numbers show their two's-complement bit pattern: -1 becomes 0xFFFFFFFF, written
    // nibble by nibble from the low end as "0xffffffff". Zero and positives stay decimal, so the
    // loop never starts with a zero value.
    uint32_t value = static_cast<uint32_t>(number);
    std::string hex;
    while (value) {
        hex.insert(hex.begin(), digits[value & 15]);
        value >>= 4;
    }
    return "0x" + hex;
}

int32_t ParseContextNumber(std::string_view text) {
    // Only a lower-case "0x" prefix selects hexadecimal, and "0X12" goes to StrToInt. The digits
    // may be either case, and eight digits fill all 32 bits, so "0xffffffff" parses back to -1.
    // "0x" alone or nine digits throw.
    if (text.substr(0, 2) == "0x") {
        std::string_view digits = text.substr(2);
        if (digits.empty() || digits.size() > 8) throw EConvertError(InvalidIntegerMessage(text));
        uint32_t value = 0;
        for (char c : digits) {
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) throw EConvertError(InvalidIntegerMessage(text));
            value = value << 4 | static_cast<uint32_t>(d);
        }
        return static_cast<int32_t>(value);
    }
    return StrToInt(text);
}

std::string ContextFromTitle(std::string_view title) {
    std::string context(title);
    for (char& c : context) {
        // Any byte outside the ASCII letters and digits, including spaces and non-ASCII bytes,
        // becomes '_': "Main Menu!" gives "Main_Menu_".
        bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!keep) c = '_';
    }
    return context;
}

bool ContextFollowsTitle(std::string_view openedContext) {
    return openedContext.find("Topic") != std::string_view::npos;
}

std::string FootnoteLine(std::string_view mark, std::string_view text) {
    return "{" + std::string(mark) + "}" + std::string(text);
}

TFootnote SplitFootnoteLine(std::string_view line) {
    size_t close = line.find('}');
    // Without a '}' the whole line is text with an empty mark. The opening brace is optional, so
    // "{K}word" and "K}word" both give mark "K" and text "word".
    if (close == std::string_view::npos) return {{}, std::string(line)};
    size_t open = !line.empty() && line[0] == '{' ? 1 : 0;
    return {std::string(line.substr(open, close - open)), std::string(line.substr(close + 1))};
}

void CheckFootnote(std::string_view mark, std::string_view text) {
    if (mark.empty() || text.empty()) throw EQelError(MissingValuesMessage);
}

void CheckTopicProps(const TTopicProps& props, std::string_view openedContext,
                     const TTopics& topics, int32_t self) {
    // The number is parsed only for its exception, before any context check.
    ParseContextNumber(props.ContextNumber);
    // An unchanged context passes even if another topic now shares it. The duplicate test is an
    // exact comparison, and its message numbers the other topic from 1 and names it by title, or
    // by the context when it has no title.
    if (props.Context == openedContext) return;
    if (props.Context.empty()) throw EQelError("The topic needs a context string");
    for (int32_t i = 0; i < topics.Count(); ++i) {
        if (i == self || topics.Items(i).ContextView() != props.Context) continue;
        const TTopicItem& other = topics.Items(i);
        throw EQelError("The context string \"" + props.Context +
                        "\" is already used by the topic #" + std::to_string(i + 1) + " " +
                        (other.Title.empty() ? props.Context : other.Title));
    }
}

void StoreTopicProps(TTopicProps props, TTopicItem& topic) {
    // props is a copy, so adding the title as keyword leaves the caller's fields unchanged.
    if (props.Keywords.empty() && !props.Title.empty()) props.Keywords.push_back(props.Title);
    topic.Props.SetValues("LeftIdent", props.LeftIdent);
    topic.Props.SetValues("RightIdent", props.RightIdent);
    topic.Props.SetValues("TabStops", props.TabStops);
    topic.SetContext(props.Context);
    topic.Title = props.Title;
    // The number is parsed after the context and title are stored, so its text must already have
    // passed CheckTopicProps.
    topic.ContextNumber = ParseContextNumber(props.ContextNumber);
    topic.WindowType = props.WindowType;
    topic.NonScroll = props.NonScroll;
    topic.Keywords = MakeCommaText(props.Keywords);
    topic.Macros = MakeCommaText(props.Macros);
    topic.Footnotes = MakeCommaText(props.Footnotes);
}

void ApplyTopicProps(THelpEditor& main, const TTopicProps& props) {
    StoreTopicProps(props, main.CurrentTopic());
    main.ApplyWindowColor();
    if (TStaticEditor* regions = main.NonScrollEditor()) {
        regions->ApplyWindowColor();
        // The non-scrolling editor may be absent. When present, it is shown with its help lines
        // only for a topic that uses the region.
        if (main.CurrentTopic().NonScroll) {
            regions->SetVisible(true);
            regions->SetHelpLines();
        } else {
            regions->SetVisible(false);
        }
    }
    // Indents and tab stops may have changed.
    main.LayOut();
    main.Repaint();
    main.RefreshTopicBox();
    main.ShowTopicStatus();
}

} // namespace taldrin
