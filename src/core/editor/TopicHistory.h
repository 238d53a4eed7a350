#pragma once
// The back-to-topic history: decimal topic positions, last in
// first out, kept in TSession::TopicHistory.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace taldrin {

// The position an entry names, or nothing for an entry that is not a number.
std::optional<int32_t> HistoryPosition(const std::string& entry);

// After topic `deleted` was removed from the lists: entries naming it are
// dropped and entries naming later topics move down by one, so that every
// other entry keeps its topic.
void AdjustHistoryForDeletedTopic(std::vector<std::string>& history, int32_t deleted);

// The hints of the back button.
inline constexpr const char* BackHintEmpty = "Back to topic";
std::string BackHint(const std::string& context); // "Back to topic: " + context

} // namespace taldrin
