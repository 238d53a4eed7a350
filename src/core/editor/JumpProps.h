#pragma once
// The state of the jump properties dialog (TfrmJumpProp) without its
// widgets: what the dialog shows for a hotspot or a new one, the check of
// its OK button, and the hotspot it makes of the editor's content.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Windows.h"

namespace taldrin {

class TChar;
class THelpEditor;
class TTopics;

// The dialog's pages, in order; the position + 1 is the hotspot's JumpType.
enum TJumpPage { jpTopicContext = 0, jpHelpFile = 1, jpMacro = 2 };

struct TJumpProps {
    TJumpPage Page = jpTopicContext;
    bool Popup = false;              // "&Pop up" checked, else "&Same window"
    int32_t Context = -1;            // the chosen topic (its position), -1 = none
    std::string HelpFile;            // Edit1
    std::string HelpContext;         // Edit2
    std::vector<std::string> Macros; // ListBox1, one macro a line
    std::string WindowType;          // ComboBox2's text

    bool operator==(const TJumpProps&) const = default;
};

inline constexpr const char* NoJumpTopicMessage = "You must specify a jump topic";
inline constexpr const char* PopupNonScrollQuestion =
    "WARNING !! The reference topic has a Non scrolling area enabled\r"
    "This will result WINHELP to display nothing in the popup window\r"
    "Do you want to disable the non scrolling area ?";

// The dialog's fields for `element` (a hotspot), or, with null, for a new
// hotspot: first page, same window, no topic, the first window.
TJumpProps JumpPropsOf(const TChar* element, const TWindowList& windows, int32_t topicCount);

// OK: a topic jump needs a topic; raises EQelError otherwise.
void CheckJumpProps(const TJumpProps& props);

// The file name part of a help file path: after its last backslash, slash
// or colon.
std::string HelpFileNamePart(std::string_view path);

// The range [low, high) of elements that OK turns into the hotspot: the
// selection up to its first line or paragraph break; without a selection,
// the run of elements around `element` that carry the same hotspot (so
// that editing an existing hotspot changes all of it). Empty when neither.
struct TJumpRange {
    int32_t Low = 0;
    int32_t High = 0;
};
TJumpRange JumpRangeOf(const THelpEditor& editor, const TChar* element);

// OK: makes the elements of JumpRangeOf a hotspot with `props`, clears the
// selection and repaints from the first of them.
void ApplyJumpProps(THelpEditor& editor, const TChar* element, const TJumpProps& props);

// "&Pop up" for topic `context`: whether that topic has a non-scrolling
// region, which a popup window would not show.
bool PopupHidesNonScroll(const TTopics& topics, int32_t context);

} // namespace taldrin
