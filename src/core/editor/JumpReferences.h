#pragma once
// Keeping topic jumps right when a topic is deleted. A jump names
// its target by position in the topic list, so the delete command first
// clears the jumps to the deleted topic and then moves the jumps to later
// topics down by one.
#include <cstdint>

#include "project/Topics.h"

namespace taldrin {

// Every element of `topics` whose Jump equals `deleted` stops being a
// hotspot. A character returns to the default look - default font, the
// points of the default size entry, colour 0 - and keeps its style; a bitmap
// or button keeps its kind, picture and look and only loses the hotspot.
void ClearJumpReferences(TTopics& topics, int32_t deleted, int32_t defaultFontIndex,
                         int defaultFontSize);

// Every topic jump (jtContext) of `topics` to a position after `deleted`
// moves down by one, so that it keeps its target once `deleted` is removed.
void ShiftJumpReferences(TTopics& topics, int32_t deleted);

} // namespace taldrin
