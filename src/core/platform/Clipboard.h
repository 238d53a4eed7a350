#pragma once
// The system clipboard: text and the bytes of the private format "Taldrin".
#include <optional>
#include <string>

namespace taldrin {

inline constexpr const char* ClipboardFormatName = "Taldrin";

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual bool HasText() const = 0;
    virtual bool HasPrivate() const = 0;
    // cp1252 text; nothing when the clipboard holds no text.
    virtual std::optional<std::string> Text() const = 0;
    virtual std::optional<std::string> PrivateData() const = 0;
    // Empties the clipboard and puts the private data on it (no text form).
    virtual void SetPrivateData(const std::string& bytes) = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace taldrin
