#pragma once
// The per-user settings on QSettings, organisation "Taldrin": on Windows the
// registry key HKEY_CURRENT_USER\Software\Taldrin, elsewhere Qt's settings
// file for the organisation. A value is stored under "<section>/<name>"; a
// section may name a subkey path with "/" (the macro table uses
// "Macros/<NAME>").
//
// Values are byte strings: project text in code page 1252 and file paths of
// this system side by side. They are kept as Latin-1 strings, which gives
// every byte back exactly as it was written.
#include <QString>
#include <memory>

#include "platform/SettingsStore.h"

class QSettings;

namespace taldrin {

class TQtSettingsStore : public ISettingsStore {
  public:
    // The user's settings of organisation "Taldrin".
    TQtSettingsStore();
    // An INI file of its own (for tests and portable installations).
    explicit TQtSettingsStore(const QString& iniFile);
    ~TQtSettingsStore() override;

    std::optional<std::string> ReadString(const std::string& section,
                                          const std::string& name) override;
    void WriteString(const std::string& section, const std::string& name,
                     const std::string& value) override;

    // Writes pending changes to permanent storage (also done on destruction).
    void Sync();

  private:
    std::unique_ptr<QSettings> FSettings;
};

} // namespace taldrin
