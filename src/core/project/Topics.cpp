/*
 * Implements topics and the list that owns them. A new topic starts with a 1000-byte zero-filled
 * Text buffer and paragraph values copied from the project. Text holds element codes, and its
 * first zero byte marks where the text ends. TTopics holds topics as unique_ptrs, so Extract and
 * Insert move a topic between positions or lists without copying it.
 */
#include "project/Topics.h"

#include <cstring>

#include "project/HelpProject.h"
#include "util/Convert.h"

namespace taldrin {

TTopicItem::TTopicItem(const THelpProject& project) : Text(1000, 0) {
    Props.SetValues("LeftIdent", IntToStr(project.LeftIdent));
    Props.SetValues("RightIdent", IntToStr(project.RightIdent));
    Props.SetValues("TabStops", IntToStr(project.TabStops));
}

size_t TTopicItem::TextLength() const {
    // With no zero byte the whole buffer counts as text.
    const void* z = std::memchr(Text.data(), 0, Text.size());
    return z ? static_cast<size_t>(static_cast<const uint8_t*>(z) - Text.data()) : Text.size();
}

void TTopicItem::RebuildText(size_t slack) {
    size_t n = Chars.size();
    // At least one trailing zero is kept so TextLength finds the end at n: three elements with
    // slack 0 give a four-byte buffer.
    Text.assign(n + std::max<size_t>(slack, 1), 0);
    for (size_t i = 0; i < n; ++i) Text[i] = Chars[i].Ch;
}

int TTopics::AddTopic(std::string_view context, const THelpProject& project) {
    auto topic = std::make_unique<TTopicItem>(project);
    // Context first, so that Props lists Context, LeftIdent, RightIdent, TabStops.
    topic->Props.Lines.insert(topic->Props.Lines.begin(), "Context=" + std::string(context));
    FItems.push_back(std::move(topic));
    return Count() - 1;
}

int TTopics::IndexOfContext(std::string_view context) const {
    // Compared in place: lookups run once per jump when topics are generated.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Props.ValueView("Context") == context) return static_cast<int>(i);
    return -1;
}

void TTopics::DeleteTopic(int index) { FItems.erase(FItems.begin() + index); }

void TTopics::Insert(int index, std::unique_ptr<TTopicItem> topic) {
    FItems.insert(FItems.begin() + index, std::move(topic));
}

std::unique_ptr<TTopicItem> TTopics::Extract(int index) {
    // at() throws std::out_of_range for a bad index before anything is erased.
    auto topic = std::move(FItems.at(static_cast<size_t>(index)));
    FItems.erase(FItems.begin() + index);
    return topic;
}

} // namespace taldrin
