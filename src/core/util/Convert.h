#pragma once
// Number and text conversions with the program's own rules and messages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taldrin {

// Decimal (optionally signed) or "$"-prefixed hexadecimal, surrounding blanks
// not allowed, 32-bit range. Returns nothing for anything else.
std::optional<int32_t> TryStrToInt(std::string_view s);

// As TryStrToInt, but raises EConvertError "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view s);

// The message of a failed integer conversion.
std::string InvalidIntegerMessage(std::string_view s);

std::string IntToStr(int64_t value);

// Removes leading and trailing characters with codes 0..32.
std::string Trim(std::string_view s);

std::string UpperCase(std::string_view s);

// Whether `a` sorts before `b` when the case of letters is not looked at:
// the order of names in the lists a user picks from.
bool LessNoCase(std::string_view a, std::string_view b);

} // namespace taldrin
