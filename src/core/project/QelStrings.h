#pragma once
// TQelStrings: a list of lines, with lookup of lines of the form name=value
// and integer values by name. A topic's Props and the preferences use it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taldrin {

class TQelStrings {
public:
    std::vector<std::string> Lines;

    // Position of the first line "name=..." (names compared exactly), or -1.
    int IndexOfName(std::string_view name) const;
    // The value of `name`, empty when absent.
    std::string Values(std::string_view name) const;
    // The same without a copy; valid until the list changes.
    std::string_view ValueView(std::string_view name) const;
    // Sets the value, appending "name=value" when absent.
    void SetValues(std::string_view name, std::string_view value);

    // 0 when the name is absent or its value empty; raises EConvertError for
    // a value that is not a number.
    int32_t GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);

    // Every line followed by CR LF.
    std::string Text() const;
    // Splits at CR LF, LF or CR; a final line ending makes no empty line.
    void SetText(std::string_view text);

    bool operator==(const TQelStrings&) const = default;
};

} // namespace taldrin
