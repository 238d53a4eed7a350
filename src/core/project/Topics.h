#pragma once
// TTopicItem: one topic - its footnote data, paragraph settings and content.
// TTopics: the ordered topic list; a topic's position is its identity for
// jumps and is shown 1-based as "#%d %s".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/CharList.h"
#include "project/QelStrings.h"

namespace taldrin {

struct THelpProject;

// What the editor keeps with a topic while the program runs (its undo
// history). It is never saved and never copied, and goes with the topic.
class TTopicEditState {
public:
    virtual ~TTopicEditState() = default;
};

class TTopicItem {
public:
    // Props holds Context, LeftIdent, RightIdent and TabStops (twips as text).
    TQelStrings Props;
    std::string Title;
    std::string Keywords;  // comma text
    TCharList Chars;
    // The code of every element in order, then a zero byte. Its size() is the
    // allocated size, which the editor grows by its own rule.
    std::vector<uint8_t> Text;
    int32_t ContextNumber = 0;
    std::string WindowType = "main";
    bool NonScroll = false;
    std::string Macros;    // comma text
    std::string Footnotes; // comma text of "{mark}text" items
    std::unique_ptr<TTopicEditState> EditState;

    explicit TTopicItem(const THelpProject& project);

    std::string GetContext() const { return Props.Values("Context"); }
    // The same, without a copy; valid while Props is unchanged.
    std::string_view ContextView() const { return Props.ValueView("Context"); }
    void SetContext(std::string_view context) { Props.SetValues("Context", context); }

    // Number of codes before the terminating zero.
    size_t TextLength() const;
    // Makes Text hold exactly the codes of Chars, with `slack` spare bytes.
    void RebuildText(size_t slack = 1000);
};

class TTopics {
public:
    // Appends a topic with the given context, an empty 1000-byte Text and no
    // elements; returns its position.
    int AddTopic(std::string_view context, const THelpProject& project);
    // Removes the topic (its elements go with it).
    void DeleteTopic(int index);
    void Insert(int index, std::unique_ptr<TTopicItem> topic);
    std::unique_ptr<TTopicItem> Extract(int index);

    TTopicItem& Items(int index) { return *FItems.at(static_cast<size_t>(index)); }
    const TTopicItem& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The first topic whose context equals `context` exactly, or -1.
    int IndexOfContext(std::string_view context) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TTopicItem>> FItems;
};

} // namespace taldrin
