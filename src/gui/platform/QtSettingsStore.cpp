#include "gui/platform/QtSettingsStore.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

namespace taldrin {

namespace {

QString ToQString(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A key that would leave its place: an empty part, or one QSettings folds
// away ("a//b" is "a/b"), could read or overwrite another value.
bool IsUsableKey(const std::string& section, const std::string& name) {
    if (section.empty() || name.empty()) return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    if (section.front() == '/' || section.back() == '/') return false;
    return section.find("//") == std::string::npos && section.find('\\') == std::string::npos;
}

QString Key(const std::string& section, const std::string& name) {
    return ToQString(section) + QLatin1Char('/') + ToQString(name);
}

} // namespace

TQtSettingsStore::TQtSettingsStore()
    : FSettings(std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Taldrin"))) {}

TQtSettingsStore::TQtSettingsStore(const QString& iniFile)
    : FSettings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

TQtSettingsStore::~TQtSettingsStore() = default;

std::optional<std::string> TQtSettingsStore::ReadString(const std::string& section,
                                                        const std::string& name) {
    if (!IsUsableKey(section, name)) return std::nullopt;
    const QString key = Key(section, name);
    if (!FSettings->contains(key)) return std::nullopt;
    const QVariant value = FSettings->value(key);
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
    // A number or text an author entered himself (a registry DWORD comes
    // back as a number, an unquoted "a, b" in an INI file as a list): its
    // decimal or Latin-1 form.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QStringLiteral(", "))
                             : value.toString();
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TQtSettingsStore::WriteString(const std::string& section, const std::string& name,
                                   const std::string& value) {
    if (!IsUsableKey(section, name)) return;
    FSettings->setValue(Key(section, name), ToQString(value));
}

void TQtSettingsStore::Sync() {
    FSettings->sync();
}

} // namespace taldrin
