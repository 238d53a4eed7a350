#pragma once
// Per-user settings by section and value name under "Software\Taldrin"
// (INI-style access). Every value is a string.
#include <optional>
#include <string>

namespace taldrin {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // Nothing when the value is missing.
    virtual std::optional<std::string> ReadString(const std::string& section,
                                                  const std::string& name) = 0;
    virtual void WriteString(const std::string& section, const std::string& name,
                             const std::string& value) = 0;
};

} // namespace taldrin
