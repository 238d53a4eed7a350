#pragma once
// TLockedSettingsStore: the per-user settings behind a lock, so that the
// built-in help compiler can read the macro table on its own thread while
// the window goes on reading and writing its settings.
#include <mutex>

#include "platform/SettingsStore.h"

namespace taldrin {

class TLockedSettingsStore : public ISettingsStore {
  public:
    explicit TLockedSettingsStore(ISettingsStore& inner) : FInner(inner) {}

    std::optional<std::string> ReadString(const std::string& section,
                                          const std::string& name) override {
        std::lock_guard lock(FLock);
        return FInner.ReadString(section, name);
    }
    void WriteString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        std::lock_guard lock(FLock);
        FInner.WriteString(section, name, value);
    }

  private:
    ISettingsStore& FInner;
    std::mutex FLock;
};

} // namespace taldrin
