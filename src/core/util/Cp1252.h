#pragma once
// Windows code page 1252, the 8-bit character set of all text inside a
// project. The application converts at the widget boundary with this one
// fixed table: every byte has exactly one code point, so bytes survive a trip
// through Unicode unchanged, and a character without a cp1252 code is
// refused - never replaced by something that looks alike.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace taldrin {

// The code point of a cp1252 byte. The five codes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the
// same value.
char32_t Cp1252ToUnicode(uint8_t byte);

// The cp1252 byte of a code point, or nothing when the code page has none.
std::optional<uint8_t> UnicodeToCp1252(char32_t codePoint);

// cp1252 bytes as UTF-8 (always possible).
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 as cp1252 bytes; nothing when the input is not well-formed UTF-8 or
// holds a character without a cp1252 code.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

} // namespace taldrin
