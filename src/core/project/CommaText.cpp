/*
 * Joins strings into one comma-separated line and splits such a line back into strings. Items
 * holding blanks, control codes, commas or double quotes are quoted, with inner quotes doubled.
 * The joined text is capped at 4096 characters and the text read at 4095.
 */
#include "project/CommaText.h"

namespace taldrin {

namespace {
// Code 0 is not a blank, since the split stops at it.
bool IsBlank(char c) { return c >= 1 && static_cast<unsigned char>(c) <= 32; }

bool NeedsQuotes(const std::string& item) {
    for (char c : item)
        if (static_cast<unsigned char>(c) <= 32 || c == ',' || c == '"') return true;
    return false;
}
} // namespace

std::string MakeCommaText(const std::vector<std::string>& items) {
    constexpr size_t kLimit = 4096;
    // A lone empty item is written as "" so that splitting gives it back; empty text would split
    // into no items.
    if (items.size() == 1 && items[0].empty()) return "\"\"";
    std::string result;
    for (size_t i = 0; i < items.size(); ++i) {
        std::string piece = i ? "," : "";
        // Example: a"b becomes "a""b".
        if (NeedsQuotes(items[i])) {
            piece += '"';
            for (char c : items[i]) {
                if (c == '"') piece += '"';
                piece += c;
            }
            piece += '"';
        } else {
            piece += items[i];
        }
        // Stops at the first item that would pass the limit; the items before it stay, all later
        // ones are dropped.
        if (result.size() + piece.size() > kLimit) break;
        result += piece;
    }
    return result;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
    constexpr size_t kLimit = 4095;
    if (text.size() > kLimit) text = text.substr(0, kLimit);
    // A code 0 ends the text, as it ends the zero-terminated string it once was.
    if (size_t z = text.find('\0'); z != std::string_view::npos) text = text.substr(0, z);

    std::vector<std::string> items;
    size_t p = 0, n = text.size();
    while (p < n && IsBlank(text[p])) ++p;
    while (p < n) {
        std::string item;
        // The item ends at a single quote; without a closing quote it takes the rest of the text.
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            // An unquoted item ends at a blank or comma, so "a b" splits into two items.
            size_t start = p;
            while (p < n && static_cast<unsigned char>(text[p]) > 32 && text[p] != ',') ++p;
            item.assign(text.substr(start, p - start));
        }
        items.push_back(std::move(item));
        while (p < n && IsBlank(text[p])) ++p;
        // Only one comma is taken, so "a,,b" gives "a", "" and "b".
        if (p < n && text[p] == ',') {
            ++p;
            while (p < n && IsBlank(text[p])) ++p;
        }
    }
    return items;
}

} // namespace taldrin
