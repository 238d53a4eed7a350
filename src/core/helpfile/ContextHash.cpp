#include "helpfile/ContextHash.h"

#include <array>

namespace taldrin::hlp {

namespace {

// The weight of every character code. Letters weigh their place in the
// alphabet plus 16 in either case, digits 1..9 themselves and "0" 10; the
// other codes follow the viewer's own table.
constexpr std::array<uint8_t, 256> MakeWeights() {
    std::array<uint8_t, 256> w{};
    for (int c = 0; c < 256; ++c)
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
    for (int c = 1; c < 32; ++c)
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(0xD0 + c);
    for (int c = 32; c < 48; ++c)
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(0xF0 + (c - 32));
    w[33] = 0x0B;
    w[46] = 0x0C; // '.'
    w[47] = 0xFF;
    w[48] = 0x0A;                 // '0'
    for (int c = 49; c < 64; ++c) // '1'..'9' and the signs after them
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 48);
    for (int c = 64; c < 91; ++c) // '@', 'A'..'Z'
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 48);
    w[91] = 0x0B;
    w[92] = 0x0C;
    w[93] = 0x0D;
    w[94] = 0x0E;
    w[95] = 0x0D;                  // '_'
    for (int c = 96; c < 128; ++c) // '`', 'a'..'z', and the signs after them
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 80);
    for (int c = 128; c < 256; ++c)
        w[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 48);
    w[180] = 0x0B; // the acute accent counts like "!"
    return w;
}

} // namespace

int32_t ContextHash(std::string_view context) {
    static constexpr std::array<uint8_t, 256> weights = MakeWeights();
    if (context.empty()) return 1;
    uint32_t hash = 0;
    for (char c : context) {
        int8_t weight = static_cast<int8_t>(weights[static_cast<uint8_t>(c)]);
        hash = hash * 43u + static_cast<uint32_t>(static_cast<int32_t>(weight));
    }
    return static_cast<int32_t>(hash);
}

} // namespace taldrin::hlp
