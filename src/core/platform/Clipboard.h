#pragma once
// The system clipboard: text, RTF and the bytes of the private format
// "Taldrin".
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

    // A copy in every form at once, so that other programs receive it too:
    // the private elements, the same as cp1252 text and as RTF.
    virtual void SetContent(const std::string& privateBytes, const std::string& text,
                            const std::string& rtf) {
        SetPrivateData(privateBytes);
        (void)text;
        (void)rtf;
    }
    virtual bool HasRtf() const { return false; }
    // The RTF document on the clipboard; nothing when it holds none.
    virtual std::optional<std::string> Rtf() const { return std::nullopt; }
};

} // namespace taldrin
