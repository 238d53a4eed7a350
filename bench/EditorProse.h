#pragma once
// Prose for the editor benchmarks: about `n` codes of words in lines of about
// 60, every line ended by a paragraph break.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace taldrin::bench {

inline std::string Prose(int64_t n) {
    static constexpr const char* kWords[] = {"the ",  "quick ", "brown ", "fox ",  "jumps ",
                                             "over ", "the ",   "lazy ",  "dog, ", "again "};
    std::string s;
    s.reserve(static_cast<size_t>(n) + 64);
    size_t line = 0;
    for (size_t w = 0; static_cast<int64_t>(s.size()) < n - 1; ++w) {
        const char* word = kWords[w % std::size(kWords)];
        s += word;
        line += std::strlen(word);
        if (line > 60) {
            s += '\r';
            line = 0;
        }
    }
    s.resize(static_cast<size_t>(n));
    return s;
}

} // namespace taldrin::bench
