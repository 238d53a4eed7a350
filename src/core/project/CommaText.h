#pragma once
// Comma text: the list form in which a topic keeps its keywords, entry macros
// and further footnotes, and a hotspot its macros.
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

// Joins items with ","; an item holding a character with a code of 32 or
// less, a comma or a double quote is put in double quotes with inner quotes
// doubled. A single empty item gives "\"\"". At most 4096 characters: an item
// that would not fit ends the text.
std::string MakeCommaText(const std::vector<std::string>& items);

// Splits the first 4095 characters: blanks (codes 1..32) around items are
// skipped, an item in double quotes runs to the next lone quote ("" inside
// stands for one quote), any other item runs to the next comma or code 0..32.
std::vector<std::string> SplitCommaText(std::string_view text);

} // namespace taldrin
