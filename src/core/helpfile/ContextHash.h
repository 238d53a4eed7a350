#pragma once
// The hash by which a help file finds a topic from its context string: jumps,
// popups and the context table carry it instead of the string.
#include <cstdint>
#include <string_view>

namespace taldrin::hlp {

// Each character has a weight (letters without regard to case, digits, "."
// and "_" the most common ones); the hash is the sum of weights times powers
// of 43, as a signed 32-bit number. The empty string hashes to 1.
int32_t ContextHash(std::string_view context);

} // namespace taldrin::hlp
