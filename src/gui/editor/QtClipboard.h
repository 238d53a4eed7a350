#pragma once
// TQtClipboard: the system clipboard for the editors.
//
// The private format "Taldrin" travels as the MIME type
// "application/x-taldrin" (ClipboardMimeType), the raw bytes of the block
// the editor builds. Text travels as Unicode: it is converted from and to
// cp1252 at this boundary, and line ends become CR LF on the way in (the
// editor turns CR into a paragraph break and drops LF) and LF on the way out.
//
// Pasted text may hold characters without a cp1252 code, or control
// characters other than tab and line ends; they are dropped, never
// replaced, and the number dropped is reported to the handler set with
// SetDroppedHandler (the main window can show it).
#include <QString>
#include <functional>

#include "platform/Clipboard.h"

namespace taldrin {

class TQtClipboard : public IClipboard {
  public:
    bool HasText() const override;
    bool HasPrivate() const override;
    std::optional<std::string> Text() const override;
    std::optional<std::string> PrivateData() const override;
    void SetPrivateData(const std::string& bytes) override;
    void SetText(const std::string& text) override;
    // One QMimeData with "application/x-taldrin", "text/plain", "text/rtf"
    // and "application/rtf".
    void SetContent(const std::string& privateBytes, const std::string& text,
                    const std::string& rtf) override;
    bool HasRtf() const override;
    std::optional<std::string> Rtf() const override;

    // Called by Text with the number of characters it dropped, when not 0.
    void SetDroppedHandler(std::function<void(int dropped)> handler) {
        FDropped = std::move(handler);
    }

  private:
    std::function<void(int)> FDropped;
};

// Clipboard text as the editor's cp1252 with CR LF line ends; `dropped`
// counts the characters left out (no cp1252 code, or a control character).
std::string ClipboardTextToCp1252(const QString& text, int& dropped);
// The editor's cp1252 text as clipboard text with LF line ends.
QString Cp1252ToClipboardText(const std::string& text);

} // namespace taldrin
