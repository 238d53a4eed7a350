#pragma once
// The text inside one paragraph of a structured text project: **bold** and
// the three hotspot forms [text](Context), [text](^Context) and
// [text](!Macro(args)).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Topics.h"
#include "project/Types.h"

namespace taldrin {

struct TTextStyle {
    int32_t Font = 0;
    uint8_t Size = 10;
};

struct TTextStyles {
    TTextStyle Body, Code, Heading, Title;
};

// A jump or popup whose target topic is known only once every topic is read.
struct TPendingHotspot {
    int Topic;            // the topic holding the hotspot
    int32_t First, Last;  // its elements [First, Last)
    std::string Context;  // the target's context string
    int Line;             // the line of the paragraph, for the error
};

// Appends `text` as plain elements of one font, size and style.
void AppendRun(TTopicItem& topic, std::string_view text, TTextStyle style, TFontStyles fontStyle);
// Appends one code (a break or a tab) in `style`.
void AppendCode(TTopicItem& topic, uint8_t code, TTextStyle style);
// Appends a paragraph's text with its inline marks; jumps and popups are
// added to `pending`. Raises EQelError "<source>, line N: ..." for an
// unclosed mark.
void AppendInline(TTopicItem& topic, int topicIndex, std::string_view text, TTextStyle style,
                  TFontStyles fontStyle, int line, std::vector<TPendingHotspot>& pending,
                  const std::string& source);

} // namespace taldrin
