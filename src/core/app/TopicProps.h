#pragma once
// The state of the topic properties dialog (TfrmTopicProp) without its
// widgets: the fields it shows for a topic, the rules it applies while the
// author types, the checks of OK, and storing the fields back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

class THelpEditor;
class TTopicItem;
class TTopics;

struct TTopicProps {
    std::string Context;                         // Edit1
    std::string Title;                           // Edit2
    std::string ContextNumber;                   // Edit3: decimal, or "0x" and hexadecimal digits
    std::string WindowType;                      // cbWindowType
    bool NonScroll = false;                      // CheckBox1
    std::vector<std::string> Keywords;           // ListBox1
    std::vector<std::string> Macros;             // ListBox2
    std::vector<std::string> Footnotes;          // ListBox3: "{mark}text"
    std::string LeftIdent, RightIdent, TabStops; // Edit4..Edit6, twips as text

    bool operator==(const TTopicProps&) const = default;
};

// The fields for `topic`.
TTopicProps TopicPropsOf(const TTopicItem& topic);

// A context number as the dialog shows it: "0x" and lower-case hexadecimal
// digits when it is negative, else decimal.
std::string ContextNumberText(int32_t number);
// The reverse: "0x" followed by up to 8 hexadecimal digits (the highest bit
// giving a negative number), else a decimal 32-bit number. Raises
// EConvertError "'%s' is not a valid integer value" for anything else.
int32_t ParseContextNumber(std::string_view text);

// A context string made from a title: every character other than 0..9,
// A..Z and a..z becomes '_'.
std::string ContextFromTitle(std::string_view title);
// Whether typing a title regenerates the context: the context the dialog
// opened with is a generated one (it contains "Topic").
bool ContextFollowsTitle(std::string_view openedContext);

// A special footnote line "{mark}text", and the reverse: the mark between
// the opening brace and the first "}", the text after it.
std::string FootnoteLine(std::string_view mark, std::string_view text);
struct TFootnote {
    std::string Mark;
    std::string Text;
};
TFootnote SplitFootnoteLine(std::string_view line);
// The footnote dialog's OK: both fields are needed ("Missing values").
void CheckFootnote(std::string_view mark, std::string_view text);
inline constexpr const char* MissingValuesMessage = "Missing values";

// OK: raises EQelError when the context number is not a number, or when the
// context string was changed from `openedContext` to an empty one or to one
// that another topic of `topics` (not `self`) already has; that message
// names the other topic as "#%d %s". An unchanged context is accepted.
void CheckTopicProps(const TTopicProps& props, std::string_view openedContext,
                     const TTopics& topics, int32_t self);

// OK: stores the fields into `topic` (after CheckTopicProps). With no
// keyword the title, when there is one, becomes the only keyword.
void StoreTopicProps(TTopicProps props, TTopicItem& topic);

// OK for the current topic of `main`: stores the fields, shows or hides the
// non-scrolling region, applies the window's colours and refreshes the topic
// box and the status bar.
void ApplyTopicProps(THelpEditor& main, const TTopicProps& props);

} // namespace taldrin
