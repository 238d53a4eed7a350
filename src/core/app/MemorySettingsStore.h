#pragma once
// A settings store that lives in memory only: taldrin-build uses it for the
// built-in macro table, tests use it in place of the user's real settings.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"

namespace taldrin {

class TMemorySettingsStore : public ISettingsStore {
  public:
    std::optional<std::string> ReadString(const std::string& section,
                                          const std::string& name) override {
        auto it = FValues.find({section, name});
        if (it == FValues.end()) return std::nullopt;
        return it->second;
    }

    void WriteString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        FValues[{section, name}] = value;
    }

    bool Contains(const std::string& section, const std::string& name) const {
        return FValues.count({section, name}) != 0;
    }
    void Erase(const std::string& section, const std::string& name) {
        FValues.erase({section, name});
    }
    void Clear() { FValues.clear(); }
    size_t Size() const { return FValues.size(); }

  private:
    std::map<std::pair<std::string, std::string>, std::string> FValues;
};

} // namespace taldrin
